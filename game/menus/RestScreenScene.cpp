/*
 * Builds the rest screen in code: the night sky with moon and stars, the sleeping pig, the sleep
 * marks, the grown-up's button, the hidden choice and the parental gate. The buttons hold no logic
 * of their own; their listeners call the RestScreenManager, which they capture by reference. It is
 * therefore created before them and has to live as long as they can be clicked. Build also hands
 * the manager the pointers and the path values that its motion and its panels work with.
 */
#include "game/menus/RestScreenScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ParentalGatePanel.h"
#include "game/menus/RestScreenManager.h"
#include "game/services/stats/PlayTimeLimit.h"
#include "game/ui/UiBuilder.h"

#include <array>
#include <string>

namespace {
constexpr Vector2 kCentre = UiBuilder::kCentre;

// The position is an offset from the anchor, a point given in fractions of the canvas with y
// growing upwards. The first star, {140, -230} from {0, 1}, lies 140 units right of the left edge
// and 230 below the top. One size serves for width and height.
struct Star {
    Vector2 anchor;
    Vector2 position;
    float size;
};
// Spread over the sky from the top edge down, so that a taller screen shows more night
// under them rather than stretched stars.
constexpr std::array<Star, 6> kStars = {{
    {{0.0F, 1.0F}, {140.0F, -230.0F}, 96.0F},
    {{0.0F, 1.0F}, {330.0F, -420.0F}, 58.0F},
    {{0.5F, 1.0F}, {-60.0F, -170.0F}, 70.0F},
    {{0.0F, 1.0F}, {110.0F, -700.0F}, 64.0F},
    {{1.0F, 1.0F}, {-110.0F, -620.0F}, 74.0F},
    {{1.0F, 1.0F}, {-440.0F, -120.0F}, 54.0F},
}};
// Returns the cover, not the card: everything else hangs beneath it, so switching that one object
// shows or hides the whole choice.
GameObject& AddChoice(GameObject& canvas, RestScreenManager& manager) {
    Image& cover = UiBuilder::AddCover("choicePanel", &canvas, UiBuilder::kDim);
    Image& card = UiBuilder::AddPicture("choiceCard", cover.gameObject(), "Rest/ChoiceCard", kCentre, {},
                                        {940.0F, 960.0F});
    GameObject& panel = card.gameObject();
    UiBuilder::AddLabel("choiceTitle", panel, _("Time to rest"), 80, UiBuilder::kInk, {-60.0F, 350.0F},
                        {620.0F, 130.0F});
    Button& close = UiBuilder::AddButton("buttonCloseChoice", panel, "UI/ButtonClose", kCentre,
                                         {370.0F, 360.0F}, {130.0F, 130.0F});
    close.onClick.AddListener([&manager] { manager.CloseChoice(); });
    Text& detail =
        UiBuilder::AddLabel("choiceDetail", panel, _("Today's play time is used up. The child may play on:"),
                            46, UiBuilder::kInk, {0.0F, 180.0F}, {800.0F, 180.0F});
    detail.alignment = eTextAnchor::MIDDLE_CENTER;
    // The two answers form columns at x -210 and 210, each with its label 180 units below the
    // button's position (-45 and -225).
    Button& more = UiBuilder::AddButton("buttonMoreTime", panel, "Rest/IconMoreTime", kCentre,
                                        {-210.0F, -45.0F}, {230.0F, 230.0F});
    more.onClick.AddListener([&manager] { manager.MoreTimeClicked(); });
    // The number is passed twice: first to pick the singular or plural wording, then to fill {0}.
    // With 15 the English text reads "15 more minutes", and it follows the constant if that
    // changes.
    UiBuilder::AddLabel("moreTimeLabel", panel,
                        Translation::Format(P_("{0} more minute", "{0} more minutes",
                                               static_cast<unsigned long>(PlayTimeLimit::kMoreMinutes)),
                                            PlayTimeLimit::kMoreMinutes),
                        48, UiBuilder::kInk, {-210.0F, -225.0F}, {400.0F, 120.0F});
    Button& today = UiBuilder::AddButton("buttonForToday", panel, "Rest/IconToday", kCentre, {210.0F, -45.0F},
                                         {230.0F, 230.0F});
    today.onClick.AddListener([&manager] { manager.ForTodayClicked(); });
    UiBuilder::AddLabel("forTodayLabel", panel, _("For today"), 48, UiBuilder::kInk, {210.0F, -225.0F},
                        {400.0F, 120.0F});
    // Only this answer gets a second, smaller line, 75 units below its label, to say how long it
    // holds.
    UiBuilder::AddLabel("forTodayDetail", panel, _("No limit until tomorrow"), 36, UiBuilder::kInk,
                        {210.0F, -300.0F}, {400.0F, 80.0F});
    // Hidden once it is complete; the manager switches it on in the gate's callback.
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}
}  // namespace

void RestScreenScene::Build() {
    UiBuilder::AddCamera(Color::FromBytes(29, 35, 82));
    GameObject& canvas = UiBuilder::AddCanvas();
    UiBuilder::AddFullScreen("background", canvas).gameObject().AddComponent<Image>().sprite =
        "Rest/Background";
    UiBuilder::AddPicture("moon", canvas, "Rest/Moon", {1.0F, 1.0F}, {-250.0F, -300.0F}, {380.0F, 380.0F});
    for (std::size_t i = 0; i < kStars.size(); ++i) {
        const Star& star = kStars[i];
        UiBuilder::AddPicture("star" + std::to_string(i), canvas, "Rest/Star", star.anchor, star.position,
                              {star.size, star.size});
    }

    auto& manager = GameObject::Create("RestScreenManager").AddComponent<RestScreenManager>();
    UiBuilder::AddPicture("sleepingPig", canvas, "Rest/SleepingPig", kCentre, {0.0F, -170.0F},
                          {960.0F, 720.0F});
    // From above the pig's head up into the sky.
    manager.markFrom = {-60.0F, 60.0F};
    manager.markTo = {150.0F, 420.0F};
    // Size grows along with the way: halfway up, a mark stands at {45, 240} and measures 94 units.
    manager.markSmall = 56.0F;
    manager.markLarge = 132.0F;
    for (std::size_t i = 0; i < RestScreenManager::kSleepMarks; ++i) {
        // Position and size stay zero here, since PlaceSleepMarks sets both from the path values
        // above. The index decides how far ahead in the cycle a mark runs, so the order in the
        // array matters.
        manager.sleepMarks[i] = &UiBuilder::AddPicture("sleepMark" + std::to_string(i), canvas,
                                                       "Rest/SleepMark", kCentre, {}, {});
    }
    // Small and in a corner: for the grown-up, who knows to look for it.
    Button& grownUp = UiBuilder::AddButton("buttonGrownUp", canvas, "Rest/ButtonGrownUp", {1.0F, 0.0F},
                                           {-130.0F, 130.0F}, {150.0F, 150.0F});
    grownUp.onClick.AddListener([&manager] { manager.GrownUpClicked(); });
    // The manager keeps plain pointers to the choice and the gate and does not own them; both are
    // built on this screen's canvas.
    manager.choicePanel = &AddChoice(canvas, manager);
    manager.parentalGate = &ParentalGatePanel::Build(canvas);
}
