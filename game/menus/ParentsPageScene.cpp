/*
 * Builds the parents page in code: background, title, back button, a column of link rows and three
 * layers that start out of the way: the privacy policy, the settings and the parental gate. The
 * manager component is created before the buttons, because their listeners capture a reference to
 * it. The rows come from one table, and a kiosk skips those that lead out of the game. At the end
 * the manager receives the objects it shows, hides or asks, so taps go from button to manager and
 * from there to these layers.
 */
#include "game/menus/ParentsPageScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Translation.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/ParentalGatePanel.h"
#include "game/menus/ParentsPageManager.h"
#include "game/menus/SettingsPanel.h"
#include "game/ui/UiBuilder.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace {
constexpr Vector2 kCentre{0.5F, 0.5F};
// The height is also the least height of the scrolled text. With the tail of 60, a text 1500 high
// gives a content of 1560 and 380 units to scroll; one of 900 would give 960 and is raised to
// 1180, so there is nothing to scroll.
constexpr Vector2 kPolicyView{820.0F, 1180.0F};
// Room under the last line, so that it never sits on the view's edge.
constexpr float kPolicyTail = 60.0F;
constexpr float kFirstRowY = 540.0F;
// Seven rows run from 540 down to 540 - 6 * 205 = -690. The icons are 190 high, which leaves 15
// between them.
constexpr float kRowStep = 205.0F;

// The label is a child of the button, so its offset counts from the icon's centre: its box runs
// from 120 to 680 right of it, 25 clear of the icon's edge at 95. The label comes in untranslated
// and is translated here.
Button& AddLinkRow(GameObject& canvas, const char* name, const char* icon, const char* label, float y) {
    Button& button = UiBuilder::AddButton(name, canvas, icon, kCentre, {-300.0F, y}, {190.0F, 190.0F});
    Text& text = UiBuilder::AddLabel("label", button.gameObject(), _(label), 76, UiBuilder::kInk,
                                     {400.0F, 0.0F}, {560.0F, 150.0F});
    text.alignment = eTextAnchor::MIDDLE_LEFT;
    return button;
}

// The privacy text is translated line by line: each heading and each paragraph is one message.
std::string TranslatedLines(const std::string& english) {
    std::string translated;
    std::size_t start = 0;
    // The test is <= so that an empty text, or the empty line after a final line break, still gets
    // its turn. "A\n\nB" has size 4: start goes 0, 2, 3 and then 5, which ends the loop after "A",
    // an empty line and "B".
    while (start <= english.size()) {
        std::size_t end = english.find('\n', start);
        if (end == std::string::npos) end = english.size();
        const std::string line = english.substr(start, end - start);
        // An empty line is copied and not looked up; in gettext catalogues the empty message is
        // the key of the header.
        translated += line.empty() ? line : std::string(_(line.c_str()));
        // A break is added only where the source had one, so the last line gains none.
        if (end < english.size()) translated += '\n';
        start = end + 1;
    }
    return translated;
}

// Nests four layers: the dim cover, the panel picture, the view that clips, and the content that
// scrolls inside it. The cover is what gets returned, so switching it on or off takes the whole
// policy with it.
GameObject& AddPrivacyPolicy(GameObject& canvas, ParentsPageManager& manager) {
    RectTransform& cover = UiBuilder::AddFullScreen("privacyPolicyScrollView", canvas);
    cover.gameObject().AddComponent<Image>().color = Color::FromBytes(20, 12, 8, 150);
    Image& panel = UiBuilder::AddPicture("privacyPanel", cover.gameObject(), "Parents/PrivacyPanel", kCentre,
                                         {}, {960.0F, 1400.0F});
    RectTransform& view =
        UiBuilder::AddPanel("privacyView", panel.gameObject(), kCentre, {0.0F, -30.0F}, kPolicyView);
    view.gameObject().AddComponent<Image>().color = Color::Clear();
    view.gameObject().AddComponent<RectMask2D>();
    auto& list = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content =
        UiBuilder::AddPanel("privacyContent", view.gameObject(), {0.5F, 1.0F}, {}, kPolicyView);
    // With the pivot on the top edge, a taller content grows downwards and its first line stays in
    // place.
    content.pivot = {0.5F, 1.0F};
    list.content = &content;
    auto& text = content.gameObject().AddComponent<Text>();
    // If the text can't be loaded the panel is still built, with an empty page of the view's
    // height.
    text.text = TranslatedLines(Resources::LoadText("text/privacy_policy.txt").value_or(""));
    text.fontSize = 44;
    text.color = UiBuilder::kInk;
    text.alignment = eTextAnchor::UPPER_LEFT;
    // The list scrolls as far as the text goes and no further.
    content.sizeDelta.y = std::max(kPolicyView.y, text.PreferredHeight(kPolicyView.x) + kPolicyTail);
    // Anchor and pivot are both at the top, so a zero offset puts the first line at the view's top
    // edge.
    content.SetAnchoredPosition({});

    Button& close = UiBuilder::AddButton("buttonClosePrivacy", panel.gameObject(), "UI/ButtonClose", kCentre,
                                         {410.0F, 630.0F}, {160.0F, 160.0F});
    close.onClick.AddListener([&manager] { manager.TogglePrivacyPolicy(); });
    // TogglePrivacyPolicy flips the current state, so starting hidden makes the first tap show the
    // policy.
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}
}  // namespace

void ParentsPageScene::Build() {
    UiBuilder::AddCamera(Color::FromBytes(255, 236, 200));
    GameObject& canvas = UiBuilder::AddCanvas();
    UiBuilder::AddFullScreen("background", canvas).gameObject().AddComponent<Image>().sprite =
        "Parents/Background";
    UiBuilder::AddLabel("title", canvas, _("For Parents"), 120, UiBuilder::kInk, {60.0F, 760.0F},
                        {760.0F, 170.0F});

    auto& manager = GameObject::Create("ParentsPageManager").AddComponent<ParentsPageManager>();
    Button& back = UiBuilder::AddButton("buttonBack", canvas, "UI/ButtonBack", {0.0F, 1.0F},
                                        {125.0F, -125.0F}, {170.0F, 170.0F});
    back.onClick.AddListener([&manager] { manager.BackButtonClicked(); });

    // A kiosk keeps every link out of the game away; the privacy text and the settings stay.
    const bool linksOut = !LaunchOptions::Current().kiosk;
    struct Row {
        const char* name;
        const char* icon;
        const char* label;
        std::function<void()> action;
        bool shown;
    };
    // The order here is the order on the screen. N_ only marks a label for translation; AddLinkRow
    // looks it up.
    const std::array<Row, 7> rows = {{
        {"buttonRate", "Parents/IconRate", N_("Rate the game"), [&manager] { manager.RateApp(); }, linksOut},
        {"buttonOtherApps", "Parents/IconOtherApps", N_("Our other apps"),
         [&manager] { manager.ViewOtherApps(); }, linksOut},
        {"buttonSocial", "Parents/IconSocial", N_("Follow us"), [&manager] { manager.LikeOnFacebook(); },
         linksOut},
        {"buttonMail", "Parents/IconMail", N_("Write to us"), [&manager] { manager.SendMail(); }, linksOut},
        {"buttonPrivacy", "Parents/IconPrivacy", N_("Privacy policy"),
         [&manager] { manager.TogglePrivacyPolicy(); }, true},
        {"buttonProgress", "Parents/IconProgress", N_("Progress"), [&manager] { manager.OpenProgress(); },
         true},
        {"buttonSettings", "Parents/IconSettings", N_("Settings"), [&manager] { manager.OpenSettings(); },
         true},
    }};
    float y = kFirstRowY;
    for (const Row& row : rows) {
        // Skipping before y is lowered closes the gap: in a kiosk privacy, progress and settings
        // stand at 540, 335 and 130 instead of -280, -485 and -690.
        if (!row.shown) continue;
        Button& button = AddLinkRow(canvas, row.name, row.icon, row.label, y);
        button.onClick.AddListener(row.action);
        // The manager swaps this picture on Amazon, so it needs the image of this one row; the
        // match is by name and must follow a rename in the table.
        if (std::string_view(row.name) == "buttonOtherApps")
            manager.viewOtherAppsImg = button.gameObject().GetComponent<Image>();
        y -= kRowStep;
    }

    manager.viewOtherAppsiOS = "Parents/IconOtherApps";
    manager.viewOtherAppsAmazon = "Parents/IconOtherAppsAmazon";
    manager.privacyPolicyScrollView = &AddPrivacyPolicy(canvas, manager);
    manager.settingsPanel = &SettingsPanel::Build(canvas);
    manager.parentalGate = &ParentalGatePanel::Build(canvas);
}
