/*
 * Builds a scrolling card of settings rows and keeps each row's controls in step with the setting
 * behind it. A row is given functions that read and write its setting, so the panel holds no copy
 * of the value: a tap goes through Flip, Move or Step to the setter, and ShowStates then reads
 * everything back and redraws it. NextRow places each row under the last, so the order of the Add
 * calls is the order on screen. Choosing a language reloads the scene, and a class-wide scroll
 * position tells the next Build to start open at the same place.
 */
#include "game/menus/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Translation.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/services/GameSettings.h"
#include "game/services/SoundManager.h"
#include "game/services/stats/PlayTimeLimit.h"
#include "game/ui/UiBuilder.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {
// The canvas is at least 1920 units tall at every screen shape, so the card always fits;
// rows past the view's height scroll.
constexpr Vector2 kPanelSize{960.0F, 1560.0F};
// With the usual rows the peek works out like this: the margin of 30, two slider rows of 290 and
// three switch rows of 180 reach 1150, so 90 units of the following row show in a view 1240 tall.
// Changing a row height or the view's height changes that remainder.
constexpr Vector2 kViewSize{860.0F, 1240.0F};
constexpr float kViewY = -100.0F;
// The rows are a little shorter than the view divides into, so that a row past the last one
// shown peeks in under it: the list shows that it scrolls.
constexpr float kSwitchRowHeight = 180.0F;
constexpr float kSliderRowHeight = 290.0F;
// Room above the first row and under the last, so that neither sits on the view's edge.
constexpr float kListMargin = 30.0F;
// Label and switch share a row 860 wide. The label spans -410 to 110 and a switch 270 wide at this
// x spans 125 to 395, so widening either by much makes them overlap.
constexpr float kControlX = 260.0F;
constexpr float kLabelX = -150.0F;
constexpr Vector2 kLabelSize{520.0F, 150.0F};
constexpr float kTrackWidth = 520.0F;

void SetSprite(Image& image, const char* sprite) {
    // Only a real change, so that a still panel leaves the frame alone.
    if (image.sprite != sprite) image.sprite = sprite;
}
}  // namespace

// Class-wide because the panel that sets it is gone once the scene has loaded again; only the next
// Build reads it.
ClassWide<std::optional<float>> SettingsPanel::reopenScrolledTo;

// The rows are added before the panel is shown or hidden at the end, and each state-bearing row
// calls its getter while it is being added. The settings and the play-time limit must therefore be
// readable before this is called.
SettingsPanel& SettingsPanel::Build(GameObject& canvas) {
    Image& cover = UiBuilder::AddCover("settingsPanel", &canvas, UiBuilder::kDim);
    auto& settings = cover.gameObject().AddComponent<SettingsPanel>();
    Image& panel = UiBuilder::AddPicture("settingsCard", cover.gameObject(), "Parents/SettingsPanel",
                                         UiBuilder::kCentre, {}, kPanelSize);
    UiBuilder::AddLabel("settingsTitle", panel.gameObject(), _("Settings"), 96, UiBuilder::kInk,
                        {-40.0F, 675.0F}, {600.0F, 150.0F});
    Button& close = UiBuilder::AddButton("buttonCloseSettings", panel.gameObject(), "UI/ButtonClose",
                                         UiBuilder::kCentre, {400.0F, 690.0F}, {150.0F, 150.0F});
    close.onClick.AddListener([&settings] { settings.Close(); });

    RectTransform& view = UiBuilder::AddPanel("settingsView", panel.gameObject(), UiBuilder::kCentre,
                                              {0.0F, kViewY}, kViewSize);
    view.gameObject().AddComponent<Image>().color = Color::Clear();
    view.gameObject().AddComponent<RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    settings.scroll = &scroll;
    RectTransform& list = UiBuilder::AddPanel("settingsList", view.gameObject(), {0.5F, 1.0F}, {}, kViewSize);
    // With both anchor and pivot at the top centre, the list grows downwards only when NextRow
    // makes it taller, and the rows already placed stay where they are.
    list.pivot = {0.5F, 1.0F};
    list.SetAnchoredPosition({});
    scroll.content = &list;
    settings.list = &list;
    // Must be set before the first row is added: NextRow takes it as the distance from the list's
    // top to the next row.
    settings.listHeight = kListMargin;

    settings.AddSliderRow("buttonMusic", _("Music"), &GameSettings::MusicVolume,
                          &GameSettings::SetMusicVolume, GameSettings::kVolumeStep, &GameSettings::MusicOn,
                          &GameSettings::SetMusicOn);
    settings.AddSliderRow("buttonEffects", _("Sound effects"), &GameSettings::EffectsVolume,
                          &GameSettings::SetEffectsVolume, GameSettings::kVolumeStep,
                          &GameSettings::EffectsOn, &GameSettings::SetEffectsOn);
    // Where the game cannot quit (a browser's tab), there is nothing to ask about.
    if (Platform::CanQuit()) {
        settings.AddSwitchRow("buttonAskBeforeQuit", _("Ask before quitting"), &GameSettings::AskBeforeQuit,
                              &GameSettings::SetAskBeforeQuit);
    }
    settings.AddSwitchRow("buttonCalmMotion", _("Calm motion"), &GameSettings::CalmMotion,
                          &GameSettings::SetCalmMotion);
    // A kiosk is always full screen: its switch would do nothing.
    if (!LaunchOptions::Current().kiosk) {
        settings.AddSwitchRow("buttonFullscreen", _("Full screen"), &GameSettings::FullscreenOn,
                              &GameSettings::SetFullscreenOn);
    }
    // A kiosk offers the child no way out; behind the gate, a grown-up has this one.
    if (LaunchOptions::Current().kiosk) {
        settings.AddActionRow("buttonQuitGame", _("Quit the game"), "UI/ButtonBack",
                              [] { Platform::Quit(); });
    }
    // The daily play-time limit: off, or minutes a day.
    settings.AddChoiceRow(
        "buttonPlayLimit", _("Play time a day"), static_cast<int>(PlayTimeLimit::kChoices.size()),
        [](int index) {
            const int minutes = PlayTimeLimit::kChoices[static_cast<std::size_t>(index)];
            return minutes == 0 ? std::string(_("Off")) : Translation::Format(_("{0} min"), minutes);
        },
        [] {
            // A limit that is not among the choices gives the position past the last one.
            // ShowStates and Step clamp the index before using it, so the last choice is shown and
            // kChoices is not read out of range.
            const auto found = std::find(PlayTimeLimit::kChoices.begin(), PlayTimeLimit::kChoices.end(),
                                         PlayTimeLimit::Minutes());
            return static_cast<int>(found - PlayTimeLimit::kChoices.begin());
        },
        [](int index) {
            PlayTimeLimit::SetMinutes(PlayTimeLimit::kChoices[static_cast<std::size_t>(index)]);
        });
    // Each language by its own name, so that a parent finds theirs whatever the texts show.
    settings.AddHeadingRow("languageHeading", _("Language"));
    for (const Translation::Language& language : Translation::Languages()) {
        // An own copy of the code, which both functions below capture by value, because they are
        // called long after this loop has ended.
        const std::string code(language.code);
        settings.AddSwitchRow(
            "buttonLanguage_" + code, std::string(language.ownName),
            [code] { return Translation::Chosen() == code; },
            [&settings, code](bool /*on*/) { settings.ChooseLanguage(code); });
    }
    // Read only after all rows are added, since a normalised scroll position means a share of the
    // list's full height.
    const std::optional<float> reopen = reopenScrolledTo.Get();
    cover.gameObject().SetActive(reopen.has_value());
    if (reopen) {
        // Used once: without this, every later build of the panel would open it too.
        reopenScrolledTo = std::nullopt;
        scroll.SetVerticalNormalizedPosition(*reopen);
    }
    return settings;
}

// Saves the language, notes the scroll position and reloads the active scene, in that order,
// because the next Build reads both the language and the position. Choosing the current language
// does nothing, which spares a needless reload.
void SettingsPanel::ChooseLanguage(const std::string& code) {
    if (code == Translation::Chosen()) return;
    GameSettings::SetLanguage(code);
    SoundManager::Get().PlayButtonSound();
    // Every text of the page was made in the language before: the page is made again, with
    // the settings open at the same place.
    reopenScrolledTo = scroll != nullptr ? scroll->verticalNormalizedPosition() : 1.0F;
    SceneManager::LoadScene(SceneManager::ActiveSceneName());
}

// Rows hang from the list's top, so y runs negative and names the row's middle. The first row, 290
// tall after the margin of 30, sits at -30 - 145 = -175 and leaves listHeight at 320; the second
// then sits at -320 - 145 = -465. The list is never made shorter than the view.
RectTransform& SettingsPanel::NextRow(const std::string& name, float height) {
    RectTransform& row = UiBuilder::AddPanel(name + "Row", list->gameObject(), {0.5F, 1.0F},
                                             {0.0F, -listHeight - height * 0.5F}, {kViewSize.x, height});
    listHeight += height;
    // The list scrolls as far as the rows go and no further.
    list->sizeDelta.y = std::max(kViewSize.y, listHeight + kListMargin);
    return row;
}

Text& SettingsPanel::AddRowLabel(const std::string& name, GameObject& row, const std::string& label,
                                 float y) {
    Text& text =
        UiBuilder::AddLabel(name + "Label", row, label, 60, UiBuilder::kInk, {kLabelX, y}, kLabelSize);
    text.alignment = eTextAnchor::MIDDLE_LEFT;
    return text;
}

// Makes the row, stores its entry and shows its state straight away, so isOn must be callable
// already. The picture given to the button is only a start; ShowStates replaces it when the
// setting is on.
Button& SettingsPanel::AddSwitchRow(const std::string& name, const std::string& label,
                                    std::function<bool()> isOn, std::function<void(bool)> set) {
    GameObject& row = NextRow(name, kSwitchRowHeight).gameObject();
    AddRowLabel(name, row, label, 0.0F);
    Button& button = UiBuilder::AddButton(name, row, "Parents/ToggleOff", UiBuilder::kCentre,
                                          {kControlX, 0.0F}, {270.0F, 144.0F});
    // The click handler keeps a reference to this entry. Adding at the end of a deque leaves
    // references to its elements valid, but inserting in the middle or erasing would break the
    // handlers of rows already made.
    Switch& entry = switches.emplace_back(Switch{&button, std::move(isOn), std::move(set)});
    button.onClick.AddListener([this, &entry] { Flip(entry); });
    ShowStates();
    return button;
}

// Two lines in one row: label and optional switch above, step buttons around the bar below. The
// step buttons lie at 355 to either side, 130 wide, so their inner edges at 290 clear the track,
// which ends at 260.
SettingsPanel::Slider& SettingsPanel::AddSliderRow(const std::string& name, const std::string& label,
                                                   std::function<int()> value, std::function<void(int)> set,
                                                   int step, std::function<bool()> isOn,
                                                   std::function<void(bool)> setOn) {
    GameObject& row = NextRow(name, kSliderRowHeight).gameObject();
    constexpr float kTop = 68.0F;
    constexpr float kBottom = -68.0F;
    AddRowLabel(name, row, label, kTop);
    // Only with both functions is there a switch. It is an ordinary entry in switches, apart from
    // the slider, so Flip changes on and off and leaves the level as it was.
    if (isOn && setOn) {
        Button& button = UiBuilder::AddButton(name, row, "Parents/ToggleOff", UiBuilder::kCentre,
                                              {kControlX, kTop}, {270.0F, 144.0F});
        Switch& silence = switches.emplace_back(Switch{&button, std::move(isOn), std::move(setOn)});
        button.onClick.AddListener([this, &silence] { Flip(silence); });
    }
    Button& lower = UiBuilder::AddButton(name + "Down", row, "Parents/StepDown", UiBuilder::kCentre,
                                         {-355.0F, kBottom}, {130.0F, 130.0F});
    UiBuilder::AddPicture(name + "Track", row, "Parents/SliderTrack", UiBuilder::kCentre, {0.0F, kBottom},
                          {kTrackWidth, 90.0F});
    Image& fill = UiBuilder::AddPicture(name + "Fill", row, "Parents/SliderFill", UiBuilder::kCentre,
                                        {0.0F, kBottom}, {kTrackWidth, 90.0F});
    Text& percent = UiBuilder::AddLabel(name + "Percent", row, "", 52, UiBuilder::kInk,
                                        {0.0F, kBottom - 4.0F}, {kTrackWidth, 90.0F});
    // A filled image shows only the share given by fillAmount, so the bar follows the value
    // without being resized.
    fill.type = eImageType::FILLED;
    fill.fillMethod = eFillMethod::HORIZONTAL;
    Button& higher = UiBuilder::AddButton(name + "Up", row, "Parents/StepUp", UiBuilder::kCentre,
                                          {355.0F, kBottom}, {130.0F, 130.0F});
    Slider& entry =
        sliders.emplace_back(Slider{&lower, &higher, &fill, &percent, std::move(value), std::move(set)});
    lower.onClick.AddListener([this, &entry, step] { Move(entry, -step); });
    higher.onClick.AddListener([this, &entry, step] { Move(entry, step); });
    ShowStates();
    return entry;
}

// The count must be at least 1, because ShowStates and Step clamp to the range 0 to count - 1. The
// entry keeps an index only through its functions; textOf is asked for the words each time the row
// is shown.
SettingsPanel::Choice& SettingsPanel::AddChoiceRow(const std::string& name, const std::string& label,
                                                   int count, std::function<std::string(int)> textOf,
                                                   std::function<int()> index, std::function<void(int)> set) {
    GameObject& row = NextRow(name, kSliderRowHeight).gameObject();
    constexpr float kTop = 68.0F;
    constexpr float kBottom = -68.0F;
    AddRowLabel(name, row, label, kTop);
    Button& lower = UiBuilder::AddButton(name + "Down", row, "Parents/StepDown", UiBuilder::kCentre,
                                         {-355.0F, kBottom}, {130.0F, 130.0F});
    UiBuilder::AddPicture(name + "Track", row, "Parents/SliderTrack", UiBuilder::kCentre, {0.0F, kBottom},
                          {kTrackWidth, 90.0F});
    Text& shown = UiBuilder::AddLabel(name + "Value", row, "", 52, UiBuilder::kInk, {0.0F, kBottom - 4.0F},
                                      {kTrackWidth - 40.0F, 90.0F});
    Button& higher = UiBuilder::AddButton(name + "Up", row, "Parents/StepUp", UiBuilder::kCentre,
                                          {355.0F, kBottom}, {130.0F, 130.0F});
    Choice& entry = choices.emplace_back(
        Choice{&lower, &higher, &shown, count, std::move(textOf), std::move(index), std::move(set)});
    lower.onClick.AddListener([this, &entry] { Step(entry, -1); });
    higher.onClick.AddListener([this, &entry] { Step(entry, 1); });
    ShowStates();
    return entry;
}

void SettingsPanel::AddHeadingRow(const std::string& name, const std::string& label) {
    GameObject& row = NextRow(name, kSwitchRowHeight).gameObject();
    AddRowLabel(name, row, label, 0.0F).fontSize = 72;
}

// Keeps no entry, as there is no state to show: the action goes straight to the button and plays
// no sound of its own here.
Button& SettingsPanel::AddActionRow(const std::string& name, const std::string& label,
                                    const std::string& sprite, std::function<void()> action) {
    GameObject& row = NextRow(name, kSwitchRowHeight).gameObject();
    AddRowLabel(name, row, label, 0.0F);
    Button& button =
        UiBuilder::AddButton(name, row, sprite, UiBuilder::kCentre, {kControlX, 0.0F}, {160.0F, 160.0F});
    button.onClick.AddListener(std::move(action));
    return button;
}

void SettingsPanel::Open() { gameObject().SetActive(true); }

void SettingsPanel::Close() {
    SoundManager::Get().PlayButtonSound();
    gameObject().SetActive(false);
}

bool SettingsPanel::IsOpen() const { return gameObject().activeSelf(); }

void SettingsPanel::Flip(Switch& flipped) {
    // Asks for the state at the moment of the tap and not from the picture, so a change made
    // elsewhere is turned round correctly.
    flipped.set(!flipped.isOn());
    // Heard only when effects are on, so turning them off is silent and on again is heard.
    SoundManager::Get().PlayButtonSound();
    ShowStates();
}

void SettingsPanel::Move(Slider& moved, int by) {
    // The clamp lets a step that does not divide evenly still reach the ends: 95 moved by 10 gives
    // 100, and 5 moved by -10 gives 0.
    moved.set(std::clamp(moved.value() + by, 0, 100));
    // At the new effects volume, so that the grown-up hears what was chosen.
    SoundManager::Get().PlayButtonSound();
    ShowStates();
}

void SettingsPanel::Step(Choice& stepped, int by) {
    // Stops at the first and last choice instead of wrapping round.
    stepped.set(std::clamp(stepped.index() + by, 0, stepped.count - 1));
    SoundManager::Get().PlayButtonSound();
    ShowStates();
}

// Brings the rows up to date as the panel appears, without waiting for the first Update.
void SettingsPanel::OnEnable() { ShowStates(); }

void SettingsPanel::Update() { ShowStates(); }

// Called after every change and on each Update, so it writes a picture, fill or text only when it
// differs from what is shown. Getters passed to the rows run just as often and should be cheap and
// free of side effects.
void SettingsPanel::ShowStates() {
    for (const Switch& entry : switches) {
        if (auto* picture = entry.button->gameObject().GetComponent<Image>())
            SetSprite(*picture, entry.isOn() ? "Parents/ToggleOn" : "Parents/ToggleOff");
    }
    for (const Slider& entry : sliders) {
        // Clamped for display only; a stored value outside 0 to 100 is left as it is until the
        // slider is moved.
        const int value = std::clamp(entry.value(), 0, 100);
        const float amount = static_cast<float>(value) / 100.0F;
        if (entry.fill->fillAmount != amount) entry.fill->fillAmount = amount;
        // Translators: a volume in percent; Turkish, for one, writes the sign first.
        std::string shown = Translation::Format(_("{0} %"), value);
        if (entry.percent->text != shown) entry.percent->text = std::move(shown);
        // A step button goes dead at its end of the range, so at 0 only the upper one responds and
        // at 100 only the lower one.
        entry.lower->interactable = value > 0;
        entry.higher->interactable = value < 100;
    }
    for (const Choice& entry : choices) {
        const int index = std::clamp(entry.index(), 0, entry.count - 1);
        std::string shown = entry.textOf(index);
        if (entry.shown->text != shown) entry.shown->text = std::move(shown);
        entry.lower->interactable = index > 0;
        entry.higher->interactable = index < entry.count - 1;
    }
}
