#pragma once

#include <string_view>

// Sorting layers in drawing order; the user interface is drawn after all of them.
enum class eSortingLayer { BACKGROUND, DEFAULT, BEHIND, FRONT, FOREGROUND };

namespace SortingLayer {
constexpr std::string_view Name(eSortingLayer layer) {
    switch (layer) {
        case eSortingLayer::BACKGROUND:
            return "Background";
        case eSortingLayer::BEHIND:
            return "Behind";
        case eSortingLayer::FRONT:
            return "Front";
        case eSortingLayer::FOREGROUND:
            return "Foreground";
        case eSortingLayer::DEFAULT:
            break;
    }
    return "Default";
}
}  // namespace SortingLayer
