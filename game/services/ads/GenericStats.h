#pragma once

#include "engine/core/ClassWide.h"

#include <string>

// Build-wide settings that several screens read.
class GenericStats final {
public:
    // The store the build targets: "Google" or "Amazon". Fixed at start-up; every
    // store-dependent choice asks IsAmazon, any other value meaning the Google Play build.
    static ClassWide<std::string> TargetStore;

    static bool IsAmazon() { return TargetStore.Get() == "Amazon"; }
    // The build's store, unless the command line named another (tests and demonstrations
    // of the Amazon build without a second build).
    static void ApplyLaunchOptions();
};
