#include "game/menus/LevelSelectScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelSelectManager.h"
#include "game/services/PreferenceKeys.h"
#include "game/ui/UiBuilder.h"

#include <array>
#include <string>

namespace {
constexpr Vector2 kCentre{0.5F, 0.5F};
constexpr int kColumns = 3;
constexpr float kRowSpacing = 330.0F;
constexpr float kColumnSpacing = 300.0F;
// Room below the first row and above the last: the top row's marker stays clear of the
// home button even when a banner pushes it down.
constexpr float kBottomMargin = 260.0F;
constexpr float kTopMargin = 680.0F;
constexpr int kRows = LevelSelectManager::kLevelCount / kColumns;
constexpr float kContentHeight = kBottomMargin + kTopMargin + kRowSpacing * (kRows - 1);

// Level 1 at the bottom left; the path turns back at each row's end, like a board game.
Vector2 LevelPlace(int index) {
    const int row = index / kColumns;
    const int step = index % kColumns;
    const int column = row % 2 == 0 ? step : kColumns - 1 - step;
    // The middle button of a row sits a little higher, so the path winds.
    const float lift = column == 1 ? 40.0F : 0.0F;
    return {kColumnSpacing * static_cast<float>(column - 1),
            -kContentHeight * 0.5F + kBottomMargin + kRowSpacing * static_cast<float>(row) + lift};
}

GameObject& AddHolder(const char* name, GameObject& content) {
    GameObject& holder = UiBuilder::AddFullScreen(name, content).gameObject();
    for (int i = 0; i < LevelSelectManager::kLevelCount; ++i) {
        Button& button =
            UiBuilder::AddButton("Level" + std::to_string(i + 1), holder, "LevelSelect/LevelNext", kCentre,
                                 LevelPlace(i), {190.0F, 209.0F});
        // In the order of LevelSelectManager::kNumberChild and kNextMarkerChild.
        UiBuilder::AddLabel("number", button.gameObject(), std::to_string(i + 1), 84, UiBuilder::kInk,
                            {0.0F, 17.0F}, {170.0F, 120.0F});
        Image& marker = UiBuilder::AddPicture("piglet", button.gameObject(), "LevelSelect/Piglet", kCentre,
                                              {0.0F, 165.0F}, {130.0F, 130.0F});
        marker.gameObject().SetTag("Piglet");
        marker.gameObject().SetActive(false);
    }
    return holder;
}

GameObject& AddBackground(const char* name, GameObject& canvas, const char* sprite) {
    RectTransform& frame = UiBuilder::AddFullScreen(name, canvas);
    frame.gameObject().AddComponent<Image>().sprite = sprite;
    return frame.gameObject();
}
}  // namespace

void LevelSelectScene::Build() {
    UiBuilder::AddCamera(Color::FromBytes(120, 190, 110));
    GameObject& canvas = UiBuilder::AddCanvas();
    auto& manager = GameObject::Create("LevelSelectManager").AddComponent<LevelSelectManager>();
    manager.levelPassedStars = {"LevelSelect/LevelPassed1", "LevelSelect/LevelPassed2",
                                "LevelSelect/LevelPassed3"};
    manager.levelNext = "LevelSelect/LevelNext";
    manager.levelPending = "LevelSelect/LevelPending";
    manager.backgroundEasy = &AddBackground("backgroundEasy", canvas, "LevelSelect/BackgroundClassic");
    manager.backgroundMedium = &AddBackground("backgroundMedium", canvas, "LevelSelect/BackgroundEnemies");
    manager.backgroundHard = &AddBackground("backgroundHard", canvas, "LevelSelect/BackgroundTraps");

    RectTransform& view = UiBuilder::AddFullScreen("scrollRect", canvas);
    view.gameObject().AddComponent<RectMask2D>();
    auto& list = view.gameObject().AddComponent<ScrollRect>();
    // Anchored at the list's middle, so the content's anchored position is its place in
    // the list's own units, as the snap to the marker reckons it.
    RectTransform& content =
        UiBuilder::AddPanel("contentPanel", view.gameObject(), kCentre, {}, {1080.0F, kContentHeight});
    list.content = &content;
    manager.scrollRect = &list;
    // The road runs through every button of the theme and scrolls with them.
    const std::string theme = Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic");
    UiBuilder::AddFullScreen("path", content.gameObject()).gameObject().AddComponent<Image>().sprite =
        "LevelSelect/Path" + theme;
    manager.buttonHolderEasy = &AddHolder("buttonHolderEasy", content.gameObject());
    manager.buttonHolderMedium = &AddHolder("buttonHolderMedium", content.gameObject());
    manager.buttonHolderHard = &AddHolder("buttonHolderHard", content.gameObject());

    GameObject& hudBar = UiBuilder::AddTopHud(canvas, 250.0F);
    manager.buttonHome = &UiBuilder::AddButton("buttonHome", hudBar, "UI/ButtonHome", {0.0F, 1.0F},
                                               {125.0F, -125.0F}, {170.0F, 170.0F});
}
