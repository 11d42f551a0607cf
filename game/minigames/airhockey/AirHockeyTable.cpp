/*
 * Builds air hockey tables from a few measurements and answers questions about their shape.
 * RightChain gives half the outline, running upwards; BuildLayout mirrors it, sets wall boxes
 * along both halves, closes each goal mouth with a pocket and adds the markers. InnerOutline makes
 * one closed outline from the same chain, which DistanceOutside can test a point against, so walls
 * and outline agree. FitSidesToWalls works on the built colliders instead, by casting rays at the
 * wall layer. Children are found by their position, so the order in which objects are created must
 * match the child constants of the class.
 */
#include "game/minigames/airhockey/AirHockeyTable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/airhockey/Boundary.h"
#include "game/minigames/airhockey/Game6AirHockeyPuck.h"
#include "game/ui/WorldBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr float kRadiansToDegrees = 180.0F / std::numbers::pi_v<float>;
// Elastic, so that a bounce leaves the puck the speed it came with (and its clack the loudness).
constexpr PhysicsMaterial2D kWallMaterial{0.0F, 1.0F};
// A goal counts once the puck is this far into the mouth.
constexpr float kGoalLineDepth = 0.1F;
// How far a paddle's area stays from the centre line and from the goal line.
constexpr float kAreaGapAtCentre = 0.4F;
constexpr float kAreaGapAtGoal = 0.5F;
constexpr float kStartFromGoal = 1.2F;
constexpr float kNormalCorner = 0.5F;
// The flat ends' corners lie at this share of the half width. It must put them outside the goal
// mouth: at 4:3, 3.3 * 0.58 = 1.914 against a half mouth of 1.0.
constexpr float kHexagonTopShare = 0.58F;
constexpr float kTriangleCorner = 0.9F;
constexpr float kWedgeHalfLength = 1.3F;
constexpr float kWedgeDepth = 0.9F;

// The result is part of both the picture's path and the table holder's name, so a change here
// needs pictures named to match.
const char* ShapeName(eTableShape shape) {
    switch (shape) {
        case eTableShape::HEXAGONAL:
            return "Hex";
        case eTableShape::TRIANGULAR:
            return "Triangle";
        case eTableShape::NORMAL:
            break;
    }
    return "Normal";
}

// Positive when b points to the left of a, negative when to the right: (1, 0) and (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

GameObject& AddBox(const std::string& name, GameObject& parent, Vector2 centre, Vector2 size, float degrees,
                   bool trigger) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetPosition(centre);
    object.transform().SetEulerAngles({0.0F, 0.0F, degrees});
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    // Goal areas are triggers and stay off the wall layer, so the rays that look for walls pass
    // over them and the puck can enter them.
    if (!trigger) {
        box.SetMaterial(kWallMaterial);
        object.SetLayer(AirHockeyTable::kWallLayer);
    }
    return object;
}

// The wall outside the edge from p to q of an outline that runs counter-clockwise. Its box
// reaches past an end where the outline turns left (a corner of the table), and stops at an
// end where it turns right, so that no wall pokes into the table there.
void AddEdgeWall(GameObject& walls, int index, Vector2 p, Vector2 q, bool extendStart, bool extendEnd) {
    const Vector2 along = q - p;
    const float length = along.Length();
    // Two equal points have no direction, and dividing by their distance would fail.
    if (length <= 0.0F) return;
    const Vector2 unit = along * (1.0F / length);
    // The right-hand side of the direction of travel, which is outside on a counter-clockwise
    // outline: going up, (0, 1), it gives (1, 0).
    const Vector2 outward{unit.y, -unit.x};
    const float half = AirHockeyTable::kWallThickness * 0.5F;
    const float startExtra = extendStart ? AirHockeyTable::kWallThickness : 0.0F;
    const float endExtra = extendEnd ? AirHockeyTable::kWallThickness : 0.0F;
    // Half a thickness outwards puts the box's inner face exactly on the edge. The last term
    // shifts the box when only one end is extended: 0.3 more at the end moves the centre 0.15 that
    // way, so the other end stays put.
    const Vector2 centre = (p + q) * 0.5F + outward * half + unit * ((endExtra - startExtra) * 0.5F);
    AddBox("wall" + std::to_string(index), walls, centre,
           {length + startExtra + endExtra, AirHockeyTable::kWallThickness},
           std::atan2(unit.y, unit.x) * kRadiansToDegrees, false);
}

void AddChainWalls(GameObject& walls, const std::vector<Vector2>& chain, int& index) {
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const Vector2 p = chain[i];
        const Vector2 q = chain[i + 1];
        // The chain's first and last points are the goal posts. They have no neighbour to turn
        // towards and are not extended, since a longer wall there would reach into the goal mouth.
        const bool startTurnsLeft = i > 0 && Cross(p - chain[i - 1], q - p) > 0.0F;
        const bool endTurnsLeft = i + 2 < chain.size() && Cross(q - p, chain[i + 2] - q) > 0.0F;
        // At a left turn the two boxes would leave a gap outside the corner, which the extra
        // length fills. At a right turn, such as the tip of the triangular table's wedge, they
        // already overlap outside.
        AddEdgeWall(walls, index++, p, q, startTurnsLeft, endTurnsLeft);
    }
}

// The pocket behind a goal mouth: two side walls, a back wall and the goal area inside.
void AddGoal(GameObject& walls, GameObject& markers, std::string_view name, float lineY, float direction,
             float halfWidth, int& index) {
    // The direction is 1 for the top goal and -1 for the bottom one, and turns every offset away
    // from the table. From the goal line outwards, the pocket is open for 0.6 and the back wall
    // takes the next 0.3; the side walls run the whole 0.9.
    const float t = AirHockeyTable::kWallThickness;
    const float depth = AirHockeyTable::kGoalDepth;
    const float middleY = lineY + direction * (depth + t) * 0.5F;
    for (const float side : {-1.0F, 1.0F}) {
        AddBox("wall" + std::to_string(index++), walls, {side * (halfWidth + t * 0.5F), middleY},
               {t, depth + t}, 0.0F, false);
    }
    AddBox("wall" + std::to_string(index++), walls, {0.0F, lineY + direction * (depth + t * 0.5F)},
           {2.0F * (halfWidth + t), t}, 0.0F, false);
    // The area starts 0.1 behind the line and ends at the back wall: 0.5 deep, with its middle
    // 0.35 from the line.
    const float areaDepth = depth - kGoalLineDepth;
    AddBox(std::string(name), markers, {0.0F, lineY + direction * (kGoalLineDepth + areaDepth * 0.5F)},
           {2.0F * halfWidth, areaDepth}, 0.0F, true);
}

void AddArea(GameObject& markers, const std::string& name, const Boundary& area) {
    GameObject& holder = GameObject::Create(name, &markers);
    const float middleX = (area.Left + area.Right) * 0.5F;
    const float middleY = (area.Up + area.Down) * 0.5F;
    GameObject::Create("up", &holder).transform().SetPosition({middleX, area.Up, 0.0F});
    GameObject::Create("down", &holder).transform().SetPosition({middleX, area.Down, 0.0F});
    GameObject::Create("left", &holder).transform().SetPosition({area.Left, middleY, 0.0F});
    GameObject::Create("right", &holder).transform().SetPosition({area.Right, middleY, 0.0F});
}

// At 4:3 the goal lines lie at -0.51 + 3.4 = 2.89 and -0.51 - 3.4 = -3.91, and the picture
// measures 7.4 by 8.8, with walls, pockets and padding included.
void BuildLayout(eTableShape shape, const AirHockeyTable::Layout& layout, GameObject& table) {
    GameObject& holder = GameObject::Create(std::string("holder") + layout.name, &table);
    const float top = AirHockeyTable::kCentreY + layout.halfHeight;
    const float bottom = AirHockeyTable::kCentreY - layout.halfHeight;
    const float t = AirHockeyTable::kWallThickness;
    const float outerHalfHeight = layout.halfHeight + AirHockeyTable::kGoalDepth + t;

    GameObject& picture = GameObject::Create("table", &holder);
    picture.transform().SetPosition({0.0F, AirHockeyTable::kCentreY, 0.0F});
    const Vector2 size{2.0F * (layout.halfWidth + t + AirHockeyTable::kPicturePadding),
                       2.0F * (outerHalfHeight + AirHockeyTable::kPicturePadding)};
    WorldBuilder::AddSprite(picture, AirHockeyTable::PictureName(shape, layout), size,
                            eSortingLayer::BACKGROUND);

    GameObject& walls = GameObject::Create("walls", &holder);
    GameObject& markers = GameObject::Create("markers", &holder);
    // One count runs through both chains and both goals, so each wall's name is its own. The
    // normal table has five walls a side and three to a pocket, wall0 to wall15.
    int index = 0;
    const std::vector<Vector2> right = AirHockeyTable::RightChain(shape, layout);
    AddChainWalls(walls, right, index);
    std::vector<Vector2> left;
    // Mirrored and also reversed, so that the left half runs from top to bottom and the whole
    // stays counter-clockwise. Without the reversal the walls would be put on the inner side.
    for (auto point = right.rbegin(); point != right.rend(); ++point) left.push_back({-point->x, point->y});
    AddChainWalls(walls, left, index);
    // The enemy's goal comes first, then the player's, the four areas and the two starts, as the
    // marker constants count them.
    AddGoal(walls, markers, Game6AirHockeyPuck::kGoalPostEnemy, top, 1.0F, layout.goalHalfWidth, index);
    AddGoal(walls, markers, Game6AirHockeyPuck::kGoalPostPlayer, bottom, -1.0F, layout.goalHalfWidth, index);

    const float inset = AirHockeyTable::kWallInset;
    const float side = layout.halfWidth - inset;
    // Values go in the order top, bottom, left, right. At 4:3 the player's area runs from -0.91
    // down to -3.41 and 2.85 to either side.
    AddArea(markers, "PlayerBoundaryHolder",
            {AirHockeyTable::kCentreY - kAreaGapAtCentre, bottom + kAreaGapAtGoal, -side, side});
    AddArea(markers, "EnemyBoundaryHolder",
            {top - kAreaGapAtGoal, AirHockeyTable::kCentreY + kAreaGapAtCentre, -side, side});
    AddArea(markers, "PuckBoundaryHolder",
            {top, AirHockeyTable::kCentreY, -layout.halfWidth, layout.halfWidth});
    AddArea(markers, "TableBoundaryHolder",
            {AirHockeyTable::kCentreY + outerHalfHeight, AirHockeyTable::kCentreY - outerHalfHeight,
             -layout.halfWidth - t, layout.halfWidth + t});
    GameObject::Create("PlayerStart", &markers)
        .transform()
        .SetPosition({0.0F, bottom + kStartFromGoal, 0.0F});
    GameObject::Create("EnemyStart", &markers).transform().SetPosition({0.0F, top - kStartFromGoal, 0.0F});
}
}  // namespace

std::string AirHockeyTable::PictureName(eTableShape shape, const Layout& layout) {
    return std::string("AirHockey/Table") + ShapeName(shape) + layout.name;
}

std::vector<Vector2> AirHockeyTable::RightChain(eTableShape shape, const Layout& layout) {
    const float w = layout.halfWidth;
    const float g = layout.goalHalfWidth;
    const float c = kCentreY;
    const float top = c + layout.halfHeight;
    const float bottom = c - layout.halfHeight;
    switch (shape) {
        // Widest at the centre line, where the side walls meet in a corner pointing outwards.
        case eTableShape::HEXAGONAL: {
            const float end = w * kHexagonTopShare;
            return {{g, bottom}, {end, bottom}, {w, c}, {end, top}, {g, top}};
        }
        // Cut corners, and a wedge pointing into the table at the centre line. At 4:3 it comes in
        // from x 3.3 to 2.4, between y -1.81 and 0.79. Half the table's height must exceed 0.9 +
        // 1.3 = 2.2, or the wedge would run into the corners; the lowest layout has 3.4.
        case eTableShape::TRIANGULAR: {
            const float k = kTriangleCorner;
            return {{g, bottom},
                    {w - k, bottom},
                    {w, bottom + k},
                    {w, c - kWedgeHalfLength},
                    {w - kWedgeDepth, c},
                    {w, c + kWedgeHalfLength},
                    {w, top - k},
                    {w - k, top},
                    {g, top}};
        }
        case eTableShape::NORMAL:
            break;
    }
    const float k = kNormalCorner;
    return {{g, bottom}, {w - k, bottom}, {w, bottom + k}, {w, top - k}, {w - k, top}, {g, top}};
}

std::vector<Vector2> AirHockeyTable::InnerOutline(eTableShape shape, const Layout& layout) {
    const std::vector<Vector2> right = RightChain(shape, layout);
    const float g = layout.goalHalfWidth;
    // The back of the pocket and not the goal line, unlike the top in RightChain.
    const float top = kCentreY + layout.halfHeight + kGoalDepth;
    const float bottom = kCentreY - layout.halfHeight - kGoalDepth;
    std::vector<Vector2> outline = right;
    outline.push_back({g, top});
    outline.push_back({-g, top});
    for (auto point = right.rbegin(); point != right.rend(); ++point)
        outline.push_back({-point->x, point->y});
    outline.push_back({-g, bottom});
    // The last point is not joined to the first here; DistanceOutside adds the closing edge
    // itself.
    outline.push_back({g, bottom});
    return outline;
}

float AirHockeyTable::DistanceOutside(const std::vector<Vector2>& outline, Vector2 point) {
    // Fewer than three points enclose nothing, and the result is 0, the same as for a point
    // inside.
    if (outline.size() < 3) return 0.0F;
    bool inside = false;
    float nearest = std::numeric_limits<float>::max();
    // Here j trails i by one and starts at the last point, so the first pass handles the closing
    // edge.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[j];
        // Counts the edges crossed by a ray going right from the point; an odd number means
        // inside. The first test skips level edges, which keeps the division from being by zero,
        // and counts a corner shared by two rising edges once.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        const Vector2 edge = b - a;
        const float lengthSquared = edge.SquaredLength();
        // The nearest place on the edge as a share of its length, held to its ends. For an edge
        // from (0, 0) to (4, 0) and the point (5, 1), the share 1.25 becomes 1 and the distance is
        // measured to (4, 0).
        const float share = lengthSquared > 0.0F
                                ? std::clamp(Vector2::Dot(point - a, edge) / lengthSquared, 0.0F, 1.0F)
                                : 0.0F;
        nearest = std::min(nearest, Vector2::Distance(point, a + edge * share));
    }
    return inside ? 0.0F : nearest;
}

GameObject& AirHockeyTable::Build(eTableShape shape, GameObject* parent) {
    GameObject& table = GameObject::Create(std::string("holder") + ShapeName(shape), parent);
    // All four layouts stand over the same centre, so the caller must leave just one active before
    // casting rays at the walls.
    for (const Layout& layout : kLayouts) BuildLayout(shape, layout, table);
    return table;
}

// The rays run level at the point's own height, so the result holds for that height only and must
// be asked for again as the point moves. On the 4:3 triangular table the right side is 1.95 at the
// wedge's tip and 2.85 beside a straight wall. Up and Down are left alone.
void AirHockeyTable::FitSidesToWalls(Vector2 position, Boundary& boundary) {
    constexpr int kWalls = 1 << kWallLayer;
    if (const RaycastHit2D right =
            Physics2D::Raycast(position, Vector2::Right(), Physics2D::kUnlimited, kWalls))
        boundary.Right = right.point.x - kWallInset;
    if (const RaycastHit2D left =
            Physics2D::Raycast(position, Vector2::Left(), Physics2D::kUnlimited, kWalls))
        boundary.Left = left.point.x + kWallInset;
}
