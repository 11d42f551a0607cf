#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLocator.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/MoreAppsScene.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/ParentsPageScene.h"
#include "game/menus/PublisherLinks.h"
#include "game/menus/RateButtonIOS.h"
#include "game/menus/ScreenshotUtility.h"
#include "game/menus/SettingsPanel.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Opens the first scene of a menu test.
inline void OpenWithMenuScenes(const char* firstScene) { SceneManager::LoadSceneNow(firstScene); }

// Types an answer on the open parental gate's pad once its question shows: the right one, or
// a wrong first digit; false when no gate is open.
inline bool AnswerGate(TestApp& app, bool right) {
    app.StepFrames(1);
    const ParentalGate* gate = GameObject::FindObjectOfType<ParentalGate>();
    if (gate == nullptr || !gate->IsOpen()) return false;
    const std::string answer = std::to_string(gate->result);
    if (!right) return app.TapObject("Key" + std::to_string((answer[0] - '0' + 1) % 10));
    for (const char digit : answer) {
        if (!app.TapObject(std::string("Key") + digit)) return false;
    }
    return app.TapObject("KeyOk");
}

// Scrolls the settings' list until the named row's button lies wholly inside the view, then
// taps it.
inline bool TapSettingsRow(TestApp& app, const std::string& name) {
    GameObject* view = GameObject::Find("settingsView");
    GameObject* button = GameObject::Find(name);
    if (view == nullptr || button == nullptr) return false;
    auto* list = view->GetComponent<ScrollRect>();
    for (int step = 20; step >= 0; --step) {
        list->SetVerticalNormalizedPosition(static_cast<float>(step) / 20.0F);
        app.StepFrames(1);
        const Rect shown = button->GetComponent<RectTransform>()->ScreenRect();
        const Rect window = view->GetComponent<RectTransform>()->ScreenRect();
        if (shown.y >= window.y && shown.y + shown.height <= window.y + window.height)
            return app.TapObject(name);
    }
    return false;
}

inline bool SettingsOpen() {
    const SettingsPanel* panel = GameObject::FindObjectOfType<SettingsPanel>();
    return panel != nullptr && panel->IsOpen();
}

// Opens the parents page's settings through the gate, answered rightly.
inline void OpenSettings(TestApp& app) {
    OpenWithMenuScenes("ParentsPage");
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject("buttonSettings"));
    ASSERT_TRUE(AnswerGate(app, true));
    app.StepFrames(1);
    ASSERT_TRUE(SettingsOpen());
}

// The picture the named object's image shows, or "" when there is none.
inline std::string SpriteOf(const std::string& name) {
    const GameObject* found = GameObject::Find(name);
    const Image* image = found != nullptr ? found->GetComponent<Image>() : nullptr;
    return image != nullptr ? image->sprite : "";
}

// The plays of a clip so far, in order.
inline std::vector<AudioEvent> PlaysOf(std::string_view clip) {
    std::vector<AudioEvent> found;
    for (const AudioEvent& event : AudioSystem::Recorded()) {
        if (event.kind == AudioEvent::eKind::PLAY && event.clip == clip) found.push_back(event);
    }
    return found;
}
