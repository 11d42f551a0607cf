#pragma once

#include "engine/physics/Collider2D.h"

// A disc centred on the offset; its radius grows with the larger of the two scale axes.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radiusValue; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<b2Shape> BuildShape(const b2Transform& placement, Vector2 scale) const override;

private:
    float radiusValue = 0.5F;
};
