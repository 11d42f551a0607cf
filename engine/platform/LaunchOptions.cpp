/*
 * Hands out the options held as engine state, by writable reference.
 */
#include "engine/platform/LaunchOptions.h"

#include "engine/core/Engine.h"

namespace {
EngineState<LaunchOptions> current;
}  // namespace

LaunchOptions& LaunchOptions::Current() { return *current; }
