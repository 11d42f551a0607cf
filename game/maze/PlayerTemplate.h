#pragma once

#include "engine/core/GameObject.h"

#include <string_view>

// The pig "Players/Player1" with its four direction arrows, and the trail marks
// "Players/Trail" + theme that it lays.
namespace PlayerTemplate {
void Register();
GameObject& BuildPlayer(GameObject* parent);
GameObject& BuildTrailMark(std::string_view theme, GameObject* parent);
}  // namespace PlayerTemplate
