/*
 * Plays the game with seeded random input in simulated frames and gathers what goes wrong into a
 * report. Run boots the game, then alternates between loading the next scene in turn and
 * performing one random action until the frame budget is spent. Actions advance the game through
 * Step, which keeps the clocks, restarts the game after a quit and samples the log and the picture
 * every 60 frames. A false result from Step travels back through the gesture to Act, so that the
 * rest of a gesture begun before a quit never reaches the new game.
 */
#include "tests/harness/Monkey.h"

#include "app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/ui/ScreenLocator.h"
#include "engine/ui/Selectable.h"
#include "game/scenenames/MenuSceneNames.h"
#include "tests/harness/TestApp.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {
constexpr double kFrameSeconds = App::kFrameSeconds;
constexpr int kFramesPerSample = 60;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::stringstream contents;
    contents << input.rdbuf();
    return contents.str();
}

class Monkey final {
public:
    explicit Monkey(const MonkeyOptions& chosen) : options(chosen), random(chosen.seed) {}

    MonkeyReport Run() {
        ownsDataDir = options.dataDir.empty();
        dataDir = ownsDataDir ? TestApp::MakeTempFolder() : options.dataDir;
        // The picture gets a temporary folder of its own, so that removing its parent folder at
        // the end leaves a data folder given by the caller alone.
        picture = TestApp::MakeTempFolder() / "screen.png";
        if (!Boot(std::string(MenuSceneNames::kMainMenu))) return report;
        scenes = options.scenes;
        if (scenes.empty()) {
            // The names are asked for only after Boot, because scenes are registered during it.
            // The prefix test leaves out the empty test scene; scenes listed in the options are
            // not filtered.
            for (const std::string& name : SceneManager::SceneNames()) {
                if (!name.starts_with("Test")) scenes.push_back(name);
            }
        }
        // 180 s at 1/60 s a frame makes 10800 frames. The budget is checked only between actions,
        // so the last action may run past it.
        const long totalFrames = std::lround(options.seconds / kFrameSeconds);
        if (!scenes.empty()) MoveToNextScene();
        while (frame < totalFrames) {
            // The exact comparison with zero works because Sample and ResetWatch assign 0.0
            // whenever the picture or scene changes. While the picture stands still the move
            // waits, until Sample reports it as stuck and sets the time back to zero.
            if (!scenes.empty() && secondsSinceMove >= options.secondsPerScene && samePictureSeconds == 0.0)
                MoveToNextScene();
            Act();
        }
        App::Shutdown();
        report.simulatedSeconds = static_cast<double>(frame) * kFrameSeconds;
        // With an error code remove_all reports a failed deletion without throwing, so the report
        // is still returned.
        std::error_code ignored;
        std::filesystem::remove_all(picture.parent_path(), ignored);
        if (ownsDataDir) std::filesystem::remove_all(dataDir, ignored);
        return report;
    }

private:
    bool Boot(const std::string& scene) {
        LaunchOptions launch;
        launch.headless = true;
        launch.scene = scene;
        // Each restart shifts the game's seed, so seed 1 becomes 3 after two restarts, while the
        // monkey's own generator simply runs on.
        launch.seed = options.seed + static_cast<unsigned>(report.restarts);
        launch.dataDir = dataDir.string();
        launch.width = options.width;
        launch.height = options.height;
        std::string error;
        const bool booted = App::Boot(launch, error, [this] {
            SceneManager::Register(TestApp::kEmptyScene, [] {});
            if (options.prepare) options.prepare();
            Log::SetEcho(false);
            Platform::SetLaunchLinks(false);
        });
        if (!booted) report.findings.push_back("the game does not start: " + error);
        ResetWatch();
        return booted;
    }

    // After the game quits it is started again where a child would find it: the main menu.
    void Restart() {
        // Collected before Boot, whose ResetWatch changes the scene name that the errors are filed
        // under.
        CollectErrors();
        App::Shutdown();
        ++report.restarts;
        Boot(std::string(MenuSceneNames::kMainMenu));
        interrupted = true;
    }

    // Needs a non-empty scene list, since the index wraps by its size: three scenes are visited as
    // 0, 1, 2, 0. The watch is reset after the frame, so that it starts from the scene active by
    // then.
    void MoveToNextScene() {
        const std::string& next = scenes[nextScene];
        nextScene = (nextScene + 1) % scenes.size();
        SceneManager::LoadScene(next);
        secondsSinceMove = 0.0;
        Step(1);
        ResetWatch();
    }

    void ResetWatch() {
        watchedScene = SceneManager::ActiveSceneName();
        samePictureSeconds = 0.0;
        // An empty optional equals no hash, so the first sample after a reset only sets the
        // picture to compare with.
        lastPicture.reset();
    }

    // Advances the game; false when the game quit (and was started again) on the way, which
    // ends the action under way.
    bool Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            App::StepFrame(static_cast<float>(kFrameSeconds));
            ++frame;
            secondsSinceMove += kFrameSeconds;
            report.secondsOnScene[SceneManager::ActiveSceneName()] += kFrameSeconds;
            if (Platform::QuitRequested()) {
                Restart();
                return false;
            }
            // Reset before sampling, so that pictures of two different scenes are never compared.
            if (SceneManager::ActiveSceneName() != watchedScene) ResetWatch();
            if (frame % kFramesPerSample == 0) Sample();
        }
        return true;
    }

    void CollectErrors() {
        for (const LogLine& line : Log::Lines()) {
            if (line.isError)
                report.findings.push_back(fmt::format("error on {0}: {1}", watchedScene, line.text));
        }
        // Cleared so that the next collection does not report the same lines again.
        Log::Clear();
    }

    void Sample() {
        CollectErrors();
        if (!ScreenCapture::Write(picture)) return;
        // Drops whatever a successful capture logged itself; the game's own errors were collected
        // just before.
        Log::Clear();
        const std::size_t seen = std::hash<std::string>{}(ReadBytes(picture));
        if (lastPicture == seen) {
            samePictureSeconds += kFramesPerSample * kFrameSeconds;
        } else {
            samePictureSeconds = 0.0;
        }
        lastPicture = seen;
        // The first sample adds no time, so a 60 s window takes 61 equal samples. The small
        // tolerance absorbs rounding in the summed seconds. After a finding the count restarts,
        // and the move time is set to its limit so that Run goes on to the next scene after the
        // current action.
        if (samePictureSeconds + 1e-6 >= options.stuckSeconds) {
            report.findings.push_back(fmt::format("stuck: {0} showed the same picture for {1} s of input",
                                                  watchedScene, options.stuckSeconds));
            samePictureSeconds = 0.0;
            secondsSinceMove = options.secondsPerScene;
        }
    }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    Vector2 RandomPoint() {
        return {Uniform(0.0F, static_cast<float>(Screen::Width())),
                Uniform(0.0F, static_cast<float>(Screen::Height()))};
    }

    // The centre of a control that would take a tap now, most of the time; else anywhere.
    Vector2 RandomControlOrPoint() {
        std::vector<std::string> names;
        for (const Selectable* control : Selectable::Enabled()) {
            if (control->IsInteractable()) names.push_back(control->gameObject().name());
        }
        if (names.empty()) return RandomPoint();
        const std::string& name =
            names[static_cast<std::size_t>(Between(0, static_cast<int>(names.size()) - 1))];
        // The argument of value_or is evaluated even when the control is found, so the generator
        // advances by the same draws either way.
        return ScreenLocator::Locate(name).value_or(RandomPoint());
    }

    bool Tap(Vector2 at) {
        Input::PointerDown(0, at);
        if (!Step(1)) return false;
        Input::PointerUp(0, at);
        return Step(1);
    }

    // Takes frames + 2 steps: one for the press, one for each move and one for the release. A
    // 200-pixel swipe over 6 frames moves about 33 pixels a frame. The end point is not clamped to
    // the screen.
    bool Stroke(Vector2 from, Vector2 to, int frames) {
        Input::PointerDown(0, from);
        if (!Step(1)) return false;
        for (int i = 1; i <= frames; ++i) {
            Input::PointerMove(0,
                               Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            if (!Step(1)) return false;
        }
        Input::PointerUp(0, to);
        return Step(1);
    }

    // The fingers move by opposite shifts and lift where their last moves put them. The second
    // lifts a frame earlier, so the game also sees one finger left down.
    bool TwoFingers() {
        const Vector2 first = RandomPoint();
        const Vector2 second = RandomPoint();
        const Vector2 shift{Uniform(-80.0F, 80.0F), Uniform(-80.0F, 80.0F)};
        Input::PointerDown(0, first);
        Input::PointerDown(1, second);
        for (int i = 1; i <= 10; ++i) {
            if (!Step(1)) return false;
            const float along = static_cast<float>(i) / 10.0F;
            Input::PointerMove(0, first + shift * along);
            Input::PointerMove(1, second - shift * along);
        }
        Input::PointerUp(1, second - shift);
        if (!Step(1)) return false;
        Input::PointerUp(0, first + shift);
        return Step(1);
    }

    bool Press(eKey key) {
        Input::KeyDown(key);
        if (!Step(Between(1, 20))) return false;
        Input::KeyUp(key);
        return Step(1);
    }

    void Act() {
        interrupted = false;
        ++report.actions;
        static constexpr std::array<eKey, 11> kKeys = {eKey::X,      eKey::UP,     eKey::DOWN,  eKey::LEFT,
                                                       eKey::RIGHT,  eKey::ENTER,  eKey::SPACE, eKey::DIGIT1,
                                                       eKey::DIGIT2, eKey::DIGIT3, eKey::DIGIT4};
        // The limits are cumulative percentages: 28 taps anywhere, 27 taps on controls, 15 swipes,
        // 8 slow drags, 5 two-finger touches, 5 bursts, 3 back keys and 9 other keys. A roll of 54
        // is still a control tap, 55 a swipe.
        const int roll = Between(0, 99);
        bool going = true;
        if (roll < 28) {
            going = Tap(RandomPoint());
        } else if (roll < 55) {
            going = Tap(RandomControlOrPoint());
        } else if (roll < 70) {
            static constexpr std::array<Vector2, 4> kDirections = {Vector2{0, -1}, Vector2{0, 1},
                                                                   Vector2{-1, 0}, Vector2{1, 0}};
            const Vector2 from = RandomPoint();
            going = Stroke(from, from + kDirections[static_cast<std::size_t>(Between(0, 3))] * 200.0F, 6);
        } else if (roll < 78) {
            going = Stroke(RandomPoint(), RandomPoint(), Between(15, 45));
        } else if (roll < 83) {
            going = TwoFingers();
        } else if (roll < 88) {
            for (int i = 0; i < 8 && going; ++i) going = Tap(RandomPoint());
        } else if (roll < 91) {
            going = Press(eKey::ESCAPE);
        } else {
            going = Press(kKeys[static_cast<std::size_t>(Between(0, static_cast<int>(kKeys.size()) - 1))]);
        }
        // A pause of up to half a second; a draw of 0 runs no frame, so the next action follows at
        // once.
        if (going && !interrupted) Step(Between(0, 30));
    }

    // Only a reference, so the caller's options must outlive the run.
    const MonkeyOptions& options;
    std::mt19937 random;
    MonkeyReport report;
    std::filesystem::path dataDir;
    bool ownsDataDir = true;
    std::filesystem::path picture;
    std::vector<std::string> scenes;
    std::size_t nextScene = 0;
    long frame = 0;
    std::string watchedScene;
    double secondsSinceMove = 0.0;
    double samePictureSeconds = 0.0;
    std::optional<std::size_t> lastPicture;
    bool interrupted = false;
};
}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) { return Monkey(options).Run(); }
