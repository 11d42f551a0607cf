#pragma once
// What the frame benchmarks share: a booted game drawing every frame at 1080 x 1920 in
// memory, the time of one full-screen copy by the same software renderer (the unit each
// frame is read in), and the scenes worth measuring. Times are the thread's processor time,
// so that a machine busy with other work still gives the same figures.

#include "app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "game/GameSetup.h"
#include "game/scenenames/MazeSceneNames.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// A scene to measure: its name, and the maze theme for the maze scene.
struct SceneCase {
    std::string scene;
    std::string theme;
    std::string Label() const { return theme.empty() ? scene : scene + "_" + theme; }
};

inline double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

inline std::filesystem::path DataFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("snoutabout-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Boots the scene headless, drawing every frame, with a fresh data folder; optionally
// making pictures in the background, as windowed play does.
inline bool BootScene(const SceneCase& sceneCase, bool autoplay, bool draw = true, int width = kWidth,
                      int height = kHeight, bool picturesInBackground = false) {
    LaunchOptions options;
    options.headless = true;
    options.scene = sceneCase.scene;
    options.seed = 7U;
    options.width = width;
    options.height = height;
    options.autoplay = autoplay;
    options.dataDir = DataFolder().string();
    if (!sceneCase.theme.empty()) options.prefs.emplace_back("ThemeSelected", sceneCase.theme);
    std::string error;
    const bool booted = App::Boot(options, error, [picturesInBackground] {
        Log::SetEcho(false);
        Platform::SetLaunchLinks(false);
        SpriteLibrary::SetRasteriseInBackground(picturesInBackground);
    });
    RenderSystem::Instance().SetDrawEveryFrame(draw);
    return booted;
}

// Every scene the game registers, the maze once per theme.
inline std::vector<SceneCase> Scenes() {
    std::vector<std::string> names;
    {
        const Engine engine;
        GameSetup::RegisterScenes();
        names = SceneManager::SceneNames();
    }
    std::vector<SceneCase> cases;
    for (const std::string& name : names) {
        if (name == MazeSceneNames::kGameplay) {
            for (const char* theme : {"Classic", "Enemies", "Traps"}) cases.push_back({name, theme});
        } else {
            cases.push_back({name, ""});
        }
    }
    return cases;
}

// Milliseconds of one opaque 1080 x 1920 texture copied onto a surface of that size by the
// software renderer the game draws with headless: the median of a few batches.
inline double FullScreenBlitMilliseconds(int copies = 20) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 90, 160, 70));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    std::vector<double> batches;
    for (int batch = 0; batch < 7; ++batch) {
        const double start = CpuMilliseconds();
        for (int i = 0; i < copies; ++i) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        batches.push_back((CpuMilliseconds() - start) / copies);
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    std::sort(batches.begin(), batches.end());
    return batches[batches.size() / 2];
}

}  // namespace bench
