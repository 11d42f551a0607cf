#pragma once

#include "game/services/ads/SecondAdNetworkListener.h"

#include <string_view>

// The second ad network: a full-screen interstitial, the last fallback. Reports go to the
// listener passed with each call; it must outlive the network.
class SecondAdNetwork {
public:
    SecondAdNetwork() = default;
    SecondAdNetwork(const SecondAdNetwork&) = delete;
    SecondAdNetwork& operator=(const SecondAdNetwork&) = delete;
    virtual ~SecondAdNetwork() = default;

    virtual void SetConsentMetaData(std::string_view category, std::string_view key,
                                    std::string_view value) = 0;
    // Without an initialisation listener.
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual void Load(std::string_view adUnitId, SecondAdNetworkListener& listener) = 0;
    virtual void Show(std::string_view adUnitId, SecondAdNetworkListener& listener) = 0;
};
