/*
 * Builds the loading panel's objects in code and registers that builder under kPath, so the panel
 * can come from a direct Build call or through Resources.
 */
#include "game/services/PanelLoadingTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Translation.h"
#include "engine/ui/Image.h"
#include "game/services/PanelLoading.h"
#include "game/ui/UiBuilder.h"

GameObject& PanelLoadingTemplate::Build(GameObject* parent) {
    // The board takes the taps, so nothing under it reacts while the next scene is coming.
    GameObject& panel =
        UiBuilder::AddCover("PanelLoading", parent, Color::FromBytes(120, 196, 236)).gameObject();
    UiBuilder::AddPicture("Pig", panel, "Players/PigIdle", UiBuilder::kCentre, {0.0F, 120.0F},
                          {420.0F, 420.0F});
    UiBuilder::AddLabel("LoadingText", panel, _("Loading..."), 90, Color::FromBytes(40, 52, 110),
                        {0.0F, -220.0F}, {900.0F, 160.0F});
    // Build returns the panel still visible; this component hides it at its start and later counts
    // down to the scene load.
    panel.AddComponent<PanelLoading>();
    return panel;
}

void PanelLoadingTemplate::Register() { Resources::RegisterTemplate(kPath, &PanelLoadingTemplate::Build); }
