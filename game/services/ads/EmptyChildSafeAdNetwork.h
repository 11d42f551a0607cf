#pragma once

#include "game/services/ads/ChildSafeAdNetwork.h"

// The desktop's child-safe ad network: no placement ever has an advert.
class EmptyChildSafeAdNetwork final : public ChildSafeAdNetwork {
public:
    void Initialize(bool /*networkLogging*/) override {}
    void SetTestMode(eKind /*kind*/, bool /*testMode*/) override {}
    bool IsAvailable(eKind /*kind*/, int /*placement*/) const override { return false; }
    void Load(eKind /*kind*/, int /*placement*/) override {}
    void SetParentalGate(eKind /*kind*/, bool /*enabled*/) override {}
    void ForcePortrait(eKind /*kind*/) override {}
    void EnableBackButton(eKind /*kind*/) override {}
    void EnableCloseButton() override {}
    void EnableCloseAtEnd() override {}
    void Play(eKind /*kind*/, int /*placement*/) override {}
};
