#include "engine/core/ClassWide.h"

#include <vector>

namespace {
// Made on first use, so it exists before the first field registers whatever the order in
// which the translation units start.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void ClassWideResets::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

void ClassWideResets::Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
