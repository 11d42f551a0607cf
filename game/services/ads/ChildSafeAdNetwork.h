/*
 * Lets the controller drive a child-safe advert client without knowing which one it has. Load
 * returns no result, so callers poll IsAvailable with the same kind and placement, then set the
 * display options before Play.
 */
#pragma once

// The child-safe ad network: full-screen videos and interstitials addressed by placement.
class ChildSafeAdNetwork {
public:
    enum class eKind { VIDEO, INTERSTITIAL };

    ChildSafeAdNetwork() = default;
    ChildSafeAdNetwork(const ChildSafeAdNetwork&) = delete;
    ChildSafeAdNetwork& operator=(const ChildSafeAdNetwork&) = delete;
    // Virtual because AdNetworks frees the client through a pointer to this base.
    virtual ~ChildSafeAdNetwork() = default;

    virtual void Initialize(bool networkLogging) = 0;
    virtual void SetTestMode(eKind kind, bool testMode) = 0;
    virtual bool IsAvailable(eKind kind, int placement) const = 0;
    virtual void Load(eKind kind, int placement) = 0;
    virtual void SetParentalGate(eKind kind, bool enabled) = 0;
    virtual void ForcePortrait(eKind kind) = 0;
    virtual void EnableBackButton(eKind kind) = 0;
    // Videos only.
    virtual void EnableCloseButton() = 0;
    virtual void EnableCloseAtEnd() = 0;
    virtual void Play(eKind kind, int placement) = 0;
};
