#pragma once

class GameObject;

// The planets minigame's object templates, set on the planets that make the next ones: a planet with every
// child the planet and player rules rely on (see Game3PlanetsPlanet), and a coin.
class Game3PlanetsTemplates final {
public:
    // The planet's collider radius before its scale; its picture's disc fills this circle.
    static constexpr float kPlanetRadius = 1.0F;

    static GameObject& BuildPlanet(GameObject* parent);
    static GameObject& BuildCoin(GameObject* parent);
};
