#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Every app of one test keeps its files in the same folder, as restarts of the game do.
class OneDataFolder : public ::testing::Test {
protected:
    void SetUp() override { options.dataDir = folder.string(); }
    void TearDown() override {
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A restart at the scene, under the options as they are now; the app before it shuts down
    // first, since its shutdown resets the state the new one boots into.
    TestApp& Restart(const char* scene, unsigned seed = 1234) {
        app.reset();
        app = std::make_unique<TestApp>(scene, seed, options);
        return *app;
    }
    // No app, and the folder empty: the next start is a first start.
    void Forget() {
        app.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    static bool Shows(std::string_view name) {
        const GameObject* object = GameObject::Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    static std::string TextOf(std::string_view name) {
        const GameObject* object = GameObject::Find(name);
        const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->text : "(no " + std::string(name) + ")";
    }

    std::filesystem::path folder = TestApp::MakeTempFolder();
    LaunchOptions options;
    std::unique_ptr<TestApp> app;
};
