#include "app/WindowLoop.h"

#include "app/App.h"
#include "app/FramePacer.h"
#include "app/Gamepads.h"
#include "app/TestPad.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayClock.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/HeadlessDisplay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WindowDisplay.h"
#include "game/menus/QuitPanel.h"
#include "game/services/GameSettings.h"
#include "game/services/PreferenceKeys.h"

#include <SDL2/SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {
// A stored window size is bounded to what a desktop can show and a child can use.
constexpr int kSmallestWindow = 240;
constexpr int kLargestWindow = 8192;

// Null when there is no display and also when the display is not a window, so Run needs one test
// for both.
WindowDisplay* Window() { return dynamic_cast<WindowDisplay*>(RenderSystem::Instance().display()); }

std::optional<eKey> KeyOf(SDL_Keycode code, Uint16 modifiers) {
    if (code >= SDLK_0 && code <= SDLK_9) return DigitKey(code - SDLK_0);
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return DigitKey(code - SDLK_KP_1 + 1);
    switch (code) {
        case SDLK_KP_0:
            return eKey::DIGIT0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return eKey::ESCAPE;
        case SDLK_x:
            return eKey::X;
        case SDLK_UP:
            return eKey::UP;
        case SDLK_DOWN:
            return eKey::DOWN;
        case SDLK_LEFT:
            return eKey::LEFT;
        case SDLK_RIGHT:
            return eKey::RIGHT;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return eKey::ENTER;
        case SDLK_SPACE:
            return eKey::SPACE;
        case SDLK_F11:
            return eKey::F11;
        case SDLK_BACKSPACE:
            return eKey::BACKSPACE;
        case SDLK_TAB:
            return (modifiers & KMOD_SHIFT) != 0 ? eKey::SHIFT_TAB : eKey::TAB;
        default:
            return std::nullopt;
    }
}

// Feeds one window event to the game; pointer positions become drawable pixels.
class EventFeed final {
public:
    explicit EventFeed(WindowDisplay& window) : display(window), wasFullscreen(window.IsFullscreen()) {
        gamepads.Start();
    }

    // The window can leave full screen without the game asking (the browser's Escape or back
    // gesture, of which SDL tells nothing but the window's flag): the switch and the kept
    // choice follow the window.
    void FollowFullscreen() {
        const bool fullscreen = display.IsFullscreen();
        if (wasFullscreen && !fullscreen && GameSettings::FullscreenOn())
            GameSettings::SetFullscreenOn(false);
        wasFullscreen = fullscreen;
    }

    void Handle(const SDL_Event& event) {
        if (gamepads.Handle(event)) return;
        switch (event.type) {
            case SDL_QUIT:
                // The window's close button and Alt-F4; a kiosk has no way out.
                if (!LaunchOptions::Current().kiosk) QuitPanel::Ask();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    display.SyncScreenSize();
                    RememberWindowSize(event.window.data1, event.window.data2);
                }
                // Play time counts only while the game can be seen (the browser reports a
                // hidden page as a hidden window).
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    event.window.event == SDL_WINDOWEVENT_HIDDEN)
                    PlayClock::SetWindowShown(false);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN ||
                    event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    PlayClock::SetWindowShown(true);
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    display.RedrawWhole();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also reports touches as a mouse; the finger events below carry them.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    Input::PointerDown(0, MousePixel(event.button.x, event.button.y));
                } else {
                    Input::PointerUp(0, MousePixel(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID || (event.motion.state & SDL_BUTTON_LMASK) == 0U)
                    break;
                Input::PointerMove(0, MousePixel(event.motion.x, event.motion.y));
                break;
            case SDL_FINGERDOWN:
                Input::PointerDown(FingerOf(event.tfinger.fingerId), FingerPixel(event.tfinger));
                break;
            case SDL_FINGERMOTION:
                Input::PointerMove(FingerOf(event.tfinger.fingerId), FingerPixel(event.tfinger));
                break;
            case SDL_FINGERUP:
                Input::PointerUp(FingerOf(event.tfinger.fingerId), FingerPixel(event.tfinger));
                fingers.erase(event.tfinger.fingerId);
                break;
            case SDL_KEYDOWN:
                if (event.key.repeat != 0) break;
                if (event.key.keysym.sym == SDLK_F11) GameSettings::SetFullscreenOn(!display.IsFullscreen());
                if (const auto key = KeyOf(event.key.keysym.sym, event.key.keysym.mod)) Input::KeyDown(*key);
                break;
            case SDL_KEYUP:
                // Shift may have been let go first: Tab's release ends either press.
                if (event.key.keysym.sym == SDLK_TAB) Input::KeyUp(eKey::SHIFT_TAB);
                if (const auto key = KeyOf(event.key.keysym.sym, event.key.keysym.mod)) Input::KeyUp(*key);
                break;
            default:
                break;
        }
    }

private:
    // The next start opens the window at the size it was left at; a full-screen size is not
    // the window's own.
    void RememberWindowSize(int width, int height) const {
        if (display.IsFullscreen()) return;
        Prefs::SetInt(PreferenceKeys::kWindowWidth, width);
        Prefs::SetInt(PreferenceKeys::kWindowHeight, height);
    }
    Vector2 MousePixel(int x, int y) const {
        return {static_cast<float>(x) * display.PixelsPerWindowUnitX(),
                static_cast<float>(y) * display.PixelsPerWindowUnitY()};
    }
    static Vector2 FingerPixel(const SDL_TouchFingerEvent& finger) {
        return {finger.x * static_cast<float>(Screen::Width()),
                finger.y * static_cast<float>(Screen::Height())};
    }
    // Finger 0 is the mouse; touches take the lowest free number from 1.
    int FingerOf(SDL_FingerID id) {
        if (const auto found = fingers.find(id); found != fingers.end()) return found->second;
        int number = 1;
        while (std::any_of(fingers.begin(), fingers.end(),
                           [number](const auto& entry) { return entry.second == number; })) {
            ++number;
        }
        fingers.emplace(id, number);
        return number;
    }

    WindowDisplay& display;
    bool wasFullscreen;
    std::map<SDL_FingerID, int> fingers;
    Gamepads gamepads;
};
}  // namespace

void WindowLoop::InstallDisplay(const LaunchOptions& options) {
    RenderSystem& rendering = RenderSystem::Instance();
    // A run from the command line that takes pictures draws every frame, so that each one
    // shows its frame exactly; tests draw when they capture.
    rendering.SetDrawEveryFrame(!options.headless || !options.screenshot.empty() || !options.script.empty());
    // A window that draws only what changes steps ambient motions 20 times a second, which
    // the eye does not tell from every frame, and sleeps between the steps; runs that take
    // pictures keep every frame, as the browser does, whose animation frames never sleep.
#if defined(__EMSCRIPTEN__)
    const bool watched = false;
#else
    const bool watched = !options.headless && options.screenshot.empty() && options.script.empty();
#endif
    TweenSystem::Instance().SetAmbientStepsPerSecond(watched ? kAmbientStepsPerSecond : 0);
    if (options.headless) {
        // Tests boot many times; the surface and its textures are kept across boots.
        if (rendering.display() == nullptr || rendering.display()->IsWindowed()) {
            rendering.SetDisplay(std::make_unique<HeadlessDisplay>());
        }
        return;
    }
    int width = options.width;
    int height = options.height;
    // --size wins; a stored size is shrunk where it no longer fits; a first start fills the
    // display's height.
    auto sizing = WindowDisplay::eSizing::EXACT;
    if (!options.sizeChosen) {
        sizing = Prefs::HasKey(PreferenceKeys::kWindowWidth) ? WindowDisplay::eSizing::SHRINK_TO_FIT
                                                             : WindowDisplay::eSizing::FIRST_START;
        width =
            std::clamp(Prefs::GetInt(PreferenceKeys::kWindowWidth, width), kSmallestWindow, kLargestWindow);
        height =
            std::clamp(Prefs::GetInt(PreferenceKeys::kWindowHeight, height), kSmallestWindow, kLargestWindow);
    }
    auto window =
        std::make_unique<WindowDisplay>(width, height, GameSettings::FullscreenOn(), sizing, SNOUT_APP_ID);
    if (!window->IsOpen()) {
        Log::Error("No window can be opened: " + window->OpenError());
        rendering.SetDisplay(nullptr);
        return;
    }
    window->SetIcon("App/Icon");
    rendering.SetDisplay(std::move(window));
    // A frame on screen never waits for a picture's new size; headless runs stay reproducible.
    SpriteLibrary::SetRasteriseInBackground(true);
}

namespace {
double SteadySeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// What the run carries from one frame to the next.
struct Running {
    const LaunchOptions& options;
    EventFeed feed;
    FramePacer pacer;
    double startSeconds = Time::UnscaledNow();
    float delta = App::kFrameSeconds;
    long frame = 0;
    // --test-pad: made once the feed has started SDL's controllers.
    std::unique_ptr<TestPad> testPad = nullptr;
#if defined(__EMSCRIPTEN__)
    // The language the page was last told.
    std::string pageLanguage{};
#endif
};
std::optional<Running> running;

#if defined(__EMSCRIPTEN__)
// The page speaks before the game runs (while it loads, while another tab plays): it keeps the
// language the game speaks, which the settings may have chosen over the browser's, for then.
void TellPageTheLanguage(std::string& told) {
    const std::string_view chosen = Translation::Chosen();
    if (chosen == told) return;
    told = chosen;
    EM_ASM(
        {
            try {
                localStorage.setItem('snoutabout-language', UTF8ToString($0));
            } catch (error) {
                // A page without storage asks the browser's languages again next time.
            }
        },
        told.c_str());
}
#endif

FramePacer::Clock WindowClock() {
    return {SteadySeconds,
            [](double seconds) {
                SDL_Event event;
                // Rounded up, so that the frame after the wait finds its change due.
                const auto milliseconds = static_cast<int>(std::ceil(seconds * 1000.0));
                if (SDL_WaitEventTimeout(&event, milliseconds) != 0) running->feed.Handle(event);
            },
            [](double seconds) { SDL_Delay(static_cast<Uint32>(seconds * 1000.0)); }};
}
}  // namespace

int WindowLoop::Run(const LaunchOptions& options) {
    WindowDisplay* display = Window();
    if (display == nullptr) {
        Log::Error("Run with --headless where there is no display");
        return 1;
    }
    running.emplace(Running{options, EventFeed(*display), FramePacer(WindowClock())});
    if (!options.testPad.empty()) running->testPad = std::make_unique<TestPad>(options.testPad);
#if defined(__EMSCRIPTEN__)
    // The browser calls each frame from its animation frame and paces it; this never returns.
    emscripten_set_main_loop(
        [] {
            if (!Step()) emscripten_cancel_main_loop();
        },
        0, true);
#else
    while (Step()) {
    }
#endif
    running.reset();
    if (!options.screenshot.empty() && !ScreenCapture::Write(options.screenshot)) return 1;
    return 0;
}

bool WindowLoop::Step() {
    Running& run = *running;
    const LaunchOptions& options = run.options;
    if (options.frames && run.frame >= *options.frames) return false;
    if (options.seconds && Time::UnscaledNow() - run.startSeconds >= *options.seconds) return false;
    ++run.frame;
    if (run.testPad) run.testPad->Feed();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) run.feed.Handle(event);
    run.feed.FollowFullscreen();
#if defined(__EMSCRIPTEN__)
    TellPageTheLanguage(run.pageLanguage);
#endif
    if (Platform::QuitRequested()) return false;
    App::StepFrame(run.delta);
    const bool shown = RenderSystem::Instance().Present();
#if defined(__EMSCRIPTEN__)
    // The browser's animation frames pace the loop; it never sleeps here.
    run.delta = run.pacer.AfterFrame({shown, false, std::nullopt}, true, 0);
#else
    // A scripted run keeps its frames on time; a test pad's file is read a few times a
    // second on a still screen, as nothing wakes the loop for it.
    const std::optional<double> due = run.testPad ? std::optional<double>(0.0) : World::SecondsUntilDue();
    run.delta = run.pacer.AfterFrame({shown, TweenSystem::Instance().AmbientStepped(), due},
                                     !options.script.empty(), Platform::TargetFrameRate());
#endif
    return true;
}
