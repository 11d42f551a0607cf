#include "game/menus/ProgressPageScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ProgressFigures.h"
#include "game/menus/ProgressPageManager.h"
#include "game/ui/UiBuilder.h"

#include <array>
#include <string>

namespace {
constexpr Vector2 kCentre = UiBuilder::kCentre;
// The canvas is at least 1080 x 1920 units at every screen shape: the card fits in that.
// Positions below are from the card's centre; the card's art (tools/artgen/parents.py) has its
// dividing line and the chart's well where these rows leave room for them.
constexpr Vector2 kCardSize{1000.0F, 1640.0F};
constexpr float kCardY = -110.0F;
// What is written stays this far inside the card's edge, clear of its outline.
constexpr float kContentLeft = -430.0F;
constexpr float kContentRight = 430.0F;
// Two boxes side by side keep this gap, so that a long translation shrunk to its box never
// runs into its neighbour's text.
constexpr float kColumnGap = 40.0F;
constexpr float kHeadingHeight = 90.0F;

// The pictures of both lists stand in one column, their texts in another.
constexpr float kIconX = -390.0F;
constexpr float kTextLeft = -330.0F;

// A heading over rows, each a picture with its name above its figures, as the worlds' and the
// minigames' lists are laid out: a long name in any language has the row's whole width and
// never runs into the figures.
struct ListLayout {
    float headingY;
    // The first row's centre, and the step down to the next.
    float top;
    float step;
    float iconSize;
    // Each line's font size, box height and offset up from the row's centre.
    int nameSize;
    float nameHeight;
    float nameY;
    int figuresSize;
    float figuresHeight;
    float figuresY;
};
constexpr ListLayout kWorldList{740.0F, 640.0F, 106.0F, 96.0F, 48, 52.0F, 26.0F, 40, 48.0F, -24.0F};
constexpr ListLayout kMinigameList{296.0F, 206.0F, 86.0F, 78.0F, 38, 46.0F, 23.0F, 32, 40.0F, -20.0F};

constexpr float kDaysHeadingY = -332.0F;
constexpr float kDaysHeadingWidth = 450.0F;
constexpr float kChartBaseline = -622.0F;
constexpr float kChartSlot = 56.0F;
constexpr float kBarWidth = 38.0F;
constexpr float kDayLabelY = -656.0F;
constexpr float kOutline = 5.0F;

constexpr float kClearY = -740.0F;
constexpr float kClearButtonSize = 84.0F;
constexpr Color kBar = Color::FromBytes(255, 159, 67);
constexpr Color kToday = Color::FromBytes(120, 190, 70);

// The centre and width of a box from its left edge to its right edge.
constexpr Vector2 Span(float left, float right) { return {(left + right) * 0.5F, right - left}; }

struct World {
    const char* name;
    const char* label;
    const char* icon;
};
constexpr std::array<World, ProgressPageManager::kWorldCount> kWorlds = {{
    {"worldClassic", N_("Classic"), "Parents/WorldClassic"},
    {"worldEnemies", N_("Enemies"), "Parents/WorldEnemies"},
    {"worldTraps", N_("Traps"), "Parents/WorldTraps"},
}};
constexpr std::array<const char*, PlayStats::kMinigameCount> kMinigameIcons = {
    "Minigames/ButtonRacing", "Minigames/ButtonMagician",  "Minigames/ButtonPlanets",
    "Minigames/ButtonJump",   "Minigames/ButtonTicTacToe", "Minigames/ButtonAirHockey"};
constexpr std::array<const char*, PlayStats::kMinigameCount> kMinigameNames = {
    "minigameRacing", "minigameMagician",  "minigamePlanets",
    "minigameJump",   "minigameTicTacToe", "minigameAirHockey"};

Text& AddLeftLabel(const std::string& name, GameObject& parent, const std::string& text, int fontSize,
                   float left, float right, float y, float height) {
    const Vector2 span = Span(left, right);
    Text& label =
        UiBuilder::AddLabel(name, parent, text, fontSize, UiBuilder::kInk, {span.x, y}, {span.y, height});
    label.alignment = eTextAnchor::MIDDLE_LEFT;
    return label;
}

struct ListRow {
    std::string name;
    std::string label;
    const char* icon;
};

// The list's rows under its heading; each row's figures text goes to the same place in
// `figures`, for the manager to fill.
template <std::size_t N>
void AddList(GameObject& card, const ListLayout& layout, const char* headingName, const std::string& heading,
             const std::array<ListRow, N>& rows, std::array<Text*, N>& figures) {
    AddLeftLabel(headingName, card, heading, 64, kContentLeft, kContentRight, layout.headingY,
                 kHeadingHeight);
    for (std::size_t i = 0; i < N; ++i) {
        const ListRow& row = rows[i];
        const float y = layout.top - layout.step * static_cast<float>(i);
        UiBuilder::AddPicture(row.name + "Icon", card, row.icon, kCentre, {kIconX, y},
                              {layout.iconSize, layout.iconSize});
        AddLeftLabel(row.name + "Name", card, row.label, layout.nameSize, kTextLeft, kContentRight,
                     y + layout.nameY, layout.nameHeight);
        figures[i] = &AddLeftLabel(row.name, card, "", layout.figuresSize, kTextLeft, kContentRight,
                                   y + layout.figuresY, layout.figuresHeight);
    }
}

void AddWorlds(GameObject& card, ProgressPageManager& manager) {
    std::array<ListRow, kWorlds.size()> rows{};
    for (std::size_t i = 0; i < kWorlds.size(); ++i)
        rows[i] = {kWorlds[i].name, _(kWorlds[i].label), kWorlds[i].icon};
    AddList(card, kWorldList, "headingMazes", _("Mazes"), rows, manager.worldTexts);
}

void AddMinigames(GameObject& card, ProgressPageManager& manager) {
    std::array<ListRow, PlayStats::kMinigameCount> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = {kMinigameNames[i], ProgressFigures::MinigameName(static_cast<PlayStats::eMinigame>(i)),
                   kMinigameIcons[i]};
    }
    AddList(card, kMinigameList, "headingMinigames", _("Minigames"), rows, manager.minigameTexts);
}

void AddChart(GameObject& card, ProgressPageManager& manager) {
    constexpr float kHeadingRight = kContentLeft + kDaysHeadingWidth;
    AddLeftLabel("headingDays", card, _("Last 14 days"), 64, kContentLeft, kHeadingRight, kDaysHeadingY,
                 kHeadingHeight);
    const Vector2 todaySpan = Span(kHeadingRight + kColumnGap, kContentRight);
    Text& today = UiBuilder::AddLabel("todayTotal", card, "", 48, UiBuilder::kInk,
                                      {todaySpan.x, kDaysHeadingY}, {todaySpan.y, kHeadingHeight});
    today.alignment = eTextAnchor::MIDDLE_RIGHT;
    manager.todayText = &today;
    const float first = -kChartSlot * (static_cast<float>(PlayStats::kDaysKept) - 1.0F) * 0.5F;
    UiBuilder::AddPanel("chartBaseline", card, kCentre, {0.0F, kChartBaseline - 4.0F},
                        {kChartSlot * static_cast<float>(PlayStats::kDaysKept) + 20.0F, 8.0F})
        .gameObject()
        .AddComponent<Image>()
        .color = UiBuilder::kInk;
    for (std::size_t i = 0; i < PlayStats::kDaysKept; ++i) {
        const float x = first + kChartSlot * static_cast<float>(i);
        const std::string index = std::to_string(i);
        RectTransform& bar = UiBuilder::AddPanel("dayBar" + index, card, kCentre, {}, {kBarWidth, 0.0F});
        bar.pivot = {0.5F, 0.0F};
        bar.SetAnchoredPosition({x, kChartBaseline});
        // The bar is the outline; its fill sits inside, as the game's pictures are drawn.
        Image& outline = bar.gameObject().AddComponent<Image>();
        outline.color = UiBuilder::kInk;
        outline.raycastTarget = false;
        RectTransform& inside = UiBuilder::AddFullScreen("dayBarFill" + index, bar.gameObject());
        inside.sizeDelta = {-2.0F * kOutline, -2.0F * kOutline};
        Image& fill = inside.gameObject().AddComponent<Image>();
        fill.color = i + 1 == PlayStats::kDaysKept ? kToday : kBar;
        fill.raycastTarget = false;
        manager.dayBars[i] = &outline;
        manager.dayLabels[i] = &UiBuilder::AddLabel("dayLabel" + index, card, "", 30, UiBuilder::kInk,
                                                    {x, kDayLabelY}, {kBarWidth, 40.0F});
    }
}

GameObject& AddClearConfirm(GameObject& canvas, ProgressPageManager& manager) {
    Image& cover = UiBuilder::AddCover("clearConfirm", &canvas, UiBuilder::kDim);
    Image& panel = UiBuilder::AddPicture("clearCard", cover.gameObject(), "Parents/ProgressQuestion", kCentre,
                                         {}, {900.0F, 800.0F});
    UiBuilder::AddLabel("clearQuestion", panel.gameObject(), _("Clear all progress?"), 68, UiBuilder::kInk,
                        {0.0F, 275.0F}, {780.0F, 110.0F});
    Text& detail = UiBuilder::AddLabel("clearDetail", panel.gameObject(),
                                       _("Every level, star and figure on this page goes back to none. "
                                         "The settings stay."),
                                       44, UiBuilder::kInk, {0.0F, 80.0F}, {760.0F, 200.0F});
    detail.alignment = eTextAnchor::MIDDLE_CENTER;
    Button& clear = UiBuilder::AddButton("buttonClearConfirm", panel.gameObject(), "UI/ButtonReplay", kCentre,
                                         {-200.0F, -140.0F}, {180.0F, 180.0F});
    clear.onClick.AddListener([&manager] { manager.ConfirmClear(); });
    UiBuilder::AddLabel("clearConfirmLabel", panel.gameObject(), _("Clear"), 52, UiBuilder::kInk,
                        {-200.0F, -290.0F}, {300.0F, 80.0F});
    Button& keep = UiBuilder::AddButton("buttonClearCancel", panel.gameObject(), "UI/ButtonClose", kCentre,
                                        {200.0F, -140.0F}, {180.0F, 180.0F});
    keep.onClick.AddListener([&manager] { manager.CancelClear(); });
    UiBuilder::AddLabel("clearCancelLabel", panel.gameObject(), _("Keep"), 52, UiBuilder::kInk,
                        {200.0F, -290.0F}, {300.0F, 80.0F});
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}
}  // namespace

void ProgressPageScene::Build() {
    UiBuilder::AddCamera(Color::FromBytes(255, 236, 200));
    GameObject& canvas = UiBuilder::AddCanvas();
    UiBuilder::AddFullScreen("background", canvas).gameObject().AddComponent<Image>().sprite =
        "Parents/Background";
    UiBuilder::AddLabel("title", canvas, _("Progress"), 110, UiBuilder::kInk, {60.0F, 835.0F},
                        {760.0F, 150.0F});

    auto& manager = GameObject::Create("ProgressPageManager").AddComponent<ProgressPageManager>();
    Image& card = UiBuilder::AddPicture("progressCard", canvas, "Parents/ProgressCard", kCentre,
                                        {0.0F, kCardY}, kCardSize);
    Button& back = UiBuilder::AddButton("buttonBack", canvas, "UI/ButtonBack", {0.0F, 1.0F},
                                        {125.0F, -125.0F}, {170.0F, 170.0F});
    back.onClick.AddListener([&manager] { manager.BackButtonClicked(); });

    AddWorlds(card.gameObject(), manager);
    AddMinigames(card.gameObject(), manager);
    AddChart(card.gameObject(), manager);
    Button& clear = UiBuilder::AddButton("buttonClearProgress", card.gameObject(), "UI/ButtonReplay", kCentre,
                                         {kIconX, kClearY}, {kClearButtonSize, kClearButtonSize});
    clear.onClick.AddListener([&manager] { manager.ClearProgressClicked(); });
    AddLeftLabel("clearProgressLabel", card.gameObject(), _("Clear progress…"), 48, kTextLeft, kContentRight,
                 kClearY, 80.0F);
    manager.clearConfirm = &AddClearConfirm(canvas, manager);
}
