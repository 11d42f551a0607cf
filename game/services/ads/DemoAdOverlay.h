#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"

class DemoPrimaryAdNetwork;
class GameObject;

// Draws the demonstration network's adverts on a canvas above every other: banner strips
// along the top and a full-screen card that closes on its button, the back key or by itself. It survives
// scene loads; the network and the overlay forget each other when either goes.
class DemoAdOverlay final : public Behaviour {
public:
    static constexpr double kCardSeconds = 5.0;

    // Builds the overlay's persistent root with its hidden card.
    static DemoAdOverlay& Create(DemoPrimaryAdNetwork& network);

    void AddBanner(int id, float heightInPixels);
    void SetBannerVisible(int id, bool visible);
    void RemoveBanner(int id);
    // While the card shows, every key is the card's: the back key closes it.
    void ShowCard();
    void CloseCard();
    bool IsCardShowing() const;

    void Update() override;
    void OnDestroy() override;

    // Cleared by the network when it goes first.
    DemoPrimaryAdNetwork* network = nullptr;

private:
    GameObject* Banner(int id) const;
    GameObject* Card() const;

    double cardClosesAt = 0.0;
    // While the card shows; 0 otherwise.
    Input::KeyCatcherId keyCatcher = 0;
};
