/*
 * Builds the scene that the screenshot tests look at, wholly in code. Open registers Build under a
 * scene name and loads that name, and Build then makes the world objects and after them the
 * canvas. The helpers create an object, attach a component and return a reference, so that callers
 * can set what differs. Object names and colours are a contract with the tests, which find objects
 * by name and count pixels by colour.
 */
#include "tests/engine/render/ShowcaseScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/ShowcaseOrbit.h"

#include <fmt/format.h>

namespace {
SpriteRenderer& AddSprite(const char* name, const char* sprite, Vector2 position) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = {1.5F, 1.5F};
    return renderer;
}

// Both anchors are set to the same point, so the panel doesn't stretch with its parent and
// sizeDelta is its full size. The anchor is a fraction of the parent, and the position an offset
// from it.
RectTransform& AddPanel(const char* name, GameObject& parent, Vector2 anchor, Vector2 position,
                        Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& frame = object.AddComponent<RectTransform>();
    frame.anchorMin = anchor;
    frame.anchorMax = anchor;
    frame.sizeDelta = size;
    frame.SetAnchoredPosition(position);
    return frame;
}

Text& AddText(GameObject& object, std::string text, int size, Color color) {
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    return label;
}

void BuildWorld() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0.0F, 0.0F, -10.0F});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 5.0F;
    camera.backgroundColor = Color::FromBytes(142, 214, 240);

    GameObject& ground = GameObject::Create("showcaseGround");
    ground.transform().SetPosition({0.0F, -1.0F});
    auto& grass = ground.AddComponent<SpriteRenderer>();
    grass.sprite = "Maze/FloorClassic";
    grass.size = {12.0F, 1.0F};
    // The ground goes in the background layer, so that it stays behind the things drawn in front
    // of it whatever the order of creation.
    grass.sortingLayer = eSortingLayer::BACKGROUND;

    // The three pigs are 1.5 units wide and 1.8 apart, which leaves a gap of 0.3 between them. The
    // tests count colours inside each pig's box, so the boxes must not overlap.
    AddSprite("showcaseSprite", "Players/PigSide1", {-1.8F, 2.6F});
    AddSprite("showcaseTinted", "Players/PigIdle", {0.0F, 2.6F}).color = Color::FromBytes(120, 170, 255);
    AddSprite("showcaseMirrored", "Players/PigSide1", {1.8F, 2.6F}).flipX = true;

    GameObject& comet = GameObject::Create("showcaseTrail");
    auto& trail = comet.AddComponent<TrailRenderer>();
    trail.time = 1.2F;
    trail.startWidth = 0.35F;
    trail.startColor = Color::FromBytes(255, 120, 40);
    // Alpha zero at the end lets the tail fade out instead of stopping at an edge.
    trail.endColor = Color::FromBytes(255, 230, 60, 0);
    trail.sortingLayer = eSortingLayer::FRONT;
    auto& head = comet.AddComponent<SpriteRenderer>();
    head.sprite = "Maze/ProjectileNormal";
    head.size = {0.45F, 0.45F};
    head.sortingLayer = eSortingLayer::FOREGROUND;
    // The orbit's OnStart reads the trail's time and lays points into it, so the object needs its
    // TrailRenderer by then. At radius 0.8 the circle spans -0.3 to 1.3 in height, between the
    // ground's top at -0.5 and the pigs' lower edge at 1.85.
    auto& orbit = comet.AddComponent<ShowcaseOrbit>();
    orbit.center = {-1.3F, 0.5F};

    GameObject& fountain = GameObject::Create("showcaseParticles");
    fountain.transform().SetPosition({1.4F, 0.0F});
    auto& particles = fountain.AddComponent<ParticleSystem>();
    particles.looping = true;
    particles.duration = 2.0F;
    particles.rateOverTime = 25.0F;
    // The burst at time zero gives a screenshot particles to show after a frame or two, when the
    // steady rate of 25 a second would have made hardly any.
    particles.bursts = {{0.0F, 30}};
    particles.spreadDegrees = 70.0F;
    particles.startSpeed = {2.0F, 3.5F};
    particles.startLifetime = {0.8F, 1.4F};
    particles.startSize = {0.15F, 0.35F};
    particles.gravity = 3.0F;
    particles.startColor = Color::FromBytes(255, 80, 200);
    particles.endColor = Color::FromBytes(255, 240, 90, 0);
    particles.radius = 0.2F;
    particles.sortingLayer = eSortingLayer::FRONT;
}

void BuildList(GameObject& canvas) {
    RectTransform& view = AddPanel("showcaseList", canvas, {0.72F, 0.17F}, {}, {440.0F, 560.0F});
    view.gameObject().AddComponent<Image>().color = Color::FromBytes(255, 255, 255, 120);
    view.gameObject().AddComponent<RectMask2D>();
    auto& list = view.gameObject().AddComponent<ScrollRect>();
    constexpr int kRows = 12;
    constexpr float kRowHeight = 110.0F;
    // Twelve rows of 110 make the content 1320 tall in a view of 560, so about five rows show and
    // the rest needs scrolling.
    RectTransform& content =
        AddPanel("showcaseListContent", view.gameObject(), {0.5F, 1.0F}, {}, {440.0F, kRows * kRowHeight});
    // With the pivot on the top edge, as the anchor is, a zero position lines the content's top up
    // with the view's top, and the list opens at its first row.
    content.pivot = {0.5F, 1.0F};
    list.content = &content;
    for (int row = 0; row < kRows; ++row) {
        const std::string name = fmt::format("showcaseRow{0}", row + 1);
        // Rows are placed by their centres, measured down from the content's top: row 0 at -55,
        // row 1 at -165. Each is 100 tall in its 110 slot, which leaves a gap of 10.
        RectTransform& line =
            AddPanel(name.c_str(), content.gameObject(), {0.5F, 1.0F},
                     {0.0F, -kRowHeight * (static_cast<float>(row) + 0.5F)}, {420.0F, kRowHeight - 10.0F});
        // Even indexes are amber, so showcaseRow1, which has index 0, is the amber row the
        // screenshot test samples.
        line.gameObject().AddComponent<Image>().color =
            row % 2 == 0 ? Color::FromBytes(255, 214, 102) : Color::FromBytes(129, 199, 132);
        AddText(line.gameObject(), fmt::format("Row {0}", row + 1), 56, Color::FromBytes(59, 42, 32));
    }
}

void BuildInterface() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.SetTag("Canvas");
    canvas.AddComponent<Canvas>();

    RectTransform& title = AddPanel("showcaseText", canvas, {0.5F, 1.0F}, {0.0F, -120.0F}, {1000.0F, 180.0F});
    AddText(title.gameObject(), "Snoutabout engine", 110, Color::FromBytes(25, 45, 170));

    RectTransform& track = AddPanel("showcaseFillTrack", canvas, {0.5F, 0.42F}, {}, {820.0F, 90.0F});
    track.gameObject().AddComponent<Image>().color = Color::FromBytes(70, 70, 90);
    // The bar is 20 smaller than its track both ways, so a border of 10 shows around it. Its
    // unfilled half draws nothing, and the track's colour is seen there.
    RectTransform& bar = AddPanel("showcaseFill", track.gameObject(), {0.5F, 0.5F}, {}, {800.0F, 70.0F});
    auto& fill = bar.gameObject().AddComponent<Image>();
    fill.color = Color::FromBytes(255, 140, 0);
    fill.type = eImageType::FILLED;
    fill.fillMethod = eFillMethod::HORIZONTAL;
    fill.fillAmount = 0.5F;

    RectTransform& button = AddPanel("showcaseButton", canvas, {0.27F, 0.17F}, {}, {300.0F, 300.0F});
    auto& picture = button.gameObject().AddComponent<Image>();
    picture.sprite = "UI/ButtonHome";
    picture.preserveAspect = true;
    button.gameObject().AddComponent<Button>().onClick.AddListener(
        [] { Log::Info("Showcase button tapped"); });

    BuildList(canvas);
}
}  // namespace

void ShowcaseScene::Build() {
    BuildWorld();
    BuildInterface();
}

void ShowcaseScene::Open() {
    // Loading goes by name, so the builder has to be registered first.
    SceneManager::Register("EngineShowcase", &Build);
    SceneManager::LoadSceneNow("EngineShowcase");
}
