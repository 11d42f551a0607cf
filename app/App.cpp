/*
 * Builds the engine from a set of launch options, steps it frame by frame and takes it down again.
 * Boot works through the options in order, with the data folder and its lock settled before the
 * log and preferences are opened, and the systems and scenes set up before the first scene loads.
 * Run hands over to the window loop or, headless, steps the frames itself at a fixed length. The
 * engine, the lock and the already-open flag are shared by these functions, so a process has one
 * run at a time.
 */
#include "app/App.h"

#include "app/EngineSystems.h"
#include "app/LaunchPreferences.h"
#include "app/WindowLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/FileLock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/platform/EndSignals.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/SpriteLibrary.h"
#include "game/GameSetup.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/GameSettings.h"

#include <cmath>
#include <filesystem>
#include <memory>

namespace {
// The engine of the running app, from Boot to Shutdown.
std::unique_ptr<Engine> engine;
// Held from Boot to Shutdown, so that a second copy on the same folder finds this one.
FileLock runLock;
// Set by a Boot that found the lock busy and cleared by the next Boot. Shutdown leaves it alone,
// so it can still be asked afterwards.
bool alreadyOpen = false;

// Checked before the run rather than found missing at its end.
bool HasFolderFor(const std::filesystem::path& file) {
    // A bare name such as shot.png has an empty parent path, which means the current folder and
    // passes. With the error code given, is_directory answers false instead of throwing.
    const std::filesystem::path folder = file.parent_path();
    std::error_code error;
    return folder.empty() || std::filesystem::is_directory(folder, error);
}
}  // namespace

bool App::Boot(const LaunchOptions& options, std::string& error, const std::function<void()>& prepare) {
    Shutdown();
    alreadyOpen = false;
    engine = std::make_unique<Engine>();
    if (prepare) prepare();
    LaunchOptions::Current() = options;
    // The preferences are only checked here. They are applied after Prefs::Load below, so that the
    // values from the command line come last.
    if (!LaunchPreferences::Check(options.prefs, error)) return false;
    std::string scriptError;
    if (!options.script.empty() && !ScriptPlayer::LoadFile(options.script, scriptError)) {
        error = "--script " + options.script + ": " + scriptError;
        return false;
    }
    if (!options.screenshot.empty() && !HasFolderFor(options.screenshot)) {
        error = "--screenshot " + options.screenshot + ": no folder " +
                std::filesystem::path(options.screenshot).parent_path().string() + " to write it in";
        return false;
    }
    // This has to come before the lock is taken, because the lock's path is asked of
    // Platform::DataFolder.
    if (!options.dataDir.empty() && !Platform::SetDataFolder(options.dataDir)) {
        error = "--data-dir " + options.dataDir + ": cannot create it as a folder, so nothing could be saved";
        return false;
    }
    // Only BUSY ends the start; a lock that could not be had for another reason lets the run go
    // on. It is taken before the log is opened and the preferences are moved, so a second copy
    // leaves without touching either.
    runLock = FileLock::TryTake(Platform::DataFolder() / "snoutabout.lock");
    if (runLock.Result() == FileLock::eResult::BUSY) {
        alreadyOpen = true;
        error = "Snoutabout is already open";
        return false;
    }
    Log::OpenFile(Platform::StateFolder() / "snoutabout.log");
    Log::SetTracing(options.trace);
    if (options.trace)
        SceneManager::AddSceneLoadedListener([](const std::string& name) { Log::Trace("scene " + name); });
#if !defined(__EMSCRIPTEN__)
    // --data-dir holds everything of the run, the kept pictures too.
    if (options.keepPictures) {
        SpriteLibrary::KeepPicturesIn(
            (options.dataDir.empty() ? Platform::CacheFolder() : Platform::DataFolder()) / "pictures");
    }
#endif
    // The test is for a seed being given, not for its value, so --seed 0 counts. The seed in use
    // is logged either way, which lets an unseeded run be repeated with --seed.
    if (options.seed) {
        Random::Seed(*options.seed);
    } else {
        Random::SeedFromEntropy();
    }
    Log::Info("Random seed " + std::to_string(Random::CurrentSeed()));
    Log::Info("Content from " + Resources::ContentFolder().string());
    Screen::SetSize(options.width, options.height);
    // Preferences were once kept with the progress; the first start since finds them there.
    const std::filesystem::path prefsFile = Platform::ConfigFolder() / "prefs.json";
    Platform::MoveOnce(Platform::DataFolder() / "prefs.json", prefsFile);
    Prefs::Load(prefsFile);
    LaunchPreferences::Apply(options.prefs);

    InstallEngineSystems(options);
    WindowLoop::InstallDisplay(options);
    GameSettings::Apply();
    GameSetup::RegisterScenes();
    const std::string firstScene =
        options.scene.empty() ? std::string(MenuSceneNames::kMainMenu) : options.scene;
    // Names can be looked up only after RegisterScenes. A refusal here leaves the systems already
    // installed, for Shutdown to remove.
    if (!SceneManager::HasScene(firstScene)) {
        error = "--scene " + firstScene + ": no such scene";
        return false;
    }
    GameSetup::StartGlobalServices();
    SceneManager::LoadSceneNow(firstScene);
    return true;
}

void App::StepFrame(float seconds) {
    // The script gets the time at the end of this step, so a command due within the frame is fed
    // before World::Tick runs it.
    ScriptPlayer::Feed(Time::UnscaledNow() + seconds);
    World::Tick(seconds);
    Platform::ReapOpeners();
    EndSignals::QuitWhenReceived();
}

int App::Run(const LaunchOptions& options) {
    if (!options.headless) return WindowLoop::Run(options);
    // A negative limit means no limit, while 0 runs no frame at all.
    long frameLimit = -1;
    if (options.frames) frameLimit = *options.frames;
    // Rounded, because 1/60 as a float is slightly too large: 2.5 seconds divides to just under
    // 150, and cutting it off would give 149 frames.
    if (options.seconds) frameLimit = std::lround(*options.seconds / kFrameSeconds);
    for (long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
        // Leaving the loop on a quit still reaches the screenshot below.
        if (Platform::QuitRequested()) break;
        StepFrame(kFrameSeconds);
    }
    if (!options.screenshot.empty() && !ScreenCapture::Write(options.screenshot)) return 1;
    return 0;
}

bool App::AlreadyOpen() { return alreadyOpen; }

void App::Shutdown() {
    runLock = FileLock();
    if (!engine) return;
    World::NotifyQuit();
    // Every object leaves through its hooks while the rest of the engine is still there.
    engine.reset();
}
