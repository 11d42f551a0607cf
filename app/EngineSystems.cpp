#include "app/EngineSystems.h"

void InstallEngineSystems(const LaunchOptions& /*options*/) {}
