/*
 * Builds a Box2D polygon for a scaled, offset rectangle in its body's frame; a new size is stored
 * first and then triggers a rebuild that can read it.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Box2DConversions.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

void BoxCollider2D::SetSize(Vector2 size) {
    sizeValue = size;
    ShapeChanged();
}

std::unique_ptr<b2Shape> BoxCollider2D::BuildShape(const b2Transform& placement, Vector2 scale) const {
    // Box2D cannot make a polygon thinner than its welding tolerance.
    constexpr float kMinimumHalfExtent = 0.005F;
    // A mirrored scale still needs a positive extent: size 2 at scale -1.5 gives 1.5. The offset
    // below keeps the sign, so it flips sides.
    const float halfWidth = std::max(kMinimumHalfExtent, std::fabs(sizeValue.x * scale.x) * 0.5F);
    const float halfHeight = std::max(kMinimumHalfExtent, std::fabs(sizeValue.y * scale.y) * 0.5F);
    const b2Vec2 centre = b2Mul(placement, b2Vec2(offset().x * scale.x, offset().y * scale.y));
    auto shape = std::make_unique<b2PolygonShape>();
    shape->SetAsBox(halfWidth, halfHeight, centre, placement.q.GetAngle());
    return shape;
}
