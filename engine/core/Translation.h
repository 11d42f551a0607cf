#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Marks a text a person reads and gives it in the chosen language; a text the catalogue lacks
// stays English, the message id. xgettext collects every _(), N_() and P_() (scripts/content po).
// The name is gettext's own convention, which translators and tools know.
#define _(english) Translation::Get(english)  // NOLINT(bugprone-reserved-identifier)
// Marks a text in a table; it is translated where it is shown, by Translation::Get.
#define N_(english) english
// A text that shows a number: the catalogue's plural form for count.
#define P_(one, many, count) Translation::Plural(one, many, count)

// The language of the game's texts, read from the compiled gettext catalogues
// (<folder>/<code>/LC_MESSAGES/snoutabout.mo). The language is the game's own choice: numbers
// and everything else keep the C locale; only the messages follow the language.
class Translation final {
public:
    struct Language {
        std::string_view code;
        // The language's name in the language itself, as a parent looks for it.
        std::string_view ownName;
    };
    static constexpr std::string_view kEnglish = "en";

    // Every language the game speaks, English first.
    static std::span<const Language> Languages();
    static const Language* Find(std::string_view code);

    // The folder of the catalogues: the installed one beside the program, else the build's.
    static void SetCatalogueFolder(std::filesystem::path folder);
    static const std::filesystem::path& CatalogueFolder();

    // The language the system asks for: the first entry of LANGUAGE (a list split by colons)
    // that the game speaks, else the first of LC_ALL, LC_MESSAGES and LANG that is set;
    // English when that one is a language the game lacks.
    static std::string FromEnvironment(const std::function<const char*(const char*)>& lookUp);
    // The game's code for a locale name such as "pt_BR.UTF-8" or "de_AT@euro": the language
    // with its country when the game has that, else the language alone; empty when none.
    static std::string Match(std::string_view localeName);
    // FromEnvironment of the process's environment as it was at start (the game itself sets
    // LANGUAGE later, for the C library); tests set it, so that no machine's locale counts.
    static const std::string& SystemLanguage();
    static void SetSystemLanguage(std::string code);

    // Texts are given in that language from now on. An unknown code leaves English, with a
    // log line naming source (where the code came from); false then.
    static bool Choose(std::string_view code, std::string_view source);
    static std::string_view Chosen();

    static const char* Get(const char* english);
    static const char* Plural(const char* one, const char* many, unsigned long count);
    // A text from _() or P_() with its {0}-style places filled. A text whose places do not fit
    // the arguments is logged and given as it is, so that a faulty catalogue never throws.
    template <typename... Args>
    static std::string Format(std::string_view text, const Args&... args) {
        return FormatText(text, fmt::make_format_args(args...));
    }

private:
    static std::string FormatText(std::string_view text, fmt::format_args args);
};
