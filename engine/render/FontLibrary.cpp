#include "engine/render/FontLibrary.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>
#if !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig loses a few bytes while it parses its configuration files, beyond our reach.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {
// The font file once matched, and the open fonts by pixel size, closed with the engine.
struct Fonts {
    std::optional<std::filesystem::path> file;
    std::map<int, TTF_Font*> bySize;
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() {
        for (auto& [size, font] : bySize) {
            if (font != nullptr) TTF_CloseFont(font);
        }
    }
};
EngineState<Fonts> fonts;

#if defined(__EMSCRIPTEN__)
// The page has no fonts of its own to search: the build packs the font packages' files, with
// their licences, under /fonts, named after the family.
std::filesystem::path Match(const char* /*pattern*/, const char* family) {
    std::string name(family);
    std::erase(name, ' ');
    for (const char* extension : {".otf", ".ttf"}) {
        const std::filesystem::path file = std::filesystem::path("/fonts") / (name + "-Bold" + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}
#else
// The file fontconfig matches for the pattern, when its family is the one asked for
// (fontconfig always answers with some font).
std::filesystem::path Match(const char* pattern, const char* family) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (wanted == nullptr) return {};
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    std::filesystem::path file;
    FcChar8* foundFamily = nullptr;
    FcChar8* foundFile = nullptr;
    if (found != nullptr && FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
        FcPatternGetString(found, FC_FILE, 0, &foundFile) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(foundFamily)) == family) {
        file = reinterpret_cast<const char*>(foundFile);
    }
    if (found != nullptr) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    return file;
}
#endif

bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
    return false;
}
}  // namespace

const std::filesystem::path& FontLibrary::FontFile() {
    if (fonts->file) return *fonts->file;
    fonts->file = Match("Comic Neue:bold", "Comic Neue");
    if (fonts->file->empty()) {
        fonts->file = Match("DejaVu Sans:bold", "DejaVu Sans");
        if (fonts->file->empty()) {
            Log::Error("No font found: neither Comic Neue nor DejaVu Sans is installed");
        } else {
            Log::Info("Comic Neue is not installed; texts use DejaVu Sans");
        }
    }
    return *fonts->file;
}

namespace {
TTF_Font* FontOfSize(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    if (const auto found = fonts->bySize.find(pixelSize); found != fonts->bySize.end()) return found->second;
    const std::filesystem::path& file = FontLibrary::FontFile();
    if (file.empty() || !EnsureTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr) Log::Error("Font " + file.string() + " cannot be opened: " + TTF_GetError());
    fonts->bySize.emplace(pixelSize, font);
    return font;
}
}  // namespace

SDL_Surface* FontLibrary::RenderWhite(std::string_view text, int pixelSize, int wrapWidth,
                                      eHorizontalAlign align) {
    if (text.empty()) return nullptr;
    TTF_Font* font = FontOfSize(pixelSize);
    if (font == nullptr) return nullptr;
    TTF_SetFontWrappedAlign(font, align == eHorizontalAlign::CENTER  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == eHorizontalAlign::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                     : TTF_WRAPPED_ALIGN_LEFT);
    const std::string line(text);
    return TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), {255, 255, 255, 255},
                                          static_cast<Uint32>(std::max(0, wrapWidth)));
}
