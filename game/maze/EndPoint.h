#pragma once

#include "engine/core/Behaviour.h"

class Animator;
class SpriteRenderer;

// The goal of a level: pops in half a second after the level appears and ends the level,
// won, shortly after the pig touches it.
class EndPoint final : public Behaviour {
public:
    static constexpr float kPopInDelay = 0.5F;
    static constexpr float kEndDelay = 0.1F;

    SpriteRenderer* spriteRenderer = nullptr;
    Animator* animator = nullptr;

    void OnCreate() override;
    void OnTriggerEnter(Collider2D& other) override;

    Routine EndWithDelay();

private:
    void PopIn();
};
