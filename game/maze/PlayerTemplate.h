#pragma once

#include "engine/core/GameObject.h"

#include <string_view>

// The pig "Players/Player1" with its four direction arrows, and the trail marks
// "Players/Trail" + theme that it lays.
namespace PlayerTemplate {
// The pig's children: its arrows, in this order.
constexpr int kArrowUpChild = 0;
constexpr int kArrowDownChild = 1;
constexpr int kArrowLeftChild = 2;
constexpr int kArrowRightChild = 3;

void Register();
GameObject& BuildPlayer(GameObject* parent);
GameObject& BuildTrailMark(std::string_view theme, GameObject* parent);
}  // namespace PlayerTemplate
