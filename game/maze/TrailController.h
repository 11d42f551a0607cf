#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <optional>

class GameplayManager;

// On the pig: lays a trail mark behind it on each cell it first enters, pointing the way it
// went, and takes the mark away again when the pig walks back out of that cell.
class TrailController final : public Behaviour {
public:
    // How far behind the entered cell's centre the mark is laid, towards the cell left.
    static constexpr float kMarkOffset = 1.15F;

    std::optional<Template> trailTemplate;
    GameplayManager* gameplayManager = nullptr;
    bool maskPosChanged = false;

    void OnCreate() override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    Vector3 CurrentDirection() const;
};
