#include "game/services/ads/AdNetworks.h"

#include "engine/platform/LaunchOptions.h"
#include "game/services/ads/DemoPrimaryAdNetwork.h"
#include "game/services/ads/EmptyChildSafeAdNetwork.h"
#include "game/services/ads/EmptyPrimaryAdNetwork.h"
#include "game/services/ads/EmptySecondAdNetwork.h"

AdNetworks AdNetworks::ForLaunch() {
    AdNetworks networks;
    if (LaunchOptions::Current().demoAds) {
        networks.primary = std::make_unique<DemoPrimaryAdNetwork>();
    } else {
        networks.primary = std::make_unique<EmptyPrimaryAdNetwork>();
    }
    networks.childSafe = std::make_unique<EmptyChildSafeAdNetwork>();
    networks.second = std::make_unique<EmptySecondAdNetwork>();
    return networks;
}

void AdNetworks::CompleteWithLaunchStandIns() {
    AdNetworks launch = ForLaunch();
    if (!primary) primary = std::move(launch.primary);
    if (!childSafe) childSafe = std::move(launch.childSafe);
    if (!second) second = std::move(launch.second);
}
