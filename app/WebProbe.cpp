// What the page around the game can ask it, for the browser test (packaging/web/page.js):
// only in the browser build.
#if defined(__EMSCRIPTEN__)

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayClock.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLocator.h"
#include "engine/ui/Text.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// The scene, the volumes the sound plays at and whether play time counts (the page shown),
// and for a named active object whether it is there, where its centre is on the canvas
// (fractions of its width and height from the top left), the picture or the text it shows,
// as JSON. The answer lasts until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* SnoutProbe(const char* name) {
    static std::string answer;
    nlohmann::json reply = {{"scene", SceneManager::ActiveSceneName()},
                            {"musicVolume", AudioSystem::ChannelVolume(eAudioChannel::MUSIC)},
                            {"effectsVolume", AudioSystem::ChannelVolume(eAudioChannel::EFFECTS)},
                            {"windowShown", PlayClock::WindowShown()}};
    const std::string_view wanted = name != nullptr ? name : "";
    if (!wanted.empty()) {
        const GameObject* object = GameObject::Find(wanted);
        reply["found"] = object != nullptr;
        if (object != nullptr) {
            if (const auto* image = object->GetComponent<Image>()) reply["sprite"] = image->sprite;
            if (const auto* text = object->GetComponent<Text>()) reply["text"] = text->text;
            if (const auto centre = ScreenLocator::Locate(wanted)) {
                reply["x"] = centre->x / static_cast<float>(Screen::Width());
                reply["y"] = centre->y / static_cast<float>(Screen::Height());
            }
        }
    }
    // A text cut inside a letter still answers.
    answer = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return answer.c_str();
}

#endif
