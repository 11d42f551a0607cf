#pragma once

// Surface of a collider: how it slides and how it bounces.
struct PhysicsMaterial2D final {
    float friction = 0.4F;
    // 0 absorbs an impact, 1 bounces back at full speed.
    float bounciness = 0.0F;
};
