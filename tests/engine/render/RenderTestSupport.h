#pragma once

#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/ScreenCapture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Launch options for a headless run at a screen size.
inline LaunchOptions ScreenOfSize(int width, int height) {
    LaunchOptions options;
    options.width = width;
    options.height = height;
    return options;
}

// Replaces the booted scene with one made by the builder.
inline void LoadBuiltScene(const std::function<void()>& builder) {
    static int count = 0;
    const std::string name = "RenderTestScene" + std::to_string(++count);
    SceneManager::Register(name, builder);
    SceneManager::LoadSceneNow(name);
}

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline bool Near(Rgb a, Rgb b, int tolerance = 14) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Two-argument form for EXPECT_PRED2, so that failures print both colours.
inline bool Close(Rgb a, Rgb b) { return Near(a, b); }

// The last drawn frame, read back from the PNG the screenshot writer made.
class Screenshot final {
public:
    explicit Screenshot(const std::filesystem::path& folder) {
        const std::filesystem::path file = folder / "frame.png";
        EXPECT_TRUE(ScreenCapture::Write(file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (loaded == nullptr) return;
        pixels.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }

    int width() const { return pixels ? pixels->w : 0; }
    int height() const { return pixels ? pixels->h : 0; }
    // At screen pixels from the bottom left, as cameras and the interface count them.
    Rgb At(float x, float y) const {
        if (!pixels) return {};
        const int column = std::clamp(static_cast<int>(x), 0, pixels->w - 1);
        const int row = std::clamp(pixels->h - 1 - static_cast<int>(y), 0, pixels->h - 1);
        const auto* bytes =
            static_cast<const std::uint8_t*>(pixels->pixels) + row * pixels->pitch + column * 4;
        return {bytes[0], bytes[1], bytes[2]};
    }
    // How many pixels of a screen rectangle are near the colour.
    int CountNear(float left, float bottom, float right, float top, Rgb color, int tolerance = 30) const {
        int count = 0;
        for (float y = bottom; y < top; y += 1.0F) {
            for (float x = left; x < right; x += 1.0F) count += Near(At(x, y), color, tolerance) ? 1 : 0;
        }
        return count;
    }

private:
    struct Free {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    std::unique_ptr<SDL_Surface, Free> pixels;
};
