/*
 * Builds a Box2D circle for a scaled, offset disc in its body's frame, and asks for a rebuild when
 * the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/Box2DConversions.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>

void CircleCollider2D::SetRadius(float radius) {
    radiusValue = radius;
    ShapeChanged();
}

std::unique_ptr<b2Shape> CircleCollider2D::BuildShape(const b2Transform& placement, Vector2 scale) const {
    auto shape = std::make_unique<b2CircleShape>();
    // Radius 0.5 at scale (-3, 2) gives 1.5; the floor keeps a zero scale from yielding an empty
    // circle.
    shape->m_radius = std::max(0.001F, radiusValue * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    shape->m_p = b2Mul(placement, b2Vec2(offset().x * scale.x, offset().y * scale.y));
    return shape;
}
