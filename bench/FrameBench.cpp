// One drawn 1080 x 1920 frame of every scene, beside one full-screen copy by the same
// software renderer, so that each scene reads as a multiple of that copy ("copies"), and the
// pixels it wrote in full screens ("screens", of which "blended_screens" blended). Also
// the start of a level without drawing, which a headless run and every scene test pays.
#include "bench/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenenames/MenuSceneNames.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <functional>

namespace {

double blitMilliseconds = 0.0;

void BM_FullScreenBlit(benchmark::State& state) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, bench::kWidth, bench::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, bench::kWidth, bench::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 90, 160, 70));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        benchmark::DoNotOptimize(target->pixels);
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_FullScreenBlit)->Unit(benchmark::kMillisecond);

// Times the frames the benchmark asks for, then ends the run and reports them in copies of
// the screen, with the screens written and blended.
void TimeFramesAndShutDown(benchmark::State& state) {
    double spent = 0.0;
    for (auto _ : state) {
        const double start = bench::CpuMilliseconds();
        App::StepFrame(App::kFrameSeconds);
        spent += bench::CpuMilliseconds() - start;
    }
    const PixelCount pixels = Graphics::PixelsDrawn();
    App::Shutdown();
    constexpr double kScreen = static_cast<double>(bench::kWidth) * bench::kHeight;
    state.counters["copies"] = spent / static_cast<double>(state.iterations()) / blitMilliseconds;
    state.counters["screens"] = pixels.Total() / kScreen;
    state.counters["blended_screens"] = pixels.blended / kScreen;
}

// Frames after two seconds of the scene, so that its opening animations have settled.
void RunFrame(benchmark::State& state, const bench::SceneCase& sceneCase) {
    if (!bench::BootScene(sceneCase, false)) {
        state.SkipWithError("the scene did not boot");
        App::Shutdown();
        return;
    }
    for (int i = 0; i < 120; ++i) App::StepFrame(App::kFrameSeconds);
    TimeFramesAndShutDown(state);
}

// A frame at a moment a played scene reaches: the race after its first leapfrog of the
// ground, which mirrors a ground piece, and the duel with its result banner coming in.
void RunFrameAt(benchmark::State& state, const bench::SceneCase& sceneCase,
                const std::function<bool()>& reached) {
    if (!bench::BootScene(sceneCase, true)) {
        state.SkipWithError("the scene did not boot");
        App::Shutdown();
        return;
    }
    constexpr int kLongest = 60 * 60;
    int frames = 0;
    while (frames < kLongest && !reached()) {
        App::StepFrame(App::kFrameSeconds);
        ++frames;
    }
    if (frames == kLongest) {
        state.SkipWithError("the moment did not come in a minute");
        App::Shutdown();
        return;
    }
    TimeFramesAndShutDown(state);
    state.counters["reached_at_frame"] = frames;
}

bool Leapfrogged() {
    for (const char* name : {"groundPiece1", "groundPiece2"}) {
        const GameObject* ground = GameObject::Find(name);
        const auto* picture = ground != nullptr ? ground->GetComponent<SpriteRenderer>() : nullptr;
        if (picture != nullptr && (picture->flipY || picture->flipX)) return true;
    }
    return false;
}

bool BannerShows() {
    for (const char* name : {"BannerWin", "BannerLose", "BannerTryAgain"}) {
        const GameObject* banner = GameObject::Find(name);
        if (banner != nullptr && banner->activeInHierarchy()) return true;
    }
    return false;
}

// A fresh engine each time, as each scene test has: the level's build and its first frame,
// headless without drawing.
void BM_LevelStart(benchmark::State& state) {
    const bench::SceneCase menu{std::string(MenuSceneNames::kMainMenu), ""};
    for (auto _ : state) {
        state.PauseTiming();
        const bool booted = bench::BootScene(menu, false, false);
        Prefs::SetString("ThemeSelected", "Traps");
        state.ResumeTiming();
        if (!booted) {
            state.SkipWithError("the game did not boot");
            break;
        }
        SceneManager::LoadSceneNow(MazeSceneNames::kGameplay);
        App::StepFrame(App::kFrameSeconds);
    }
    App::Shutdown();
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    blitMilliseconds = bench::FullScreenBlitMilliseconds();
    for (const bench::SceneCase& sceneCase : bench::Scenes()) {
        benchmark::RegisterBenchmark(("BM_Frame_" + sceneCase.Label()).c_str(), [sceneCase](
                                                                                    benchmark::State& state) {
            RunFrame(state, sceneCase);
        })->Unit(benchmark::kMillisecond);
    }
    // Thirty frames, all within the moment (the banner shows for about two seconds).
    benchmark::RegisterBenchmark("BM_Frame_Game1RacingScene_AfterLeapfrog",
                                 [](benchmark::State& state) {
                                     RunFrameAt(state, {"Game1RacingScene", ""}, Leapfrogged);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    benchmark::RegisterBenchmark("BM_Frame_GameplayRPS_Banner",
                                 [](benchmark::State& state) {
                                     RunFrameAt(state, {"GameplayRPS", ""}, BannerShows);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
