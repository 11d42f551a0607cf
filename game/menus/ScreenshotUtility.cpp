#include "game/menus/ScreenshotUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/SafeFile.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"

#include <string>

ClassWide<ScreenshotUtility*> ScreenshotUtility::instance = nullptr;

void ScreenshotUtility::OnCreate() {
    if (instance != nullptr && instance != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
}

void ScreenshotUtility::OnDestroy() {
    // A surplus copy is destroyed too, and must not clear the pointer to the one that stays.
    if (instance == this) instance = nullptr;
}

void ScreenshotUtility::Update() {
    if (instance != this || !Input::GetKeyDown(eKey::X)) return;
    const std::filesystem::path file = Platform::DataFolder() / (std::to_string(screnshotNo) + ".png");
    // The picture is written by name, following links and waiting on a FIFO; whatever other
    // than a plain file sits at the name goes aside first.
    SafeFile::ClearStrangeEntry(file);
    ScreenCapture::Write(file);
    ++screnshotNo;
}
