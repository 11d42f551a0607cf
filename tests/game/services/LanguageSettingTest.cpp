/*
 * Checks which language the parents page is drawn in by opening that page and reading its title:
 * "Für Eltern" in German, "For Parents" in English. Each test makes one temporary folder and hands
 * it to its apps through the launch options, so a second app starts on whatever the first left
 * there. The folder is removed after the last app's scope has ended.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Translation.h"
#include "engine/ui/Text.h"
#include "game/services/GameSettings.h"
#include "game/services/PreferenceKeys.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
// The parents page's title, as drawn.
std::string ParentsTitle(TestApp& app) {
    // The scene loads at once, and one frame runs before the title is read. A missing title or
    // Text gives an empty string, so the caller's comparison fails without a crash.
    SceneManager::LoadSceneNow("ParentsPage");
    app.StepFrames(1);
    const GameObject* title = GameObject::Find("title");
    const Text* text = title != nullptr ? title->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : "";
}

LaunchOptions InFolder(const std::filesystem::path& folder, std::string language = "") {
    LaunchOptions options;
    options.dataDir = folder.string();
    options.language = std::move(language);
    return options;
}
}  // namespace

TEST(LanguageSetting, TheChoiceHoldsAcrossARestart) {
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    {
        TestApp app(TestApp::kEmptyScene, 1234, InFolder(folder));
        EXPECT_EQ(ParentsTitle(app), "For Parents") << "the system's language, English in tests";
        GameSettings::SetLanguage("de");
        EXPECT_EQ(Translation::Chosen(), "de");
        EXPECT_EQ(ParentsTitle(app), "Für Eltern");
    }
    {
        // Same folder and no language option, so German can only come from the choice the first
        // run stored.
        TestApp app(TestApp::kEmptyScene, 1234, InFolder(folder));
        EXPECT_EQ(Prefs::GetString(PreferenceKeys::kSettingsLanguage), "de");
        EXPECT_EQ(ParentsTitle(app), "Für Eltern");
    }
    std::filesystem::remove_all(folder);
}

TEST(LanguageSetting, LangHoldsForOneRunOnly) {
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    {
        TestApp app(TestApp::kEmptyScene, 1234, InFolder(folder, "de"));
        EXPECT_EQ(ParentsTitle(app), "Für Eltern");
        EXPECT_FALSE(Prefs::HasKey(PreferenceKeys::kSettingsLanguage)) << "--lang changes nothing stored";
    }
    {
        // Launched again on the same folder without the option, the app is back to the system's
        // language.
        TestApp app(TestApp::kEmptyScene, 1234, InFolder(folder));
        EXPECT_EQ(ParentsTitle(app), "For Parents");
    }
    std::filesystem::remove_all(folder);
}

TEST(LanguageSetting, AnUnknownCodeFallsBackToEnglishWithALogLine) {
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    {
        TestApp app(TestApp::kEmptyScene, 1234, InFolder(folder, "xx"));
        EXPECT_TRUE(Log::Contains("--lang: no language 'xx'; the texts stay in English"));
        EXPECT_EQ(ParentsTitle(app), "For Parents");
        // Applying the settings after the fallback must leave the page in English too.
        GameSettings::Apply();
        EXPECT_EQ(ParentsTitle(app), "For Parents");
    }
    std::filesystem::remove_all(folder);
}
