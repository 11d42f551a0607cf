#include "engine/core/Translation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <libintl.h>

#include <array>
#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <system_error>

#if defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The C library's gettext reads a catalogue through this function of its own, which in
// Emscripten 3.1.6's libc fails to learn the file's size and then hands gettext an invalid
// address (every translated text would stop the game). This one reads the file into memory,
// which gettext keeps for as long as the program runs, as it would a mapped file; null when
// there is no file.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const unsigned char* __map_file(const char* path, std::size_t* size) {
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return nullptr;
    unsigned char* bytes = nullptr;
    struct stat status {};
    if (fstat(file, &status) == 0 && status.st_size > 0) {
        const auto length = static_cast<std::size_t>(status.st_size);
        bytes = static_cast<unsigned char*>(std::malloc(length));
        if (bytes != nullptr && read(file, bytes, length) == status.st_size) {
            *size = length;
        } else {
            std::free(bytes);
            bytes = nullptr;
        }
    }
    close(file);
    return bytes;
}
#else
// glibc keeps what it has looked up per language; bumping this counter makes it look again
// after LANGUAGE changed (the gettext manual's own advice).
extern "C" int _nl_msg_cat_cntr;  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
#endif

namespace {
constexpr const char* kDomain = "snoutabout";

constexpr auto kLanguages = std::to_array<Translation::Language>({
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pt_BR", "Português (Brasil)"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"tr", "Türkçe"},
    {"el", "Ελληνικά"},
    {"uk", "Українська"},
});

// An installed game keeps its catalogues at a fixed place relative to its executable; a game
// run from its build reads the ones the build compiled.
std::filesystem::path DefaultFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::path installed =
            (executable.parent_path() / SNOUT_INSTALLED_LOCALE_DIR).lexically_normal();
        if (std::filesystem::is_directory(installed / "de" / "LC_MESSAGES", error)) return installed;
    }
    return SNOUT_BUILD_LOCALE_DIR;
}

const std::string& StartEnvironmentLanguage() {
    static const std::string language =
        Translation::FromEnvironment([](const char* name) { return std::getenv(name); });
    return language;
}

struct TranslationState {
    std::filesystem::path folder = DefaultFolder();
    std::string system = StartEnvironmentLanguage();
    std::string chosen{Translation::kEnglish};
};
EngineState<TranslationState> translation;

// What the C library was last told, for the whole process; an engine made afresh starts in
// English and tells it again only when a language is chosen.
struct Applied {
    std::filesystem::path folder;
    std::string language;
};
Applied applied;

void ApplyToLibrary() {
    const TranslationState& state = *translation;
    if (applied.folder == state.folder && applied.language == state.chosen) return;
    if (applied.folder.empty() && applied.language.empty()) {
        // glibc translates nothing under the C locale, and only the C locales are sure to
        // exist: C.UTF-8 lets it translate, the language itself comes through LANGUAGE.
        if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr)
            Log::Error("The C.UTF-8 locale is missing; texts stay in English");
        bind_textdomain_codeset(kDomain, "UTF-8");
    }
    bindtextdomain(kDomain, state.folder.c_str());
#if defined(__EMSCRIPTEN__)
    // musl reads the catalogue of the messages locale's name, whatever the name.
    std::setlocale(LC_MESSAGES, state.chosen.c_str());
#else
    setenv("LANGUAGE", state.chosen.c_str(), 1);
    ++_nl_msg_cat_cntr;
#endif
    applied = {state.folder, state.chosen};
}

bool English() { return translation->chosen == Translation::kEnglish; }
}  // namespace

std::span<const Translation::Language> Translation::Languages() { return kLanguages; }

const Translation::Language* Translation::Find(std::string_view code) {
    for (const Language& language : kLanguages) {
        if (language.code == code) return &language;
    }
    return nullptr;
}

void Translation::SetCatalogueFolder(std::filesystem::path folder) {
    translation->folder = std::move(folder);
}

const std::filesystem::path& Translation::CatalogueFolder() { return translation->folder; }

std::string Translation::Match(std::string_view localeName) {
    const std::size_t end = localeName.find_first_of(".@");
    const std::string_view name = localeName.substr(0, end);
    if (name.empty() || name == "C" || name == "POSIX") return {};
    if (Find(name) != nullptr) return std::string(name);
    const std::string_view language = name.substr(0, name.find('_'));
    for (const Language& known : kLanguages) {
        if (known.code.substr(0, known.code.find('_')) == language) return std::string(known.code);
    }
    return {};
}

std::string Translation::FromEnvironment(const std::function<const char*(const char*)>& lookUp) {
    const char* list = lookUp("LANGUAGE");
    std::string_view entries = list != nullptr ? list : "";
    while (!entries.empty()) {
        const std::size_t colon = entries.find(':');
        std::string match = Match(entries.substr(0, colon));
        if (!match.empty()) return match;
        entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookUp(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string match = Match(value);
        return match.empty() ? std::string(kEnglish) : match;
    }
    return std::string(kEnglish);
}

bool Translation::Choose(std::string_view code, std::string_view source) {
    const Language* language = Find(code);
    if (language == nullptr) {
        Log::Error(fmt::format("{0}: no language '{1}'; the texts stay in English", source, code));
        translation->chosen = kEnglish;
        return false;
    }
    translation->chosen = language->code;
    return true;
}

const std::string& Translation::SystemLanguage() { return translation->system; }

void Translation::SetSystemLanguage(std::string code) { translation->system = std::move(code); }

std::string_view Translation::Chosen() { return translation->chosen; }

const char* Translation::Get(const char* english) {
    if (English() || english == nullptr || *english == '\0') return english;
    ApplyToLibrary();
    return dgettext(kDomain, english);
}

const char* Translation::Plural(const char* one, const char* many, unsigned long count) {
    if (English()) return count == 1 ? one : many;
    ApplyToLibrary();
    return dngettext(kDomain, one, many, count);
}

std::string Translation::FormatText(std::string_view text, fmt::format_args args) {
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        Log::Error(
            fmt::format("The {0} text '{1}' does not fit its places ({2})", Chosen(), text, error.what()));
    }
    return std::string(text);
}
