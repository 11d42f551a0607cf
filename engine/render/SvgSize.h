#pragma once

#include "engine/core/Vector2.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The size an SVG picture declares for itself, in pixels: its root element's width and
// height (plain numbers or pixels), else its viewBox. Read from the text alone, without
// rasterising; nothing when the file declares neither.
std::optional<Vector2> SvgSizeOf(std::string_view svgText);
std::optional<Vector2> ReadSvgSize(const std::filesystem::path& file);
