#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A picture that a screen names but the content lacks is drawn as nothing, and only when it
// is first shown does the log say so: a panel hidden at the start (a question, a choice card)
// would go unnoticed. Every picture each screen names, shown or hidden, is a file.
TEST(ScenePictures, EveryPictureAScreenNamesShownOrHiddenIsInTheContent) {
    const std::vector<std::string> scenes = [] {
        const TestApp app;
        return SceneManager::SceneNames();
    }();
    ASSERT_GT(scenes.size(), 10U);
    // Picture: the first screen naming it.
    std::map<std::string, std::string> named;
    for (const std::string& scene : scenes) {
        if (scene == TestApp::kEmptyScene) continue;
        TestApp app(TestApp::kEmptyScene, 1234);
        SceneManager::LoadSceneNow(scene);
        app.StepFrames(1);
        GameObject::ForEachActive([&named, &scene](GameObject& object) {
            object.ForEachInTree([&named, &scene](GameObject& part) {
                for (const Image* image : part.GetComponents<Image>()) {
                    if (!image->sprite.empty()) named.emplace(image->sprite, scene);
                }
                for (const SpriteRenderer* renderer : part.GetComponents<SpriteRenderer>()) {
                    if (!renderer->sprite.empty()) named.emplace(renderer->sprite, scene);
                }
            });
            return true;
        });
    }
    EXPECT_GT(named.size(), 100U);
    // The content folder is the engine's to say.
    const TestApp app;
    for (const auto& [picture, scene] : named) {
        EXPECT_TRUE(std::filesystem::is_regular_file(SpriteLibrary::FileOf(picture)))
            << scene << " names " << picture << ", which is not in the content";
    }
}
