/*
 * Checks a loading panel that hides itself on its first frame and, once shown and given a scene
 * name, opens that scene two seconds later, asking for an advert on the way. Most tests go through
 * PanelScene, which gets the hiding frame over with, and then step time to just before and just
 * after the moment in question. Advert calls are read from the log of the test networks. The last
 * test builds the panel from its registered template instead.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/PanelLoading.h"
#include "game/services/PanelLoadingTemplate.h"
#include "game/services/ads/Ads.h"
#include "tests/game/services/ads/AdsTestNetworks.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

namespace {
// Registers the target scene, creates the panel and steps one frame, so that the panel has already
// hidden itself by the time a test calls Show.
struct PanelScene {
    explicit PanelScene(TestApp& app) {
        SceneManager::Register("NextScene", [] { GameObject::Create("NextSceneRoot"); });
        panel = &GameObject::Create("PanelLoading").AddComponent<PanelLoading>();
        app.StepFrames(1);
    }
    // The panel is inactive after its first frame, so it is activated before it gets the scene
    // name.
    void Show(std::string_view scene) {
        panel->gameObject().SetActive(true);
        panel->SceneToLoad(scene);
    }
    PanelLoading* panel = nullptr;
};
}  // namespace

TEST(PanelLoading, HidesItselfOnItsFirstFrame) {
    TestApp app;
    PanelLoading& panel = GameObject::Create("PanelLoading").AddComponent<PanelLoading>();
    EXPECT_TRUE(panel.gameObject().activeSelf());
    app.StepFrames(1);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    // Three seconds spent hidden leave the timer at its full 2 seconds: the countdown has not
    // begun.
    app.StepSeconds(3.0);
    EXPECT_EQ(panel.timer, 2.0F);
    EXPECT_EQ(SceneManager::ActiveSceneName(), TestApp::kEmptyScene);
}

TEST(PanelLoading, OpensItsSceneTwoSecondsAfterItShows) {
    TestApp app;
    PanelScene scene(app);
    // These five seconds are longer than the delay itself, so time that passes before Show must
    // not count towards it.
    app.StepSeconds(5.0);
    scene.Show("NextScene");
    // 1.95 s is just short of the two seconds and 1.95 + 0.1 = 2.05 s just past them, so the check
    // does not hang on one exact frame.
    app.StepSeconds(1.95);
    EXPECT_EQ(SceneManager::ActiveSceneName(), TestApp::kEmptyScene);
    app.StepSeconds(0.1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "NextScene");
    EXPECT_NE(GameObject::Find("NextSceneRoot"), nullptr);
}

TEST(PanelLoading, HidesTheBannerAtOnceAndAsksForAnAdvertHalfASecondLater) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    PanelScene scene(app);
    ads.RequestBanner();
    networks.childSafe.available.insert({ChildSafeAdNetwork::eKind::VIDEO, ads.videoAdID});
    // Drops the calls made by the set-up and the banner request, so that the comparison below sees
    // only what Show causes.
    networks.log->calls.clear();

    scene.Show("NextScene");
    EXPECT_EQ(networks.log->calls, std::vector<std::string>{"banner.Hide"});
    // At 0.45 s there is no play call yet, at 0.55 s there is one. The last 1.5 s bring the total
    // to 2.05 s, so the advert does not delay the scene.
    app.StepSeconds(0.45);
    EXPECT_FALSE(networks.log->Has("childSafe.Play video 31001"));
    app.StepSeconds(0.1);
    EXPECT_TRUE(networks.log->Has("childSafe.Play video 31001"));
    app.StepSeconds(1.5);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "NextScene");
    EXPECT_EQ(Ads::instance, &ads);
}

TEST(PanelLoading, OpensItsSceneWhenNoAdvertShows) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    PanelScene scene(app);
    scene.Show("NextScene");
    app.StepSeconds(2.05);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "NextScene");
    // Only a shown advert restarts the cooldown, so here the timer is still below zero.
    EXPECT_LT(ads.timer, 0.0F);
}

TEST(PanelLoading, AsksForAnUnknownSceneOnlyOnce) {
    TestApp app;
    PanelScene scene(app);
    // No scene is registered under this name. Three seconds run well past the delay, so a panel
    // that asked again on each frame would leave many log lines and not one.
    scene.Show("NoSuchScene");
    app.StepSeconds(3.0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), TestApp::kEmptyScene);
    int errors = 0;
    for (const std::string& line : TestApp::LogLines())
        errors += line.find("NoSuchScene") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST(PanelLoading, TemplateCoversTheCanvasAndWorksTheSameWay) {
    TestApp app;
    PanelLoadingTemplate::Register();
    SceneManager::Register("NextScene", [] {});
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.SetTag("Canvas");
    canvas.AddComponent<Canvas>();
    // A template that cannot be loaded becomes an empty one, and the assertion below then stops
    // the test.
    const Template panelTemplate = Resources::LoadTemplate("Prefabs/UI/PanelLoading").value_or(Template{});
    ASSERT_TRUE(panelTemplate);
    GameObject& panelObject = GameObject::Instantiate(panelTemplate, {}, {}, &canvas);
    PanelLoading* panel = panelObject.GetComponent<PanelLoading>();
    ASSERT_NE(panel, nullptr);
    app.StepFrames(1);
    EXPECT_FALSE(panelObject.activeSelf());

    panelObject.SetActive(true);
    panel->SceneToLoad("NextScene");
    app.StepFrames(1);
    const Rect covered = panelObject.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(covered.width, static_cast<float>(Screen::Width()), 0.5F);
    EXPECT_NEAR(covered.height, static_cast<float>(Screen::Height()), 0.5F);
    EXPECT_TRUE(panelObject.GetComponent<Image>()->raycastTarget);
    app.StepSeconds(2.0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "NextScene");
}
