/*
 * Builds the duel's figures and hands from flat pictures hung on joints, and generates their
 * animation clips in code. A fixed table gives the parts in pixels; BuildRig turns it into a tree
 * of objects, and the clip makers address that tree by path, so the joint names and the nesting
 * must agree on both sides. Motion is computed as a function of time, sampled into keys and
 * attached to a SkeletonAnimation under the names by which the duel plays it. Hands follow the
 * same scheme, with one picture per sign.
 */
#include "game/maze/DuelCharacters.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/WorldBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {
// What a part does in the clips. The walk moves the near front leg with the far back leg
// (STRIDE_A) against the other pair (STRIDE_B); arms swing against the leg on their side.
enum class eRole { STRIDE_A, STRIDE_B, ARM_A, ARM_B, TAIL, BODY, EAR, HEAD, WING };

struct Point {
    float x = 0.0F;
    float y = 0.0F;
};

// Sizes, offsets (the picture's top-left corner) and pivots in rig pixels, y downwards.
struct Part {
    // Names both the joint and, after "Duel/" and the rig's prefix, the sprite: "Duel/PigTail".
    const char* name;
    Point size;
    Point offset;
    Point pivot;
    eRole role;
};

struct Rig {
    const char* prefix;
    // Together with feetY this pixel becomes the root's origin; HalfWidth also reads it as half
    // the figure's width.
    float centreX;
    float feetY;
    // The joint the rig tips over about when it falls.
    Point backFoot;
    // How far it turns when it falls: the biped troll lies flat, the others roll onto their backs.
    float fallDegrees;
    // Says whether a second head picture exists for the fall; RestClip and BuildRig test it,
    // FallClip takes it for granted.
    bool hasHeadHit;
    std::vector<Part> parts;
};

// The parts are listed from back to front, since BuildRig draws them in list order. A value
// without a rig of its own in the switch also gets the pig.
const Rig& RigOf(eDuelCharacter character) {
    static const Rig kPig{"Pig",
                          270,
                          475,
                          {160, 475},
                          0.0F,
                          false,
                          {{"LegBackFar", {72, 154}, {160, 321}, {196, 346}, eRole::STRIDE_A},
                           {"LegFrontFar", {72, 154}, {330, 321}, {366, 346}, eRole::STRIDE_B},
                           {"Tail", {86, 100}, {53, 199}, {112, 282}, eRole::TAIL},
                           {"Body", {322, 241}, {94, 170}, {255, 300}, eRole::BODY},
                           {"LegBackNear", {74, 154}, {123, 325}, {160, 350}, eRole::STRIDE_B},
                           {"LegFrontNear", {74, 154}, {293, 325}, {330, 350}, eRole::STRIDE_A},
                           {"EarLeft", {98, 110}, {269, 51}, {325, 130}, eRole::EAR},
                           {"EarRight", {98, 102}, {393, 49}, {432, 118}, eRole::EAR},
                           {"Head", {255, 228}, {266, 86}, {350, 282}, eRole::HEAD}}};
    static const Rig kWolf{"Wolf",
                           340,
                           522,
                           {520, 522},
                           -180.0F,
                           true,
                           {{"LegBackFar", {97, 187}, {451, 336}, {510, 360}, eRole::STRIDE_A},
                            {"LegFrontFar", {97, 187}, {211, 336}, {270, 360}, eRole::STRIDE_B},
                            {"Tail", {152, 178}, {529, 177}, {540, 318}, eRole::TAIL},
                            {"Body", {390, 257}, {170, 180}, {365, 322}, eRole::BODY},
                            {"LegBackNear", {100, 187}, {409, 339}, {470, 364}, eRole::STRIDE_B},
                            {"LegFrontNear", {100, 187}, {171, 339}, {232, 364}, eRole::STRIDE_A},
                            {"EarLeft", {90, 116}, {83, 27}, {128, 122}, eRole::EAR},
                            {"EarRight", {92, 120}, {175, 17}, {218, 116}, eRole::EAR},
                            {"Head", {292, 218}, {-8, 96}, {230, 280}, eRole::HEAD}}};
    static const Rig kTroll{"Troll",
                            280,
                            717,
                            {370, 717},
                            -90.0F,
                            true,
                            {{"ArmFar", {98, 264}, {305, 351}, {360, 384}, eRole::ARM_A},
                             {"LegFar", {138, 155}, {239, 566}, {330, 592}, eRole::STRIDE_B},
                             {"Tail", {172, 166}, {365, 539}, {386, 560}, eRole::TAIL},
                             {"Body", {266, 331}, {147, 308}, {280, 470}, eRole::BODY},
                             {"LegNear", {138, 155}, {141, 566}, {232, 592}, eRole::STRIDE_A},
                             {"EarLeft", {116, 126}, {69, 97}, {168, 178}, eRole::EAR},
                             {"EarRight", {124, 122}, {363, 109}, {382, 186}, eRole::EAR},
                             {"Head", {307, 328}, {97, 21}, {270, 332}, eRole::HEAD},
                             {"ArmNear", {98, 264}, {145, 351}, {200, 384}, eRole::ARM_B}}};
    static const Rig kDragon{"Dragon",
                             430,
                             629,
                             {640, 629},
                             -180.0F,
                             true,
                             {{"WingFar", {268, 246}, {461, 101}, {470, 318}, eRole::WING},
                              {"LegBackFar", {139, 172}, {512, 461}, {600, 486}, eRole::STRIDE_A},
                              {"LegFrontFar", {139, 172}, {252, 461}, {340, 486}, eRole::STRIDE_B},
                              {"Tail", {248, 180}, {601, 377}, {616, 436}, eRole::TAIL},
                              {"Body", {442, 320}, {219, 235}, {440, 420}, eRole::BODY},
                              {"LegBackNear", {139, 172}, {472, 461}, {560, 490}, eRole::STRIDE_B},
                              {"LegFrontNear", {139, 172}, {212, 461}, {300, 490}, eRole::STRIDE_A},
                              {"WingNear", {218, 214}, {421, 151}, {430, 336}, eRole::WING},
                              {"HornLeft", {72, 126}, {109, 115}, {148, 222}, eRole::EAR},
                              {"HornRight", {86, 118}, {209, 111}, {238, 212}, eRole::EAR},
                              {"Head", {304, 228}, {5, 186}, {250, 390}, eRole::HEAD}}};
    switch (character) {
        case eDuelCharacter::WOLF:
            return kWolf;
        case eDuelCharacter::TROLL:
            return kTroll;
        case eDuelCharacter::DRAGON:
            return kDragon;
        case eDuelCharacter::PIG:
            break;
    }
    return kPig;
}

constexpr float kPixelsPerUnit = 100.0F;
constexpr float kSampleStep = 0.0625F;
constexpr float kStrideSeconds = 1.0F;
constexpr float kLegSwing = 20.0F;
constexpr float kArmSwing = 16.0F;
constexpr float kWingFlap = 8.0F;
constexpr float kBodyBob = 0.06F;
constexpr float kHeadNod = 6.0F;
constexpr float kEarFlop = 12.0F;
constexpr float kTailWiggle = 15.0F;
constexpr float kFallSeconds = 0.6F;
// Indexed by sign; the names serve as child objects of "Hand", in clip paths and as endings of
// sprite names.
const std::array<const char*, 3> kSignNames{"Rock", "Paper", "Scissors"};

// Rig pixels (y down) as rig units (y up) from the middle of the feet, before kRigScale.
Vector3 ToUnits(const Rig& rig, Point point) {
    // Subtracting from feetY turns the y axis over: the pig's back foot (160, 475) becomes (-1.1,
    // 0).
    return {(point.x - rig.centreX) / kPixelsPerUnit, (rig.feetY - point.y) / kPixelsPerUnit, 0.0F};
}

// Children of the head turn with it; everything else hangs from the rig joint.
bool OnHead(const Part& part) { return part.role == eRole::EAR; }

// Searches by role because the head isn't last in every rig: the troll's near arm is drawn after
// it. The last part is the fallback.
const Part& HeadOf(const Rig& rig) {
    for (const Part& part : rig.parts) {
        if (part.role == eRole::HEAD) return part;
    }
    return rig.parts.back();
}

// Must give the path the joint has after BuildRig moves the ears, for example "Rig/Tail" but
// "Rig/Head/EarLeft"; a clip finds its joints by it.
std::string JointPath(const Rig& rig, const Part& part) {
    if (OnHead(part)) return std::string("Rig/") + HeadOf(rig).name + "/" + part.name;
    return std::string("Rig/") + part.name;
}

// Zero at time 0, so the swings built on it start from the rest pose.
float Wave(float time, float period) { return std::sin(2.0F * std::numbers::pi_v<float> * time / period); }

std::vector<AnimationKey<float>> Sample(float length, const std::function<float(float)>& value) {
    std::vector<AnimationKey<float>> keys;
    // The length is rounded to whole steps and both ends get a key: 1 second makes 16 steps and 17
    // keys.
    const int steps = static_cast<int>(std::lround(length / kSampleStep));
    for (int step = 0; step <= steps; ++step) {
        const float time = static_cast<float>(step) * kSampleStep;
        keys.push_back({time, value(time)});
    }
    return keys;
}

std::vector<AnimationKey<Vector3>> SamplePosition(float length, Vector3 base,
                                                  const std::function<float(float)>& lift) {
    std::vector<AnimationKey<Vector3>> keys;
    for (const auto& key : Sample(length, lift)) keys.push_back({key.time, base + Vector3(0, key.value, 0)});
    return keys;
}

// The swing of a part while walking; zero for parts that do not swing.
float StrideAngle(eRole role, float time) {
    // At 0.25 seconds the wave is 1: STRIDE_A stands at 20 degrees and STRIDE_B at -20. Wings run
    // on half the period, so they peak at 0.125 seconds and are back at 0 by 0.25.
    const float wave = Wave(time, kStrideSeconds);
    switch (role) {
        case eRole::STRIDE_A:
            return kLegSwing * wave;
        case eRole::STRIDE_B:
            return -kLegSwing * wave;
        case eRole::ARM_A:
            return -kArmSwing * wave;
        case eRole::ARM_B:
            return kArmSwing * wave;
        case eRole::WING:
            return kWingFlap * Wave(time, kStrideSeconds / 2);
        default:
            return 0.0F;
    }
}

// Head, ears and tail: the nod runs at half the speed of the flops.
float LivelyAngle(eRole role, float time) {
    switch (role) {
        case eRole::HEAD:
            return kHeadNod * Wave(time, kStrideSeconds);
        case eRole::EAR:
            return kEarFlop * Wave(time, kStrideSeconds / 2);
        case eRole::TAIL:
            return kTailWiggle * Wave(time, kStrideSeconds / 2);
        default:
            return 0.0F;
    }
}

// One key per track at time 0 puts back what the other clips change: the turn and place of the
// rig, the joint angles, and the normal head after a fall.
std::shared_ptr<AnimationClip> RestClip(const Rig& rig) {
    auto clip = std::make_shared<AnimationClip>("default");
    clip->Position("Rig", {{0.0F, ToUnits(rig, rig.backFoot)}}).RotationZ("Rig", {{0.0F, 0.0F}});
    for (const Part& part : rig.parts) clip->RotationZ(JointPath(rig, part), {{0.0F, 0.0F}});
    if (rig.hasHeadHit) {
        const std::string head = std::string("Rig/") + HeadOf(rig).name;
        clip->Active(head + "/Picture", {{0.0F, true}}).Active(head + "/HeadHit", {{0.0F, false}});
    }
    return clip;
}

// Adds two independent motions, the stride and the lively head, ears and tail. Parts that do
// neither still get a track of zeros, so an angle left by an earlier clip is overwritten.
std::shared_ptr<AnimationClip> MotionClip(const Rig& rig, std::string name, bool legs, bool lively) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    const float length = DuelCharacters::kWalkSeconds;
    for (const Part& part : rig.parts) {
        const eRole role = part.role;
        clip->RotationZ(JointPath(rig, part), Sample(length, [&](float time) {
                            return (legs ? StrideAngle(role, time) : 0.0F) +
                                   (lively ? LivelyAngle(role, time) : 0.0F);
                        }));
    }
    if (legs) {
        clip->Position("Rig", SamplePosition(length, ToUnits(rig, rig.backFoot), [](float time) {
                           const float wave = Wave(time, kStrideSeconds);
                           // Squaring the wave keeps the bob at or above the resting height and
                           // gives two rises per stride, of 0.06 at 0.25 and 0.75 seconds.
                           return kBodyBob * wave * wave;
                       }));
    }
    return clip;
}

// Rig units from the back foot (y up) of a rig-pixel point turned about the back foot.
Vector3 TurnedFromBackFoot(const Rig& rig, Point point, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    const float x = (point.x - rig.backFoot.x) / kPixelsPerUnit;
    const float y = (rig.backFoot.y - point.y) / kPixelsPerUnit;
    // Positive degrees turn anticlockwise. At -90 a point one unit above the foot lands one unit
    // to its right; at -180, one unit below it.
    return {x * std::cos(radians) - y * std::sin(radians), x * std::sin(radians) + y * std::cos(radians),
            0.0F};
}

struct Extent {
    float left = 1e9F;
    float right = -1e9F;
    float bottom = 1e9F;
};

// Measures the rig in its rest pose, turned as a whole; coordinates are relative to the back foot,
// with y = 0 at foot level.
Extent ExtentOf(const Rig& rig, float degrees, bool bodyOnly) {
    Extent extent;
    for (const Part& part : rig.parts) {
        if (bodyOnly && part.role != eRole::BODY) continue;
        // Four corners are enough, because a turned rectangle has its extremes at its corners.
        for (const Point corner : {part.offset, Point{part.offset.x + part.size.x, part.offset.y},
                                   Point{part.offset.x, part.offset.y + part.size.y},
                                   Point{part.offset.x + part.size.x, part.offset.y + part.size.y}}) {
            const Vector3 turned = TurnedFromBackFoot(rig, corner, degrees);
            extent.left = std::min(extent.left, turned.x);
            extent.right = std::max(extent.right, turned.x);
            extent.bottom = std::min(extent.bottom, turned.y);
        }
    }
    return extent;
}

// The head is knocked silly and the rig tips over backwards about its back foot onto its
// back (the four-legged ones end with their legs in the air), while it shifts so that it
// lies where it stood with its body on the ground; a little bounce where it lands.
std::shared_ptr<AnimationClip> FallClip(const Rig& rig) {
    auto clip = std::make_shared<AnimationClip>("fall");
    const std::string head = std::string("Rig/") + HeadOf(rig).name;
    // Both names must exist under the head, so the clip fits only rigs with hasHeadHit.
    clip->Active(head + "/Picture", {{0.0F, false}}).Active(head + "/HeadHit", {{0.0F, true}});
    const Extent standing = ExtentOf(rig, 0.0F, false);
    const Extent lying = ExtentOf(rig, rig.fallDegrees, false);
    // Moves the middle of the lying figure onto the middle of the standing one. The wolf stands
    // from -5.28 to 1.61 and lies from -1.61 to 5.28, so the shift is -3.67.
    const float shift = (standing.left + standing.right - lying.left - lying.right) / 2;
    // Only the body is measured, so head and ears may reach below the ground line. The top of the
    // wolf's body, 3.42 above its foot, ends 3.42 below after the half turn, which gives a lift of
    // 3.42.
    const float lift = -ExtentOf(rig, rig.fallDegrees, true).bottom;
    const Vector3 rest = ToUnits(rig, rig.backFoot);
    const Vector3 landed = rest + Vector3(shift, lift, 0);
    const float degrees = rig.fallDegrees;
    constexpr float kTipSeconds = 0.45F;
    constexpr float kHop = 0.8F;
    constexpr float kBounce = 0.12F;
    auto progress = [](float time) {
        // Eases in and out and holds 1 once the tip is over: at 0.225 seconds part is 0.5 and the
        // result 0.5, so the wolf is then at -90 degrees.
        const float part = std::min(time / kTipSeconds, 1.0F);
        return part * part * (3.0F - 2.0F * part);
    };
    clip->RotationZ("Rig", Sample(kFallSeconds, [&](float time) { return degrees * progress(time); }));
    std::vector<AnimationKey<Vector3>> path;
    for (const auto& key : Sample(kFallSeconds, progress)) {
        Vector3 point = Vector3::Lerp(rest, landed, key.value);
        if (key.time <= kTipSeconds) {
            // The arc adds nothing at either end and 0.8 at the middle, carrying the figure over
            // as it turns.
            point.y += kHop * std::sin(std::numbers::pi_v<float> * key.time / kTipSeconds);
        } else {
            const float bounce = (key.time - kTipSeconds) / (kFallSeconds - kTipSeconds);
            point.y += kBounce * std::sin(std::numbers::pi_v<float> * bounce);
        }
        path.push_back({key.time, point});
    }
    clip->Position("Rig", std::move(path));
    return clip;
}

GameObject& AddPicture(GameObject& joint, const std::string& name, const std::string& sprite, Point size,
                       Vector3 position, int order) {
    GameObject& picture = GameObject::Create(name, &joint);
    picture.transform().SetLocalPosition(position);
    WorldBuilder::AddSprite(picture, sprite, {size.x / kPixelsPerUnit, size.y / kPixelsPerUnit},
                            eSortingLayer::DEFAULT, order);
    return picture;
}

// These are the names AnimationController plays, including the pig's singular "animation-scissor";
// a changed spelling has to change in both.
std::string SignAnimation(eDuelCharacter character, int sign) {
    if (sign == 0) return "animation-rock";
    if (sign == 1) return "animation-paper";
    return character == eDuelCharacter::PIG ? "animation-scissor" : "animation-scissors";
}

// Three shakes of the fist, then the sign with a small punch.
std::shared_ptr<AnimationClip> HandClip(eDuelCharacter character, int sign) {
    auto clip = std::make_shared<AnimationClip>(SignAnimation(character, sign));
    // The pig's arm comes from the left, so lifting its fist turns it anticlockwise.
    const float lift = character == eDuelCharacter::PIG ? 12.0F : -12.0F;
    constexpr float kShakes = 3.0F;
    constexpr float kShakeSeconds = 0.9F;
    // The empty path addresses the root itself, whose origin is the outer edge of the arm.
    clip->RotationZ("", Sample(DuelCharacters::kHandRevealSeconds, [lift](float time) {
                        if (time >= kShakeSeconds) return 0.0F;
                        const float wave =
                            std::sin(std::numbers::pi_v<float> * kShakes * time / kShakeSeconds);
                        // The squared sine lifts to one side only and touches 0 at 0, 0.3, 0.6 and
                        // 0.9 seconds, with the peaks at 0.15, 0.45 and 0.75.
                        return lift * wave * wave;
                    }));
    const float reveal = DuelCharacters::kHandRevealSeconds;
    // The fist shows until the reveal, then the chosen sign. For scissors, Rock goes from shown to
    // hidden, Paper stays hidden and Scissors appears; for rock, the same picture stays.
    for (int shown = 0; shown < 3; ++shown) {
        clip->Active(std::string("Hand/") + kSignNames.at(static_cast<std::size_t>(shown)),
                     {{0.0F, shown == 0}, {reveal, shown == sign}});
    }
    // The second key, at the reveal, holds the size still during the shakes; without it the hand
    // would grow slowly from time 0.
    clip->Scale("Hand", {{0.0F, Vector3::One()},
                         {reveal, Vector3::One()},
                         {reveal + 0.1F, {1.12F, 1.12F, 1.0F}},
                         {reveal + 0.25F, Vector3::One()}});
    return clip;
}
}  // namespace

// Nests root, rig joint, part joints and pictures, in that order. The scale sits on the root, so
// the joints and clips below it work in unscaled rig units.
GameObject& DuelCharacters::BuildRig(eDuelCharacter character, std::string name, GameObject* parent,
                                     int sortingOrder) {
    const Rig& rig = RigOf(character);
    GameObject& root = GameObject::Create(std::move(name), parent);
    root.transform().SetLocalScale({kRigScale, kRigScale, 1.0F});
    GameObject& joint = GameObject::Create("Rig", &root);
    const Vector3 backFoot = ToUnits(rig, rig.backFoot);
    // The rig joint sits at the back foot, so turning it tips the figure about that point; the
    // parts subtract backFoot to stay in place. The pig's head pivot at (0.8, 1.93) gets the local
    // position (1.9, 1.93).
    joint.transform().SetLocalPosition(backFoot);

    GameObject* head = nullptr;
    const std::string prefix = std::string("Duel/") + rig.prefix;
    for (std::size_t index = 0; index < rig.parts.size(); ++index) {
        const Part& part = rig.parts[index];
        GameObject& partJoint = GameObject::Create(part.name, &joint);
        const Vector3 pivot = ToUnits(rig, part.pivot);
        partJoint.transform().SetLocalPosition(pivot - backFoot);
        // A sprite is placed by its centre, while the table gives the top-left corner.
        const Point centre{part.offset.x + part.size.x / 2, part.offset.y + part.size.y / 2};
        const Vector3 fromPivot = ToUnits(rig, centre) - pivot;
        const int order = sortingOrder + static_cast<int>(index);
        AddPicture(partJoint, "Picture", prefix + part.name, part.size, fromPivot, order);
        if (part.role != eRole::HEAD) continue;
        head = &partJoint;
        if (rig.hasHeadHit) {
            // Shares place, size and order with the normal head, so that the fall can swap them
            // without a jump.
            AddPicture(partJoint, "HeadHit", prefix + "HeadHit", part.size, fromPivot, order)
                .SetActive(false);
        }
    }
    // Ears and horns are drawn behind the head but turn with it.
    for (const Part& part : rig.parts) {
        // Needs its own pass: ears stand before the head in the list, so the head's joint doesn't
        // exist yet when theirs are made.
        if (!OnHead(part) || head == nullptr) continue;
        if (GameObject* ear = joint.FindChild(part.name)) ear->SetParent(head);
    }

    auto& skeleton = root.AddComponent<SkeletonAnimation>();
    skeleton.AddAnimation(RestClip(rig));
    const bool isPig = character == eDuelCharacter::PIG;
    // For the pig this clip includes the legs, as the duel walks it with "animation"; for the
    // enemies it moves only head, ears and tail.
    skeleton.AddAnimation(MotionClip(rig, "animation", isPig, true));
    skeleton.AddAnimation(MotionClip(rig, "walk", true, false));
    if (!isPig) skeleton.AddAnimation(FallClip(rig));
    return root;
}

float DuelCharacters::HalfWidth(eDuelCharacter character) {
    return RigOf(character).centreX / kPixelsPerUnit * kRigScale;
}

Vector3 DuelCharacters::HeadTop(eDuelCharacter character) {
    const Rig& rig = RigOf(character);
    const Part& head = HeadOf(rig);
    // Takes the middle of the head picture's upper edge, not the ear tips, which can be higher.
    // For the wolf that is (-2.02, 4.26) before scaling.
    return ToUnits(rig, {head.offset.x + head.size.x / 2, head.offset.y}) * kRigScale;
}

GameObject& DuelCharacters::BuildHand(eDuelCharacter character, std::string name, GameObject* parent) {
    GameObject& root = GameObject::Create(std::move(name), parent);
    // The root lies at the outer edge: the pig's hand reaches right from it and an enemy's left,
    // by half the width to its centre.
    const float inwards = character == eDuelCharacter::PIG ? 1.0F : -1.0F;
    GameObject& hand = GameObject::Create("Hand", &root);
    hand.transform().SetLocalPosition({inwards * kHandWidth / 2, 0, 0});
    auto rest = std::make_shared<AnimationClip>("default");
    rest->RotationZ("", {{0.0F, 0.0F}}).Scale("Hand", {{0.0F, Vector3::One()}});
    for (int sign = 0; sign < 3; ++sign) {
        const char* signName = kSignNames.at(static_cast<std::size_t>(sign));
        AddPicture(hand, signName, HandPicture(character, sign),
                   {kHandWidth * kPixelsPerUnit, kHandHeight * kPixelsPerUnit}, Vector3::Zero(), 0)
            .SetActive(sign == 0);
        rest->Active(std::string("Hand/") + signName, {{0.0F, sign == 0}});
    }
    auto& skeleton = root.AddComponent<SkeletonAnimation>();
    skeleton.AddAnimation(rest);
    for (int sign = 0; sign < 3; ++sign) skeleton.AddAnimation(HandClip(character, sign));
    return root;
}

// For example "Duel/HandWolfPaper". BuildHand gets its pictures by these names, and at() throws
// for a sign outside 0 to 2.
std::string DuelCharacters::HandPicture(eDuelCharacter character, int sign) {
    const char* owner = character == eDuelCharacter::PIG     ? "Pig"
                        : character == eDuelCharacter::WOLF  ? "Wolf"
                        : character == eDuelCharacter::TROLL ? "Troll"
                                                             : "Dragon";
    return std::string("Duel/Hand") + owner + kSignNames.at(static_cast<std::size_t>(sign));
}
