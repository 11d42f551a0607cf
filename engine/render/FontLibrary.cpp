#include "engine/render/FontLibrary.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>
#if !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig loses a few bytes while it parses its configuration files, beyond our reach.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {
// The font files once matched, by face, and the open fonts by face and pixel size, closed
// with the engine.
struct Fonts {
    std::array<std::optional<std::filesystem::path>, 2> files;
    std::map<std::pair<eFontFace, int>, TTF_Font*> bySize;
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() {
        for (auto& [key, font] : bySize) {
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

// Starts SDL_ttf on first need. A failure is not remembered, so the next uncached size tries
// again.
bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
    return false;
}
}  // namespace

const std::filesystem::path& FontLibrary::FontFile(eFontFace face) {
    std::optional<std::filesystem::path>& file = fonts->files.at(static_cast<std::size_t>(face));
    if (file) return *file;
    if (face == eFontFace::FALLBACK) {
        file = Match("DejaVu Sans:bold", "DejaVu Sans");
        if (file->empty())
            Log::Info("DejaVu Sans is not installed; letters Comic Neue lacks cannot be drawn");
        return *file;
    }
    file = Match("Comic Neue:bold", "Comic Neue");
    if (file->empty()) {
        file = Match("DejaVu Sans:bold", "DejaVu Sans");
        if (file->empty()) {
            Log::Error("No font found: neither Comic Neue nor DejaVu Sans is installed");
        } else {
            Log::Info("Comic Neue is not installed; texts use DejaVu Sans");
        }
    }
    return *file;
}

namespace {
TTF_Font* FontOfSize(eFontFace face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const std::pair key{face, pixelSize};
    if (const auto found = fonts->bySize.find(key); found != fonts->bySize.end()) return found->second;
    const std::filesystem::path& file = FontLibrary::FontFile(face);
    if (file.empty() || !EnsureTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr) Log::Error("Font " + file.string() + " cannot be opened: " + TTF_GetError());
    fonts->bySize.emplace(key, font);
    return font;
}

// The next code point of UTF-8 text from at; a malformed byte reads as U+FFFD and is passed.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return U'\uFFFD';
    char32_t point = lead & (0x3FU >> static_cast<unsigned>(extra));
    for (int i = 0; i < extra; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U) return U'\uFFFD';
        point = (point << 6U) | (static_cast<unsigned char>(text[at++]) & 0x3FU);
    }
    return point;
}

// Whether the font has a glyph for every letter of the text that is drawn (line breaks
// and other control characters draw nothing).
bool HasEveryGlyph(TTF_Font* font, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = NextCodePoint(text, at);
        if (point < 0x20 || point == 0x7F) continue;
        if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(point)) == 0) return false;
    }
    return true;
}
}  // namespace

eFontFace FontLibrary::FaceFor(std::string_view text) {
    // Any size answers for the glyphs; the one most texts use is likely open already.
    constexpr int kProbeSize = 60;
    TTF_Font* main = FontOfSize(eFontFace::MAIN, kProbeSize);
    if (main == nullptr || HasEveryGlyph(main, text)) return eFontFace::MAIN;
    TTF_Font* fallback = FontOfSize(eFontFace::FALLBACK, kProbeSize);
    if (fallback == nullptr || !HasEveryGlyph(fallback, text)) return eFontFace::MAIN;
    return eFontFace::FALLBACK;
}

SDL_Surface* FontLibrary::RenderWhite(std::string_view text, int pixelSize, int wrapWidth,
                                      eHorizontalAlign align) {
    if (text.empty()) return nullptr;
    TTF_Font* font = FontOfSize(FaceFor(text), pixelSize);
    if (font == nullptr) return nullptr;
    TTF_SetFontWrappedAlign(font, align == eHorizontalAlign::CENTER  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == eHorizontalAlign::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                     : TTF_WRAPPED_ALIGN_LEFT);
    const std::string line(text);
    return TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), {255, 255, 255, 255},
                                          static_cast<Uint32>(std::max(0, wrapWidth)));
}

int FontLibrary::FittingSize(std::string_view text, int pixelSize, int maxWidth, int maxHeight, bool wrap) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    if (text.empty()) return pixelSize;
    const auto fits = [&](int size) {
        SDL_Surface* surface =
            RenderWhite(text, size, wrap ? std::max(1, maxWidth) : 0, eHorizontalAlign::LEFT);
        if (surface == nullptr) return true;
        const bool inside = surface->w <= maxWidth && surface->h <= maxHeight;
        SDL_FreeSurface(surface);
        return inside;
    };
    if (fits(pixelSize)) return pixelSize;
    // Smaller type takes no more room, near enough, so the largest size that fits is
    // searched by halving; a line broken in a new place can make it fit a size lower.
    int low = 1;
    int high = pixelSize - 1;
    int best = 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (fits(middle)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}
