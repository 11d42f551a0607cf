#pragma once

#include "engine/core/Vector3.h"

#include <string>

class GameObject;

enum class eDuelCharacter { PIG, WOLF, TROLL, DRAGON };

// The characters of the end-of-level duel, assembled from their part pictures, and their
// duel hands. A rig stands with the middle of its feet on its object's origin and carries a
// SkeletonAnimation with the animations "default" (the rest pose), "animation" (head, ears
// and tail; the pig's legs too, as it is also its happy walk), "walk" and, for the enemies,
// "fall". The clips are as long as the scenes that play them, because the duel plays every
// skeletal animation once, without looping.
namespace DuelCharacters {
// Rig pixels to world units: 100 pixels a unit, times this.
inline constexpr float kRigScale = 0.6F;
// Seconds of the walk-in, which "walk" and the pig's "animation" last.
inline constexpr float kWalkSeconds = 2.0F;
// Seconds from a tap until a hand shows its sign.
inline constexpr float kHandRevealSeconds = 1.0F;
// A hand's drawn size in world units.
inline constexpr float kHandWidth = 5.2F;
inline constexpr float kHandHeight = 3.71F;

GameObject& BuildRig(eDuelCharacter character, std::string name, GameObject* parent, int sortingOrder);
// Half the rig's width in world units.
float HalfWidth(eDuelCharacter character);
// Where the top of the head is, from the rig's origin, in world units.
Vector3 HeadTop(eDuelCharacter character);

// A duel hand whose origin is where its arm enters the screen: the pig's from the left, the
// enemies' from the right. Animations: "default" (the fist), "animation-rock",
// "animation-paper" and the scissors: "animation-scissor" for the pig and
// "animation-scissors" for the enemies. Each shakes the fist and shows its sign after
// kHandRevealSeconds.
GameObject& BuildHand(eDuelCharacter character, std::string name, GameObject* parent);
// The picture of a character's hand showing a sign (0 rock, 1 paper, 2 scissors).
std::string HandPicture(eDuelCharacter character, int sign);
}  // namespace DuelCharacters
