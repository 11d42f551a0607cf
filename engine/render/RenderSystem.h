#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/Display.h"

#include <filesystem>
#include <functional>
#include <memory>

class Renderer;

template <typename T>
class EngineState;

// The frame's drawing step, after LateUpdate: effects move on, visibility changes reach the
// behaviours (OnBecameVisible / OnBecameInvisible), then every camera draws its renderers
// by depth and the overlay (the user interface) is drawn on top.
class RenderSystem final : public EngineSystem {
public:
    static RenderSystem& Instance();

    // Takes the display frames are drawn on and installs the screenshot writer.
    void SetDisplay(std::unique_ptr<Display> newDisplay);
    Display* display() const { return currentDisplay.get(); }
    // Drawn after every camera, each frame.
    void SetOverlayPainter(std::function<void()> painter) { overlayPainter = std::move(painter); }
    // Shows the frame drawn in this tick; the run loop calls it after World::Tick. False when
    // nothing new reached the screen.
    bool Present();
    // Headless runs that nobody watches draw a frame only when it is captured, after the
    // tick that made it: software drawing costs milliseconds a frame.
    void SetDrawEveryFrame(bool everyFrame) { drawEveryFrame = everyFrame; }

    void AfterLateUpdate() override;
    // Every frame while pictures are made in the background: a sharper size may replace
    // the one that stands in, and frames start what waits.
    std::optional<double> SecondsUntilDue() const override;
    // Asks for the pictures of the scene (those shown, or all) at the size its camera would
    // draw them, so that none is rasterised in the frame that first shows it.
    static void PreparePictures(bool shownOnly);
    // Run around the next drawn frame, a new scene's first: before it for the pictures it
    // shows (shownOnly), once placed by the scene's first updates, and after it for the rest.
    void SetScenePreparer(std::function<void(bool shownOnly)> preparer) {
        scenePreparer = std::move(preparer);
    }
    void PrepareAroundNextFrame() { preparePending = true; }

private:
    friend class EngineState<RenderSystem>;
    RenderSystem() = default;
    void UpdateVisibility(const std::vector<Renderer*>& renderers);
    void Draw();
    void DrawFrame(const std::vector<Renderer*>& renderers);

    std::unique_ptr<Display> currentDisplay;
    std::function<void()> overlayPainter;
    std::function<void(bool)> scenePreparer;
    bool preparePending = false;
    bool drawEveryFrame = true;
    bool frameDrawn = false;
};
