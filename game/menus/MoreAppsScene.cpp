/*
 * Builds the other-apps page: a title, a masked scrolling list of banners and the back button. The
 * manager is created first, because its spacing values set the height of the list's content and
 * the click listeners refer to it. The banners are created without a position of their own; the
 * manager places them from their sibling order.
 */
#include "game/menus/MoreAppsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/MoreAppsManager.h"
#include "game/menus/PublisherLinks.h"
#include "game/ui/UiBuilder.h"

#include <array>
#include <string>

namespace {
// The order matters: the entry at index i opens other app i + 1. A shorter list would still
// compile, with null pointers at its end.
constexpr std::array<const char*, PublisherLinks::kOtherAppCount> kBanners = {
    "Banner01Rocket",      "Banner02Ocean",  "Banner03Dino",     "Banner04Train",
    "Banner05Tractor",     "Banner06Puzzle", "Banner07IceCream", "Banner08Music",
    "Banner09Butterflies", "Banner10Pirate", "Banner11Winter",   "Banner12Robot"};
// The list's top above the screen's middle, and its gap above the screen's foot.
constexpr float kListTop = 700.0F;
constexpr float kListFootGap = 40.0F;
}  // namespace

void MoreAppsScene::Build() {
    UiBuilder::AddCamera(Color::FromBytes(180, 220, 255));
    GameObject& canvas = UiBuilder::AddCanvas();
    UiBuilder::AddFullScreen("background", canvas).gameObject().AddComponent<Image>().sprite =
        "MoreApps/Background";
    UiBuilder::AddLabel("title", canvas, _("More Fun Apps"), 110, UiBuilder::kInk, {60.0F, 790.0F},
                        {760.0F, 160.0F});

    auto& manager = GameObject::Create("MoreAppsManager").AddComponent<MoreAppsManager>();
    // From below the title down to the screen's foot, however tall the screen: a list of
    // fixed height left a bare band under its last visible banner on tall screens.
    RectTransform& view = UiBuilder::AddPanel("bannerList", canvas, {0.5F, 0.0F}, {0.0F, kListTop},
                                              {1000.0F, kListTop - kListFootGap});
    // Anchored from the screen's foot to its middle, the list grows with the screen. The size of
    // 660 given above is added to that half: on a canvas 1920 high the list is 960 + 660 = 1620
    // high, from 700 above the middle down to 40 above the foot.
    view.anchorMax = {0.5F, 0.5F};
    view.pivot = {0.5F, 1.0F};
    view.SetAnchoredPosition({0.0F, kListTop});
    view.gameObject().AddComponent<Image>().color = Color::Clear();
    view.gameObject().AddComponent<RectMask2D>();
    auto& list = view.gameObject().AddComponent<ScrollRect>();
    // With twelve banners this is 40 + 5520 - 20 = 5540. The last banner's top lies at 40 + 11 *
    // 460 = 5100 and its foot at 5520, which leaves 20 units below it.
    const float contentHeight =
        -manager.firstBannerY + manager.bannerSpacing * static_cast<float>(kBanners.size()) - 20.0F;
    RectTransform& content =
        UiBuilder::AddPanel("bannerContent", view.gameObject(), {0.5F, 1.0F}, {}, {1000.0F, contentHeight});
    content.pivot = {0.5F, 1.0F};
    content.SetAnchoredPosition({});
    list.content = &content;
    manager.bannerList = &list;
    for (std::size_t i = 0; i < kBanners.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        Button& banner = UiBuilder::AddButton("Banner" + std::to_string(number), content.gameObject(),
                                              std::string("MoreApps/") + kBanners.at(i), {0.5F, 1.0F}, {},
                                              {900.0F, 420.0F});
        // The number is captured by value, since the loop's variable is gone by the time of a
        // click.
        banner.onClick.AddListener([&manager, number] { manager.OpenApp(number); });
        manager.banners.push_back(&banner.gameObject());
    }

    Button& back = UiBuilder::AddButton("buttonBack", canvas, "UI/ButtonBack", {0.0F, 1.0F},
                                        {125.0F, -125.0F}, {170.0F, 170.0F});
    back.onClick.AddListener([&manager] { manager.BackButtonClicked(); });
}
