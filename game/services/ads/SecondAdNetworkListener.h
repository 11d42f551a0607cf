/*
 * An abstract receiver for what the second ad network reports, with the error enums those reports
 * carry. The eight reports are all pure virtual, so an implementation must handle each of them. A
 * failure brings an enum value, which NameOf turns into text, and a separate message; load and
 * show reports also name the ad unit.
 */
#pragma once

#include <string>
#include <string_view>

// Reports of the second ad network about its initialisation, loads and shows.
class SecondAdNetworkListener {
public:
    enum class eInitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
    enum class eLoadError { UNKNOWN, INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL, TIMEOUT };
    enum class eShowError {
        UNKNOWN,
        NOT_INITIALIZED,
        NOT_READY,
        VIDEO_PLAYER_ERROR,
        INVALID_ARGUMENT,
        NO_CONNECTION,
        ALREADY_SHOWING,
        INTERNAL_ERROR
    };
    // NameOf has no overload for this enum, so text for a completion state has to be made
    // elsewhere.
    enum class eShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };

    static std::string NameOf(eInitializationError error);
    static std::string NameOf(eLoadError error);
    static std::string NameOf(eShowError error);

    SecondAdNetworkListener() = default;
    SecondAdNetworkListener(const SecondAdNetworkListener&) = delete;
    SecondAdNetworkListener& operator=(const SecondAdNetworkListener&) = delete;
    virtual ~SecondAdNetworkListener() = default;

    virtual void OnInitializationComplete() = 0;
    // The message is a view: an implementation that needs it after the call returns must take its
    // own copy.
    virtual void OnInitializationFailed(eInitializationError error, std::string_view message) = 0;
    virtual void OnSecondNetworkAdLoaded(std::string_view adUnitId) = 0;
    virtual void OnSecondNetworkFailedToLoad(std::string_view adUnitId, eLoadError error,
                                             std::string_view message) = 0;
    virtual void OnSecondNetworkShowFailure(std::string_view adUnitId, eShowError error,
                                            std::string_view message) = 0;
    virtual void OnSecondNetworkShowStart(std::string_view adUnitId) = 0;
    virtual void OnSecondNetworkShowClick(std::string_view adUnitId) = 0;
    virtual void OnSecondNetworkShowComplete(std::string_view adUnitId,
                                             eShowCompletionState showCompletionState) = 0;
};
