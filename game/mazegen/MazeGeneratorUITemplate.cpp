#include "game/mazegen/MazeGeneratorUITemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mazegen/MazeTileUI.h"

namespace {
// As a fraction of the border's length.
constexpr float barThickness = 0.12F;
constexpr Color barColour = Color::FromBytes(92, 58, 38);
}  // namespace

Template MazeGeneratorUITemplate::Cell(Vector2 size) {
    return [size](GameObject* parent) -> GameObject& {
        GameObject& cell = GameObject::Create("Tile", parent);
        cell.AddComponent<RectTransform>().sizeDelta = size;
        cell.AddComponent<Image>().sprite = "Maze/FloorClassic";
        cell.AddComponent<MazeTileUI>();
        return cell;
    };
}

Template MazeGeneratorUITemplate::Bar(float length) {
    return [length](GameObject* parent) -> GameObject& {
        const float thickness = length * barThickness;
        GameObject& bar = GameObject::Create("Wall", parent);
        // Longer than the border by its thickness, so that bars meet at the corners.
        bar.AddComponent<RectTransform>().sizeDelta = {thickness, length + thickness};
        auto& image = bar.AddComponent<Image>();
        image.color = barColour;
        image.raycastTarget = false;
        return bar;
    };
}
