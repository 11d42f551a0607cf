/*
 * Sizes and centres the main camera on the maze, then scales the theme's picture over the
 * resulting view. The order matters: the sprite is named before it is measured, and the view is
 * set before the background is fitted to it.
 */
#include "game/maze/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mazegen/MazeHolder.h"
#include "game/services/PreferenceKeys.h"

#include <algorithm>

void CameraController::OnStart() {
    mazeHolder = GameObject::FindObjectOfType<MazeHolder>();
    background = gameObject().GetComponentInChildren<SpriteRenderer>();
    if (background != nullptr) {
        background->sprite = "UI/" + Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic");
    } else {
        Log::Info("Background not found");
    }
    SetCameraSize();
}

// 0.6 itself gives 2.0 and 0.5 itself 4.5; a 9:16 screen (0.5625) gets 3.5.
float CameraController::MarginFor(float aspect) {
    if (aspect >= 0.6F) return 2.0F;
    if (aspect > 0.5F) return 3.5F;
    return 4.5F;
}

void CameraController::SetCameraSize() {
    if (mazeHolder == nullptr) {
        Log::Info("MazeHolder not found");
        return;
    }
    Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    const float margin = MarginFor(camera->aspect());
    // orthographicSize is half the view height, hence half the rows: 10 rows with margin 3.5 give
    // 8.5 cells.
    camera->orthographicSize = mazeHolder->CellWidth * (static_cast<float>(mazeHolder->rows) * 0.5F + margin);
    const Vector3 position = camera->transform().position();
    camera->transform().SetPosition({static_cast<float>(mazeHolder->columns - 1) * 0.5F,
                                     static_cast<float>(mazeHolder->rows - 1) * 0.5F, position.z});
    CoverViewWithBackground();
}

void CameraController::CoverViewWithBackground() {
    if (background == nullptr) return;
    const Camera* camera = Camera::Main();
    const auto picture = SpriteLibrary::NaturalSize(background->sprite);
    if (camera == nullptr || !picture || picture->x <= 0 || picture->y <= 0) return;
    const float viewHeight = camera->orthographicSize * 2.0F;
    const float viewWidth = viewHeight * camera->aspect();
    // The larger ratio covers both directions and lets the picture overhang: a 10 x 10 picture in
    // a 9 x 16 view takes 1.6 and becomes 16 x 16.
    const float scale = std::max(viewWidth / picture->x, viewHeight / picture->y);
    background->size = {picture->x * scale, picture->y * scale};
}
