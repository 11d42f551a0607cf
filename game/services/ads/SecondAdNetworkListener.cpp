/*
 * Turns the second ad network's error codes into text equal to their enumerator names. Each of the
 * three overloads takes one error enum, and a value outside that enum comes out as "UNKNOWN".
 */
#include "game/services/ads/SecondAdNetworkListener.h"

std::string SecondAdNetworkListener::NameOf(eInitializationError error) {
    switch (error) {
        case eInitializationError::UNKNOWN:
            return "UNKNOWN";
        case eInitializationError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case eInitializationError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case eInitializationError::AD_BLOCKER_DETECTED:
            return "AD_BLOCKER_DETECTED";
    }
    // Reached only by a value that matches no enumerator, such as an integer cast to the enum;
    // without this return the function would end without a string. The switch has no default
    // label, so a compiler that warns about unhandled enumerators can point here when one is
    // added.
    return "UNKNOWN";
}

std::string SecondAdNetworkListener::NameOf(eLoadError error) {
    switch (error) {
        case eLoadError::UNKNOWN:
            return "UNKNOWN";
        case eLoadError::INITIALIZE_FAILED:
            return "INITIALIZE_FAILED";
        case eLoadError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case eLoadError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case eLoadError::NO_FILL:
            return "NO_FILL";
        case eLoadError::TIMEOUT:
            return "TIMEOUT";
    }
    return "UNKNOWN";
}

std::string SecondAdNetworkListener::NameOf(eShowError error) {
    switch (error) {
        case eShowError::UNKNOWN:
            return "UNKNOWN";
        case eShowError::NOT_INITIALIZED:
            return "NOT_INITIALIZED";
        case eShowError::NOT_READY:
            return "NOT_READY";
        case eShowError::VIDEO_PLAYER_ERROR:
            return "VIDEO_PLAYER_ERROR";
        case eShowError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case eShowError::NO_CONNECTION:
            return "NO_CONNECTION";
        case eShowError::ALREADY_SHOWING:
            return "ALREADY_SHOWING";
        case eShowError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}
