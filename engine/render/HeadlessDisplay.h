#pragma once

#include "engine/render/Display.h"

struct SDL_Surface;

// Draws with SDL's software renderer into a surface in memory; needs no video driver.
class HeadlessDisplay final : public Display {
public:
    HeadlessDisplay() = default;
    ~HeadlessDisplay() override;

    bool IsWindowed() const override { return false; }
    bool BeginFrame() override;
    bool Present() override { return false; }
    bool WriteFrame(const std::filesystem::path& file) override;

private:
    void Release();

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};
