#include "engine/core/ClassWide.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
// Whether the log still took a line as the owned object went.
bool loggedAsItWent = false;

// Logs as it goes, as a single instance letting go of what it holds might.
struct Owned {
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        Log::Info("Owned let go");
        loggedAsItWent = Log::Contains("Owned let go");
    }
};

struct Fields {
    static ClassWide<int> count;
    static ClassWide<std::string> name;
    static ClassWide<std::unique_ptr<Owned>> owned;
};
ClassWide<int> Fields::count{7};
ClassWide<std::string> Fields::name{"first"};
ClassWide<std::unique_ptr<Owned>> Fields::owned;
}  // namespace

TEST(ClassWide, EveryEngineStartsFromTheFirstValues) {
    for (int run = 0; run < 2; ++run) {
        const Engine engine;
        Log::SetEcho(false);
        EXPECT_EQ(Fields::count, 7) << "run " << run;
        EXPECT_EQ(Fields::name.Get(), "first") << "run " << run;
        EXPECT_EQ(Fields::owned.Get(), nullptr) << "run " << run;
        Fields::count = 8;
        Fields::name = "changed";
        Fields::owned = std::make_unique<Owned>();
    }
}

// A field is destroyed with its engine, before the engine's own state, which what it owns
// may still reach as it goes.
TEST(ClassWide, WhatAFieldOwnsGoesWhileTheEngineStateIsThere) {
    loggedAsItWent = false;
    {
        const Engine engine;
        Log::SetEcho(false);
        Fields::owned = std::make_unique<Owned>();
    }
    EXPECT_TRUE(loggedAsItWent);
}
