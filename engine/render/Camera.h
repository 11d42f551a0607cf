#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/render/Rect.h"

#include <array>
#include <vector>

enum class eCameraClearFlags { SOLID_COLOR, NOTHING };

// An orthographic camera looking along +z from its transform's position. Screen points are
// pixels from the bottom-left corner of the screen (z: distance in front of the camera);
// viewport points run from 0 to 1 across the camera's own viewport.
class Camera final : public Component {
public:
    // Half the height of the view in world units.
    float orthographicSize = 5.0F;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    eCameraClearFlags clearFlags = eCameraClearFlags::SOLID_COLOR;
    // The viewport as fractions of the screen, from the bottom left.
    Rect rect{0.0F, 0.0F, 1.0F, 1.0F};
    // Cameras draw from the lowest depth up.
    float depth = 0.0F;
    float nearClipPlane = 0.3F;

    // Width / height of the viewport in pixels.
    float aspect() const;
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // The corners of the view at the near plane: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> NearPlaneCorners() const;
    // What the camera sees of the drawing plane.
    Bounds ViewBounds() const;

    // The enabled camera tagged "MainCamera", else the first enabled one; null when none.
    static Camera* Main();
    // Every enabled camera, lowest depth first.
    static std::vector<Camera*> AllByDepth();

    void OnEnable() override;
    void OnDisable() override;
};
