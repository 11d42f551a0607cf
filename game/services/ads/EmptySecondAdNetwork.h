#pragma once

#include "game/services/ads/SecondAdNetwork.h"

// The desktop's second ad network: loads never fill and report nothing, so the log stays
// free of failures that only mean "no network here".
class EmptySecondAdNetwork final : public SecondAdNetwork {
public:
    void SetConsentMetaData(std::string_view /*category*/, std::string_view /*key*/,
                            std::string_view /*value*/) override {}
    void Initialize(std::string_view /*gameId*/, bool /*testMode*/) override {}
    void Load(std::string_view /*adUnitId*/, SecondAdNetworkListener& /*listener*/) override {}
    void Show(std::string_view /*adUnitId*/, SecondAdNetworkListener& /*listener*/) override {}
};
