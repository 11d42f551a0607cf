#include "engine/render/SvgSize.h"

#include "engine/core/StdCompat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {
// The root element is near the top; a comment or two may come first.
constexpr std::size_t kHeaderBytes = 8192;

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The value of an attribute of the tag, quoted with either quote; the name must stand alone
// so that "width" does not match "stroke-width".
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        std::size_t next = at + name.size();
        while (next < tag.size() && IsSpace(tag[next])) ++next;
        if (next >= tag.size() || tag[next] != '=') continue;
        ++next;
        while (next < tag.size() && IsSpace(tag[next])) ++next;
        if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\'')) continue;
        const std::size_t close = tag.find(tag[next], next + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(next + 1, close - next - 1);
    }
    return std::nullopt;
}

// Numbers separated by spaces or commas; nothing when any part is not a number.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsSpace(text[at]) || text[at] == ',') {
            ++at;
            continue;
        }
        float value = 0.0F;
        const auto [end, error] = StdCompat::FromChars(text.data() + at, text.data() + text.size(), value);
        if (error != std::errc{}) return {};
        numbers.push_back(value);
        at = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}

// A length in pixels: a plain number or one ending in "px"; other units are not sizes here.
std::optional<float> Pixels(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string_view value = *text;
    while (!value.empty() && IsSpace(value.back())) value.remove_suffix(1);
    if (value.ends_with("px")) value.remove_suffix(2);
    const std::vector<float> numbers = Numbers(value);
    if (numbers.size() != 1 || !(numbers[0] > 0.0F) || !std::isfinite(numbers[0])) return std::nullopt;
    return numbers[0];
}
}  // namespace

std::optional<Vector2> SvgSizeOf(std::string_view svgText) {
    std::size_t start = svgText.find("<svg");
    while (start != std::string_view::npos && start + 4 < svgText.size() && !IsSpace(svgText[start + 4]))
        start = svgText.find("<svg", start + 4);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = svgText.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svgText.substr(start, end - start);
    std::optional<float> width = Pixels(Attribute(tag, "width"));
    std::optional<float> height = Pixels(Attribute(tag, "height"));
    if (const auto box = Attribute(tag, "viewBox"); box && (!width || !height)) {
        const std::vector<float> numbers = Numbers(*box);
        // Each missing side is the box's, as the rasteriser takes it.
        if (numbers.size() == 4 && numbers[2] > 0.0F && numbers[3] > 0.0F) {
            if (!width) width = numbers[2];
            if (!height) height = numbers[3];
        }
    }
    if (!width || !height) return std::nullopt;
    return Vector2{std::ceil(*width), std::ceil(*height)};
}

std::optional<Vector2> ReadSvgSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string header(kHeaderBytes, '\0');
    stream.read(header.data(), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(stream.gcount()));
    return SvgSizeOf(header);
}
