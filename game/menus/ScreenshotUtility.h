#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"

// A developer aid: the X key writes the screen to "0.png", "1.png", ... in the data folder.
// It survives scene loads; a copy made while another lives removes itself.
class ScreenshotUtility final : public Behaviour {
public:
    static ClassWide<ScreenshotUtility*> instance;

    int screnshotNo = 0;

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
};
