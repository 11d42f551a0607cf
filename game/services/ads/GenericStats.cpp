/*
 * Holds the target store's name: the built-in SNOUT_TARGET_STORE, unless ApplyLaunchOptions finds
 * one among the launch options.
 */
#include "game/services/ads/GenericStats.h"

#include "engine/platform/LaunchOptions.h"

ClassWide<std::string> GenericStats::TargetStore{SNOUT_TARGET_STORE};

void GenericStats::ApplyLaunchOptions() {
    const std::string& store = LaunchOptions::Current().store;
    TargetStore = store.empty() ? SNOUT_TARGET_STORE : store;
}
