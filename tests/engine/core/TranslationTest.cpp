/*
 * Checks how the game picks its language and shows its texts in it. Locale names are matched to
 * language codes, environment variables are read in a fixed order to find one, and Choose makes
 * that language current. The macros then look up a text, by its count where it has plural forms,
 * and Format fills in the numbered places. The current language is shared state, so a change shows
 * in the next lookup.
 */
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {
struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    std::string expected;
};

// Answers from the map in place of the real environment, so the machine's own settings cannot
// change a result. A name not in the map gives null, as getenv does. The pointers lead into the
// caller's strings, which outlive the call.
std::string Resolve(const std::map<std::string, std::string>& variables) {
    return Translation::FromEnvironment([&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}
}  // namespace

TEST(Translation, LocaleNamesMatchTheGamesLanguages) {
    // Country, encoding and modifier may follow the language, so de_AT@euro still gives de.
    // Portuguese gives pt_BR whatever the country. An empty code means that no language matched,
    // which leaves the fallback to the caller.
    const std::map<std::string, std::string> cases = {
        {"de_DE.UTF-8", "de"},
        {"de_AT@euro", "de"},
        {"de", "de"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"eo", ""},
        {"", ""},
        {"en_GB", "en"},
        {"ja_JP", ""},
        {"pt_BR.UTF-8", "pt_BR"},
        {"pt_PT", "pt_BR"},
        {"pt", "pt_BR"},
        {"uk_UA", "uk"},
        {"el_GR.UTF-8", "el"},
        {"tr_TR", "tr"},
        {"nl_BE", "nl"},
        {"fr_CA.UTF-8", "fr"},
        {"es_MX", "es"},
        {"it_CH", "it"},
        {"pl_PL", "pl"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(Translation::Match(locale), code) << locale;
}

// LANGUAGE first (its first entry the game speaks), then LC_ALL, LC_MESSAGES, LANG: the first
// of those set decides, and a language the game lacks there means English.
TEST(Translation, TheEnvironmentIsReadInItsOrder) {
    // LANGUAGE can be passed over but the others cannot: "eo" there lets LANG choose nl, while
    // C.UTF-8 in LC_ALL ends the search with en although LANG names German. A variable set to an
    // empty text counts as not set.
    const EnvironmentCase cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "de_CH.UTF-8"}}, "de"},
        {{{"LANGUAGE", "eo:pl:de"}, {"LC_ALL", "es_ES.UTF-8"}}, "pl"},
        {{{"LANGUAGE", "eo"}, {"LANG", "nl_NL.UTF-8"}}, "nl"},
        {{{"LANGUAGE", ""}, {"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "ja_JP.UTF-8"}}, "en"},
    };
    for (const EnvironmentCase& entry : cases) {
        // The rows have no names, so a failure prints the variables that led to it.
        std::string shown;
        for (const auto& [name, value] : entry.variables)
            shown.append(name).append("=").append(value).append(" ");
        EXPECT_EQ(Resolve(entry.variables), entry.expected) << shown;
    }
}

// The compiled catalogues of the build are read whatever locales the machine has generated.
TEST(Translation, TextsComeFromTheChosenCatalogueAndChangeAtOnce) {
    EngineTestApp app;
    EXPECT_STREQ(_("Settings"), "Settings");
    ASSERT_TRUE(Translation::Choose("de", "test"));
    EXPECT_STREQ(_("Settings"), "Einstellungen");
    // The lookup comes before the filling, because the catalogue knows the text with its {0} and
    // not "Level 7".
    EXPECT_EQ(Translation::Format(_("Level {0}"), 7), "Level 7");
    // The count is passed twice: once to choose the plural form and once to be printed in it.
    EXPECT_EQ(Translation::Format(P_("{0} Star at: {1}", "{0} Stars at: {1}", 1), 1, "1:23"),
              "1 Stern bei: 1:23");
    EXPECT_EQ(Translation::Format(P_("{0} Star at: {1}", "{0} Stars at: {1}", 3), 3, "1:23"),
              "3 Sterne bei: 1:23");
    EXPECT_STREQ(_("A text no catalogue has"), "A text no catalogue has") << "a missing text stays English";
    // Going to English and back shows that neither switch leaves an earlier lookup's result
    // behind.
    ASSERT_TRUE(Translation::Choose("en", "test"));
    EXPECT_STREQ(_("Settings"), "Settings");
    ASSERT_TRUE(Translation::Choose("de", "test"));
    EXPECT_STREQ(_("Settings"), "Einstellungen") << "back again after English";
}

// Each language's own plural rule: Polish and Ukrainian have three forms, French counts 0 as one.
TEST(Translation, NumbersTakeEachLanguagesPluralForm) {
    EngineTestApp app;
    struct Case {
        const char* language;
        unsigned long count;
        const char* expected;
    };
    const Case cases[] = {
        {"pl", 1, "1 gwiazdka za czas: 1:23"}, {"pl", 3, "3 gwiazdki za czas: 1:23"},
        {"pl", 5, "5 gwiazdek za czas: 1:23"}, {"pl", 22, "22 gwiazdki za czas: 1:23"},
        {"uk", 21, "21 зірка за час: 1:23"},   {"uk", 11, "11 зірок за час: 1:23"},
        {"fr", 0, "0 étoile à\u00a0: 1:23"},   {"fr", 2, "2 étoiles à\u00a0: 1:23"},
        {"tr", 3, "1:23 sürede 3 yıldız"},
    };
    for (const Case& entry : cases) {
        ASSERT_TRUE(Translation::Choose(entry.language, "test"));
        EXPECT_EQ(Translation::Format(P_("{0} Star at: {1}", "{0} Stars at: {1}", entry.count), entry.count,
                                      "1:23"),
                  entry.expected)
            << entry.language << " " << entry.count;
    }
}

TEST(Translation, AnUnknownLanguageIsEnglishWithALogLine) {
    EngineTestApp app;
    ASSERT_TRUE(Translation::Choose("de", "test"));
    // A refused choice still changes the language: German was current before, and English is
    // after. The second argument says where the request came from and opens the log line.
    EXPECT_FALSE(Translation::Choose("xx", "--lang"));
    EXPECT_EQ(Translation::Chosen(), "en");
    EXPECT_STREQ(_("Settings"), "Settings");
    EXPECT_TRUE(Log::Contains("--lang: no language 'xx'"));
}

TEST(Translation, ATextWhosePlacesDoNotFitIsShownAsItIs) {
    EngineTestApp app;
    // One value fills place {0} only, so {1} has nothing to show. The text comes back unchanged
    // with a log line, so a faulty translation does not stop the game.
    EXPECT_EQ(Translation::Format("Level {1}", 7), "Level {1}");
    EXPECT_TRUE(Log::Contains("does not fit its places"));
}

TEST(Translation, EveryLanguageHasItsCatalogue) {
    EngineTestApp app;
    for (const Translation::Language& language : Translation::Languages()) {
        // English is the language of the texts in the code, so it needs no catalogue.
        if (language.code == Translation::kEnglish) continue;
        // The path has the layout gettext uses: language code, LC_MESSAGES, then the compiled
        // catalogue.
        EXPECT_TRUE(std::filesystem::is_regular_file(
            Translation::CatalogueFolder() / std::string(language.code) / "LC_MESSAGES" / "snoutabout.mo"))
            << language.code;
    }
}
