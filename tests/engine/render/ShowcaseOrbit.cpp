/*
 * Places its object on a circle as a function of the clock alone, so past positions can be
 * computed too; OnStart uses this to fill the trail before the first Update.
 */
#include "tests/engine/render/ShowcaseOrbit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"

#include <cmath>

Vector2 ShowcaseOrbit::PositionAt(double seconds) const {
    const double angle = seconds * speed;
    return center +
           Vector2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))) * radius;
}

void ShowcaseOrbit::OnStart() {
    transform().SetPosition(PositionAt(Time::Now()));
    TrailRenderer* trail = gameObject().GetComponent<TrailRenderer>();
    if (trail == nullptr) return;
    constexpr int kSteps = 30;
    for (int step = kSteps; step >= 1; --step) {
        // With a trail time of 1.2 the ages run from about 1.16 down to 0.04 seconds, oldest
        // first.
        const float age = trail->time * static_cast<float>(step) / (kSteps + 1);
        trail->AddPosition(PositionAt(Time::Now() - age), age);
    }
}

void ShowcaseOrbit::Update() { transform().SetPosition(PositionAt(Time::Now())); }
