#pragma once

#include <string>

// Build-wide settings that several screens read.
class GenericStats final {
public:
    // The store the build targets: "Google" or "Amazon". Fixed at start-up; every
    // store-dependent choice asks IsAmazon, any other value meaning the Google Play build.
    static std::string TargetStore;

    static bool IsAmazon() { return TargetStore == "Amazon"; }
    // The build's store, unless the command line named another (tests and demonstrations
    // of the Amazon build without a second build).
    static void ApplyLaunchOptions();
    static void Reset();
};
