#pragma once

#include "engine/physics/Collider2D.h"

// A rectangle centred on the offset, turned with its Transform (any angle).
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return sizeValue; }
    void SetSize(Vector2 size);

protected:
    std::unique_ptr<b2Shape> BuildShape(const b2Transform& placement, Vector2 scale) const override;

private:
    Vector2 sizeValue{1.0F, 1.0F};
};
