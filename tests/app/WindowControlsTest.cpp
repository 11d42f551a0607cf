#include "game/services/PreferenceKeys.h"
#include "tests/harness/GameProcess.h"
#include "tests/harness/TestApp.h"
#include "tests/harness/VirtualScreen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if SNOUT_HAVE_X11
// Last: Xlib's macros (None, Status, Bool) would clash with names in the headers above.
#include <X11/Xlib.h>
#endif

// The game program in a real window on a virtual X screen, played by real X key events
// (xdotool) and by a virtual game pad (--test-pad) through SDL's own event path; what it does
// is read from its --trace lines and, after it quits, from its saved preferences.
namespace {
using Clock = std::chrono::steady_clock;

// Runs the command and gives back what it printed.
std::string OutputOf(const std::string& command) {
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    ::pclose(pipe);
    return text;
}

// The game, its screen and its pad for one test. Each wait is bounded; a state the game
// reports ends it at once.
class WindowGame final {
public:
    static constexpr double kBound = 15.0;

    explicit WindowGame(const std::vector<std::string>& flags = {})
        : screen(1366, 768), data(TestApp::MakeTempFolder()), pad(data / "pad") {
        // The pad reads the file from its start, so it is there, empty, before the game.
        const std::ofstream created(pad);
        if (!screen.IsRunning()) return;
        std::vector<std::string> arguments = {"--trace",    "--size",      "540x720",    "--seconds", "120",
                                              "--data-dir", data.string(), "--test-pad", pad.string()};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        game.emplace(SNOUT_GAME_PROGRAM, arguments, std::vector<std::string>{"DISPLAY=" + screen.Display()});
    }
    ~WindowGame() {
        // Ended before its folder goes: a running game may write in it at any moment.
        game.reset();
        std::error_code error;
        std::filesystem::remove_all(data, error);
    }
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // Started and shown, with the keyboard's focus on its window.
    bool Started() {
        if (!game || !Await("scene MainMenu")) return false;
        const std::string found =
            OutputOf("DISPLAY=" + screen.Display() +
                     " timeout 20 xdotool search --sync --class com.meadowpixel.snoutabout");
        window = std::strtoul(found.c_str(), nullptr, 10);
        return window != 0 && X("windowfocus --sync " + std::to_string(window));
    }

    // Whether a trace line holding the text comes (after what was already awaited).
    bool Await(std::string_view text, double seconds = kBound) { return Next(text, seconds).has_value(); }

    // The rest of the next trace line that starts with the text, if it comes in time.
    std::optional<std::string> Next(std::string_view text, double seconds = kBound) {
        if (!game) return std::nullopt;
        const std::string wanted = "Trace: " + std::string(text);
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            const std::string output = game->Output();
            const std::size_t at = output.find(wanted, readTo);
            const std::size_t lineEnd = at == std::string::npos ? at : output.find('\n', at);
            if (lineEnd != std::string::npos) {
                readTo = lineEnd + 1;
                return output.substr(at + wanted.size(), lineEnd - at - wanted.size());
            }
            if (Clock::now() >= end) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // A real key press and release, as X names the key ("Tab", "Return", "shift+Tab", "5").
    bool Key(const std::string& key) { return X("key " + key); }

    // Presses the key until the focus lands on one of the controls; the name it landed on.
    std::string MoveFocusTo(std::initializer_list<std::string_view> names, const std::string& key = "Tab") {
        return MoveFocusBy(names, [this, &key] { return Key(key); });
    }
    // The same with a pad's button.
    std::string PadFocusTo(std::initializer_list<std::string_view> names, const std::string& button) {
        return MoveFocusBy(names, [this, &button] { return Pad(button); });
    }

    // One press of the test pad's button.
    bool Pad(const std::string& button) {
        std::ofstream file(pad, std::ios::app);
        file << button << '\n';
        return static_cast<bool>(file);
    }

    // A key pressed (or a pad's button, or the close button), then the trace line it must
    // bring, when one is named; a failure says which was missing, with the game's output.
    testing::AssertionResult KeyThen(const std::string& key, std::string_view awaited = {}) {
        return Then(Key(key), "key " + key, awaited);
    }
    testing::AssertionResult PadThen(const std::string& button, std::string_view awaited = {}) {
        return Then(Pad(button), "pad " + button, awaited);
    }
    testing::AssertionResult CloseThen(std::string_view awaited) {
        return Then(CloseButton(), "the close button", awaited);
    }
    // The focus moved onto the control by presses of the key, the control pressed by Return,
    // then the trace line, when one is named.
    testing::AssertionResult Choose(std::string_view control, std::string_view awaited = {},
                                    const std::string& moveKey = "Tab") {
        if (MoveFocusTo({control}, moveKey) != control) return Failed("no focus on " + std::string(control));
        return KeyThen("Return", awaited);
    }
    // The same by the pad: moved by the button, pressed by A.
    testing::AssertionResult PadChoose(std::string_view control, const std::string& moveButton,
                                       std::string_view awaited = {}) {
        if (PadFocusTo({control}, moveButton) != control)
            return Failed("no focus on " + std::string(control));
        return PadThen("a", awaited);
    }

    // The window manager's close message, as the close button or Alt-F4 sends it.
    bool CloseButton() const {
#if SNOUT_HAVE_X11
        Display* x = XOpenDisplay(screen.Display().c_str());
        if (x == nullptr) return false;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        const bool sent = XSendEvent(x, window, False, NoEventMask, &event) != 0;
        XCloseDisplay(x);
        return sent;
#else
        return false;
#endif
    }

    // Whether a trace line so far holds the text.
    bool Saw(std::string_view text) const {
        return game->Output().find("Trace: " + std::string(text)) != std::string::npos;
    }
    // Whether the game's output, trace or not, shows the text in time.
    bool AwaitOutput(const std::string& text) const { return game->WaitForOutput(text, kBound); }
    std::optional<int> Ended() { return game->WaitFor(kBound); }
    // Also for a message when the screen or the game did not start.
    std::string Output() const { return game ? game->Output() : "(no virtual screen, so no game)"; }

    // The preferences it saved (after it ended), or null.
    nlohmann::json Prefs() const {
        std::ifstream file(data / "prefs.json");
        return nlohmann::json::parse(file, nullptr, false);
    }

private:
    testing::AssertionResult Failed(const std::string& what) const {
        return testing::AssertionFailure() << what << "\n" << Output();
    }
    testing::AssertionResult Then(bool pressed, const std::string& input, std::string_view awaited) {
        if (!pressed) return Failed("could not press " + input);
        if (!awaited.empty() && !Await(awaited))
            return Failed("no '" + std::string(awaited) + "' after " + input);
        return testing::AssertionSuccess();
    }

    bool X(const std::string& command) const {
        return std::system(("DISPLAY=" + screen.Display() + " xdotool " + command).c_str()) == 0;
    }

    template <class Press>
    std::string MoveFocusBy(std::initializer_list<std::string_view> names, Press press) {
        // Bounded by the most controls a screen has (the settings' list with every language).
        int moves = 0;
        std::string last;
        const auto end = Clock::now() + std::chrono::duration<double>(kBound);
        while (moves < 60 && Clock::now() < end) {
            // Each press moves the focus once, late perhaps on a loaded machine; pressing again
            // before its line came could pass the control by.
            if (!press()) return "";
            const std::optional<std::string> focused = Next("focus ");
            if (!focused) return "";
            for (const std::string_view name : names) {
                if (*focused == name) return *focused;
            }
            if (*focused == "none" || *focused == last) {
                // Nothing to focus yet, or nothing else (a screen still coming in): look again
                // shortly.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            last = *focused;
            ++moves;
        }
        return "";
    }

    VirtualScreen screen;
    std::filesystem::path data;
    std::filesystem::path pad;
    std::optional<GameProcess> game;
    unsigned long window = 0;
    std::size_t readTo = 0;
};

int IntPref(const nlohmann::json& prefs, std::string_view key) {
    const std::string name(key);
    if (!prefs.is_object() || !prefs.contains(name) || !prefs[name].contains("int")) return -1;
    return prefs[name]["int"].get<int>();
}

// Played by xdotool's keys.
class RealWindow : public OnVirtualScreen {
protected:
    RealWindow() : OnVirtualScreen({"xdotool"}) {}
};

// The menu as on coming back to it, every button there at once rather than after the landing
// that a start plays (the maze journey and the pad's keep the landing).
const std::vector<std::string> kMenuAtOnce = {"--pref", "BackToMenu=1"};

// Leaves from the main menu by its back key, the question answered by keys alone.
void QuitFromTheMenuByKeys(WindowGame& game) {
    ASSERT_TRUE(game.KeyThen("Escape"));
    ASSERT_TRUE(game.Choose("buttonQuitYes"));
    EXPECT_EQ(game.Ended(), 0) << game.Output();
}
}  // namespace

TEST_F(RealWindow, KeysWinAMazeAndComeBackToTheMenu) {
    WindowGame game;
    ASSERT_TRUE(game.Started()) << game.Output();
    ASSERT_TRUE(game.Choose("buttonEasy", "scene LevelSelect"));
    ASSERT_TRUE(game.Choose("Level1", "scene Gameplay"));
    // The arrows are the pig's: the first level is won by three of them.
    ASSERT_TRUE(game.Await("maze waits after 0 moves")) << game.Output();
    ASSERT_TRUE(game.KeyThen("Down", "maze waits after 1 moves"));
    ASSERT_TRUE(game.KeyThen("Up", "maze waits after 2 moves"));
    ASSERT_TRUE(game.KeyThen("Left", "maze won after 3 moves"));
    // A win goes to the level's panel or, by chance, to the duel, whose pause panel has the
    // same way out; by the focus line of a key pressed after the win, the duel's scene line has
    // come.
    ASSERT_TRUE(game.KeyThen("Tab", "focus "));
    if (game.Saw("scene GameplayRPS")) {
        ASSERT_TRUE(game.KeyThen("Escape"));
    }
    ASSERT_TRUE(game.Choose("buttonMenu", "scene LevelSelect"));
    ASSERT_TRUE(game.KeyThen("Escape", "scene MainMenu"));
    QuitFromTheMenuByKeys(game);
    EXPECT_EQ(IntPref(game.Prefs(), PreferenceKeys::kPlayerMovesLastLevel), 3);
}

TEST_F(RealWindow, KeysGoIntoAMinigameAndOutThroughItsPausePanel) {
    WindowGame game(kMenuAtOnce);
    ASSERT_TRUE(game.Started()) << game.Output();
    ASSERT_TRUE(game.Choose("buttonMinigames", "scene MinigamesPage"));
    // The page is a grid: the arrows move along it.
    ASSERT_TRUE(game.Choose("Game2MagicianScene", "scene Game2MagicianScene", "Right"));
    ASSERT_TRUE(game.KeyThen("Escape", "time scale 0"));
    ASSERT_TRUE(game.Choose("pausePanelExit", "scene MinigamesPage"));
    ASSERT_TRUE(game.KeyThen("Escape", "scene MainMenu"));
    QuitFromTheMenuByKeys(game);
}

TEST_F(RealWindow, DigitsPassTheGateAndKeysChangeTheSettings) {
    WindowGame game(kMenuAtOnce);
    ASSERT_TRUE(game.Started()) << game.Output();
    ASSERT_TRUE(game.Choose("buttonInfo", "scene ParentsPage"));
    ASSERT_TRUE(game.Choose("buttonSettings"));
    // A wrong first digit ends the attempt with a fresh question; the right answer opens.
    std::string answer;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<std::string> question = game.Next("gate asks ");
        ASSERT_TRUE(question) << game.Output();
        int first = 0;
        int second = 0;
        ASSERT_EQ(std::sscanf(question->c_str(), "%d x %d", &first, &second), 2) << *question;
        answer = std::to_string(first * second);
        if (attempt == 0) {
            const char wrong = answer[0] == '9' ? '1' : static_cast<char>(answer[0] + 1);
            ASSERT_TRUE(game.KeyThen(std::string(1, wrong)));
        }
    }
    for (const char digit : answer) ASSERT_TRUE(game.KeyThen(std::string(1, digit)));
    ASSERT_TRUE(game.KeyThen("Return"));
    ASSERT_TRUE(game.Choose("buttonMusicDown"));
    ASSERT_EQ(game.MoveFocusTo({"buttonCalmMotion"}, "shift+Tab"), "buttonCalmMotion") << game.Output();
    ASSERT_TRUE(game.KeyThen("space"));
    // Full screen follows F11 with the panel open.
    ASSERT_TRUE(game.KeyThen("F11"));
    // The back key closes the settings, then leaves the page.
    ASSERT_TRUE(game.KeyThen("Escape"));
    ASSERT_TRUE(game.KeyThen("Escape", "scene MainMenu"));
    QuitFromTheMenuByKeys(game);
    const nlohmann::json prefs = game.Prefs();
    EXPECT_EQ(IntPref(prefs, PreferenceKeys::kSettingsMusicVolume), 90) << prefs.dump();
    EXPECT_EQ(IntPref(prefs, PreferenceKeys::kSettingsCalmMotion), 1) << prefs.dump();
    EXPECT_EQ(IntPref(prefs, PreferenceKeys::kSettingsFullscreen), 1) << prefs.dump();
}

// The close button over a maze at play: the maze stops under the question and plays on after
// "stay"; a second close answered "leave" by keys ends the run.
TEST_F(RealWindow, TheCloseButtonPausesAMazeUnderTheQuestion) {
    WindowGame game(kMenuAtOnce);
    ASSERT_TRUE(game.Started()) << game.Output();
    ASSERT_TRUE(game.Choose("buttonEasy", "scene LevelSelect"));
    ASSERT_TRUE(game.Choose("Level1", "maze waits after 0 moves"));
    ASSERT_TRUE(game.CloseThen("time scale 0"));
    // The pig's arrows go to the question's two answers now, not to the maze.
    ASSERT_TRUE(game.Choose("buttonQuitNo", "time scale 1", "Right"));
    ASSERT_TRUE(game.KeyThen("Down", "maze waits after 1 moves"));
    ASSERT_TRUE(game.CloseThen("time scale 0"));
    ASSERT_TRUE(game.Choose("buttonQuitYes"));
    EXPECT_EQ(game.Ended(), 0) << game.Output();
    EXPECT_EQ(game.Output().find("maze waits after 2 moves"), std::string::npos);
}

// A game pad: the d-pad and the stick move the focus, A presses, Start pauses a maze, B goes
// back.
TEST_F(RealWindow, AGamePadPlaysThroughSdlsControllerEvents) {
    WindowGame game;
    ASSERT_TRUE(game.Started()) << game.Output();
    ASSERT_TRUE(game.AwaitOutput("Game controller: ")) << game.Output();
    // A name the pad lacks is said and passed over; the next line still presses.
    ASSERT_TRUE(game.PadThen("jump"));
    ASSERT_TRUE(game.AwaitOutput("Test pad: no button named 'jump'")) << game.Output();
    ASSERT_TRUE(game.PadChoose("buttonEasy", "down", "scene LevelSelect"));
    // The left stick is the arrows too.
    ASSERT_TRUE(game.PadChoose("Level1", "stick-right", "maze waits after 0 moves"));
    ASSERT_TRUE(game.PadThen("down", "maze waits after 1 moves"));
    ASSERT_TRUE(game.PadThen("start", "time scale 0"));
    ASSERT_TRUE(game.PadThen("b", "time scale 1"));
    ASSERT_TRUE(game.PadThen("start", "time scale 0"));
    ASSERT_TRUE(game.PadChoose("buttonMenu", "right", "scene LevelSelect"));
    ASSERT_TRUE(game.PadThen("b", "scene MainMenu"));
    ASSERT_TRUE(game.PadThen("b"));
    ASSERT_TRUE(game.PadChoose("buttonQuitYes", "left"));
    EXPECT_EQ(game.Ended(), 0) << game.Output();
}

// The pad's left stick takes air hockey's paddle when no finger holds it.
TEST_F(RealWindow, AGamePadsStickMovesTheAirHockeyPaddle) {
    WindowGame game(kMenuAtOnce);
    ASSERT_TRUE(game.Started()) << game.Output();
    ASSERT_TRUE(game.AwaitOutput("Game controller: ")) << game.Output();
    // The round buttons' row is below the worlds; the minigames' is its first.
    ASSERT_NE(game.PadFocusTo({"buttonMinigames", "buttonInfo", "buttonRate", "buttonMoreApps"}, "down"), "")
        << game.Output();
    ASSERT_TRUE(game.PadChoose("buttonMinigames", "left", "scene MinigamesPage"));
    ASSERT_TRUE(game.PadChoose("Game6AirHockeyScene", "right", "scene Game6AirHockeyScene"));
    EXPECT_TRUE(game.PadThen("stick-left", "the paddle follows the stick"));
}
