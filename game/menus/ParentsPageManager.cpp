/*
 * Runs the parents page: it answers the button taps and decides which of them must pass the
 * parental gate. The link, settings and progress handlers wrap their action in a callback for
 * OpenBehindGate, which plays the click and hands the callback to the gate. The privacy policy is
 * toggled directly, without a question. The back button and the Escape key share one path, which
 * closes one open layer per press and leaves for the main menu once none is open.
 */
#include "game/menus/ParentsPageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/PublisherLinks.h"
#include "game/menus/SettingsPanel.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/GenericStats.h"

namespace {
void PlayButtonSound() { SoundManager::Get().PlayButtonSound(); }
}  // namespace

void ParentsPageManager::OnCreate() {
    // In a kiosk the scene builds no other-apps row, so the image pointer stays null there.
    if (GenericStats::IsAmazon() && viewOtherAppsImg != nullptr)
        viewOtherAppsImg->sprite = viewOtherAppsAmazon;
}

void ParentsPageManager::Update() {
    if (Input::GetKeyDown(eKey::ESCAPE)) BackButtonClicked();
}

void ParentsPageManager::LikeOnFacebook() {
    // The installed check sits inside the callback, so it runs when the gate calls it and not at
    // the tap.
    OpenBehindGate([] {
        if (checkPackageAppIsPresent(PublisherLinks::SocialAppPackage())) {
            PublisherLinks::Open(PublisherLinks::SocialAppPage(), "the social app's page");
        } else {
            PublisherLinks::Open(PublisherLinks::SocialWebPage(), "the social web page");
        }
    });
}

void ParentsPageManager::SendMail() {
    OpenBehindGate([] { PublisherLinks::Open(PublisherLinks::ContactMail(), "the contact mail"); });
}

void ParentsPageManager::RateApp() {
    OpenBehindGate([] {
        PublisherLinks::Open(PublisherLinks::AppStorePage(GenericStats::IsAmazon()), "the app's store page");
    });
}

void ParentsPageManager::ViewOtherApps() {
    OpenBehindGate([] {
        PublisherLinks::Open(PublisherLinks::PublisherApps(GenericStats::IsAmazon()), "the publisher's apps");
    });
}

void ParentsPageManager::OpenBehindGate(std::function<void()> open) {
    PlayButtonSound();
    // Without a gate the action is dropped and logged, never run unasked.
    if (parentalGate == nullptr) {
        Log::Error("Parental gate not found");
        return;
    }
    parentalGate->Ask(std::move(open));
}

void ParentsPageManager::TogglePrivacyPolicy() {
    PlayButtonSound();
    if (privacyPolicyScrollView != nullptr)
        privacyPolicyScrollView->SetActive(!privacyPolicyScrollView->activeSelf());
}

void ParentsPageManager::OpenSettings() {
    OpenBehindGate([this] {
        if (settingsPanel != nullptr) settingsPanel->Open();
    });
}

void ParentsPageManager::OpenProgress() {
    OpenBehindGate([] { SceneManager::LoadScene(MenuSceneNames::kProgressPage); });
}

void ParentsPageManager::BackButtonClicked() {
    // The gate is tested before the settings and the policy, the reverse of the order in which the
    // scene builds the three.
    if (parentalGate != nullptr && parentalGate->IsOpen()) {
        parentalGate->Close();
        return;
    }
    if (settingsPanel != nullptr && settingsPanel->IsOpen()) {
        settingsPanel->Close();
        return;
    }
    PlayButtonSound();
    if (privacyPolicyScrollView != nullptr && privacyPolicyScrollView->activeSelf()) {
        TogglePrivacyPolicy();
        return;
    }
    // Stored before the load is requested, so the value is already set when the main menu starts.
    Prefs::SetInt("BackToMenu", 1);
    SceneManager::LoadScene(MenuSceneNames::kMainMenu);
}

// An empty package name counts as not installed without asking the platform, which sends
// LikeOnFacebook to the web page.
bool ParentsPageManager::checkPackageAppIsPresent(std::string_view package) {
    return !package.empty() && Platform::IsPackageInstalled(package);
}
