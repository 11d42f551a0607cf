/*
 * Checks the language buttons in the settings of the parents' page: their names, which one is on,
 * and what a choice changes. Labels are compared as shown text, so a choice has to reach the page
 * that is already open. The second test runs two apps one after the other on the same data folder
 * to show that the choice is stored.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Translation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/SettingsPanel.h"
#include "game/services/PreferenceKeys.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
// A missing object or one without a Text gives an empty string, so a check fails with a readable
// difference instead of a crash.
std::string TextOf(const char* name) {
    const GameObject* found = GameObject::Find(name);
    const Text* text = found != nullptr ? found->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : "";
}
}  // namespace

TEST(LanguageRow, ListsEveryLanguageByItsOwnNameWithTheChosenOneOn) {
    TestApp app;
    OpenSettings(app);
    EXPECT_EQ(TextOf("languageHeadingLabel"), "Language");
    for (const Translation::Language& language : Translation::Languages()) {
        // Button names end in the language code, such as buttonLanguage_uk, and the label's name
        // adds "Label" to that.
        const std::string name = "buttonLanguage_" + std::string(language.code);
        EXPECT_EQ(TextOf((name + "Label").c_str()), language.ownName);
        EXPECT_EQ(SpriteOf(name), language.code == "en" ? "Parents/ToggleOn" : "Parents/ToggleOff") << name;
    }
}

// The page is made again in the language at once, the settings still open; the choice is kept
// and holds at the next start.
TEST(LanguageRow, AChoiceShowsAtOnceAndHoldsAcrossARestart) {
    // Both apps below get this folder as their data directory. Each lives in its own block, so the
    // first is destroyed before the second starts and reads what it stored.
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    LaunchOptions options;
    options.dataDir = folder.string();
    {
        TestApp app(TestApp::kEmptyScene, 1234, options);
        OpenSettings(app);
        ASSERT_TRUE(TapSettingsRow(app, "buttonLanguage_uk"));
        app.StepFrames(2);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "ParentsPage");
        EXPECT_TRUE(SettingsOpen()) << "the grown-up stays where they chose";
        EXPECT_EQ(TextOf("settingsTitle"), "Налаштування");
        EXPECT_EQ(TextOf("title"), "Для батьків");
        EXPECT_EQ(SpriteOf("buttonLanguage_uk"), "Parents/ToggleOn");
        EXPECT_EQ(SpriteOf("buttonLanguage_en"), "Parents/ToggleOff");
        EXPECT_EQ(Prefs::GetString(PreferenceKeys::kSettingsLanguage), "uk");

        // A second choice on the page that was just made again; this is the one the next start
        // must find.
        ASSERT_TRUE(TapSettingsRow(app, "buttonLanguage_de"));
        app.StepFrames(2);
        EXPECT_EQ(TextOf("title"), "Für Eltern");
        app.PressKey(eKey::ESCAPE);
        EXPECT_FALSE(SettingsOpen());
    }
    {
        TestApp app(TestApp::kEmptyScene, 1234, options);
        OpenWithMenuScenes("ParentsPage");
        app.StepFrames(1);
        EXPECT_EQ(TextOf("title"), "Für Eltern");
        EXPECT_FALSE(SettingsOpen()) << "a new start opens the settings only behind the gate";
    }
    // Removed only after both apps are gone, since they use it while they run.
    std::filesystem::remove_all(folder);
}
