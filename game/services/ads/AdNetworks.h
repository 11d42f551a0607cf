#pragma once

#include "game/services/ads/ChildSafeAdNetwork.h"
#include "game/services/ads/PrimaryAdNetwork.h"
#include "game/services/ads/SecondAdNetwork.h"

#include <memory>

// The clients of the three advertising networks that the controller talks to.
struct AdNetworks {
    std::unique_ptr<PrimaryAdNetwork> primary;
    std::unique_ptr<ChildSafeAdNetwork> childSafe;
    std::unique_ptr<SecondAdNetwork> second;

    // The desktop stand-ins: none ever has an advert, unless --demo-ads asked for the
    // demonstration primary network.
    static AdNetworks ForLaunch();
    // Gives every kind still missing its launch stand-in.
    void CompleteWithLaunchStandIns();
};
