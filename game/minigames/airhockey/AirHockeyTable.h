#pragma once

#include "engine/core/Vector2.h"

#include <array>
#include <string>
#include <vector>

class GameObject;
struct Boundary;

enum class eTableShape { NORMAL, HEXAGONAL, TRIANGULAR };

// The three tables and their four screen layouts: the picture, the walls as turned boxes on
// the wall layer, the goal areas with their pockets and the markers the paddles read. The
// children of each come in the orders below.
class AirHockeyTable final {
public:
    // A table holder's children: its layouts for 4:3, 16:9, 18:9 and 21:9 screens, as in kLayouts.
    static constexpr int kLayoutCount = 4;
    static constexpr int kLayout4by3 = 0;
    static constexpr int kLayout16by9 = 1;
    static constexpr int kLayout18by9 = 2;
    static constexpr int kLayout21by9 = 3;
    // A layout's children.
    static constexpr int kPictureChild = 0;
    static constexpr int kWallsChild = 1;
    static constexpr int kMarkersChild = 2;
    // The markers' children: the two goal areas, the child's area, the computer paddle's area,
    // the computer's half, the whole table with its pockets, and the starting points.
    static constexpr int kGoalPostEnemyChild = 0;
    static constexpr int kGoalPostPlayerChild = 1;
    static constexpr int kPlayerAreaChild = 2;
    static constexpr int kEnemyAreaChild = 3;
    static constexpr int kPuckAreaChild = 4;
    static constexpr int kTableAreaChild = 5;
    static constexpr int kPlayerStartChild = 6;
    static constexpr int kEnemyStartChild = 7;
    // An area's four markers: the y of the first two is its top and bottom, the x of the
    // others its left and right side.
    static constexpr int kAreaTopChild = 0;
    static constexpr int kAreaBottomChild = 1;
    static constexpr int kAreaLeftChild = 2;
    static constexpr int kAreaRightChild = 3;

    // Only the walls sit on this layer, so that rays which measure the table see nothing else.
    static constexpr int kWallLayer = 8;
    // A paddle keeps this far inside the walls its rays meet.
    static constexpr float kWallInset = 0.45F;
    // The centre line of every table; the serve points lie 0.81 on either side of it.
    static constexpr float kCentreY = -0.51F;
    static constexpr float kWallThickness = 0.3F;
    static constexpr float kGoalDepth = 0.6F;
    // The picture reaches this far beyond the walls and pockets.
    static constexpr float kPicturePadding = 0.1F;

    struct Layout final {
        const char* name;
        // Half the inner width and height of the table, half the goal mouth.
        float halfWidth;
        float halfHeight;
        float goalHalfWidth;
    };
    // Each picture, pockets included, fits the narrowest screen of its layout and the height
    // its camera shows below the heads-up display.
    static constexpr std::array<Layout, 4> kLayouts{{{"4by3", 3.3F, 3.4F, 1.0F},
                                                     {"16by9", 3.2F, 4.65F, 1.05F},
                                                     {"18by9", 3.15F, 5.3F, 1.1F},
                                                     {"21by9", 3.15F, 6.45F, 1.1F}}};

    // The holder of one table with its four layouts, all active; named after the shape.
    static GameObject& Build(eTableShape shape, GameObject* parent = nullptr);
    // The inner outline's right half, from the bottom goal's right post up to the top goal's.
    static std::vector<Vector2> RightChain(eTableShape shape, const Layout& layout);
    // The inner faces of the walls all round, both goal pockets included, counter-clockwise.
    static std::vector<Vector2> InnerOutline(eTableShape shape, const Layout& layout);
    // How far the point lies outside the outline, 0 for a point inside it.
    static float DistanceOutside(const std::vector<Vector2>& outline, Vector2 point);
    // The picture of a table in one layout.
    static std::string PictureName(eTableShape shape, const Layout& layout);
    // Moves the rectangle's sides to just inside the walls that rays to the right and to the
    // left of the point meet; a side whose ray meets no wall stays.
    static void FitSidesToWalls(Vector2 position, Boundary& boundary);
};
