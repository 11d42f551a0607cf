#include "game/menus/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/GameSettings.h"
#include "game/services/SoundManager.h"
#include "game/ui/UiBuilder.h"

#include <string>

namespace {
constexpr Vector2 kPanelSize{900.0F, 1000.0F};
constexpr float kFirstRowY = 230.0F;
constexpr float kRowStep = 230.0F;

Button& AddSwitchRow(GameObject& panel, const char* name, const char* label, float y) {
    Text& text = UiBuilder::AddLabel(std::string(name) + "Label", panel, label, 64, UiBuilder::kInk,
                                     {-120.0F, y}, {420.0F, 150.0F});
    text.alignment = eTextAnchor::MIDDLE_LEFT;
    return UiBuilder::AddButton(name, panel, "Parents/ToggleOff", UiBuilder::kCentre, {250.0F, y},
                                {300.0F, 160.0F});
}
}  // namespace

SettingsPanel& SettingsPanel::Build(GameObject& canvas) {
    Image& cover = UiBuilder::AddCover("settingsPanel", &canvas, UiBuilder::kDim);
    auto& settings = cover.gameObject().AddComponent<SettingsPanel>();
    Image& panel = UiBuilder::AddPicture("settingsCard", cover.gameObject(), "Parents/SettingsPanel",
                                         UiBuilder::kCentre, {}, kPanelSize);
    UiBuilder::AddLabel("settingsTitle", panel.gameObject(), "Settings", 96, UiBuilder::kInk, {0.0F, 405.0F},
                        {600.0F, 150.0F});
    struct Row {
        const char* name;
        const char* label;
        Switch settingSwitch;
    };
    std::vector<Row> rows = {
        {"buttonMusic", "Music", {nullptr, &GameSettings::MusicOn, &GameSettings::SetMusicOn}},
        {"buttonEffects", "Sound effects", {nullptr, &GameSettings::EffectsOn, &GameSettings::SetEffectsOn}},
    };
    // A kiosk is always full screen: its switch would do nothing.
    if (!LaunchOptions::Current().kiosk) {
        rows.push_back({"buttonFullscreen",
                        "Full screen",
                        {nullptr, &GameSettings::FullscreenOn, &GameSettings::SetFullscreenOn}});
    }
    settings.switches.reserve(rows.size());
    float y = kFirstRowY;
    for (Row& row : rows) {
        row.settingSwitch.button = &AddSwitchRow(panel.gameObject(), row.name, row.label, y);
        Switch& entry = settings.switches.emplace_back(std::move(row.settingSwitch));
        entry.button->onClick.AddListener([&settings, &entry] { settings.Flip(entry); });
        y -= kRowStep;
    }
    Button& close = UiBuilder::AddButton("buttonCloseSettings", panel.gameObject(), "UI/ButtonClose",
                                         UiBuilder::kCentre, {390.0F, 440.0F}, {150.0F, 150.0F});
    close.onClick.AddListener([&settings] { settings.Close(); });
    cover.gameObject().SetActive(false);
    return settings;
}

void SettingsPanel::Open() { gameObject().SetActive(true); }

void SettingsPanel::Close() {
    SoundManager::Get().PlayButtonSound();
    gameObject().SetActive(false);
}

bool SettingsPanel::IsOpen() const { return gameObject().activeSelf(); }

void SettingsPanel::Flip(Switch& flipped) {
    flipped.set(!flipped.isOn());
    // Heard only when effects are on, so turning them off is silent and on again is heard.
    SoundManager::Get().PlayButtonSound();
    ShowStates();
}

void SettingsPanel::OnEnable() { ShowStates(); }

void SettingsPanel::ShowStates() {
    for (const Switch& entry : switches) {
        if (entry.button == nullptr) continue;
        if (auto* picture = entry.button->gameObject().GetComponent<Image>())
            picture->sprite = entry.isOn() ? "Parents/ToggleOn" : "Parents/ToggleOff";
    }
}
