#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>

class GameObject;
class Image;
class ParentalGate;
class SettingsPanel;

// The parents page: rate the app, the publisher's other apps, its social page, a mail to
// it, and the privacy policy shown over the page. Its operations are bound to the page's
// buttons by the scene.
class ParentsPageManager final : public Behaviour {
public:
    Image* viewOtherAppsImg = nullptr;
    // Sprite paths of the other-apps button; only the Amazon one replaces the designed picture.
    std::string viewOtherAppsiOS;
    std::string viewOtherAppsAmazon;
    GameObject* privacyPolicyScrollView = nullptr;
    SettingsPanel* settingsPanel = nullptr;
    // Every link out of the game opens only after a grown-up answers it.
    ParentalGate* parentalGate = nullptr;

    void OnCreate() override;
    void Update() override;

    void LikeOnFacebook();
    void SendMail();
    void RateApp();
    void ViewOtherApps();
    void TogglePrivacyPolicy();
    // The settings are a grown-up's: they open behind the gate too.
    void OpenSettings();
    // How the child is getting on: a grown-up's page, behind the gate.
    void OpenProgress();
    // Closes an open gate, settings or privacy policy first; otherwise goes back to the main menu.
    void BackButtonClicked();

private:
    void OpenBehindGate(std::function<void()> open);
    static bool checkPackageAppIsPresent(std::string_view package);
};
