/*
 * Turns a text script into timed input events and feeds them to Input as if a person had made
 * them. Parse checks the text and yields commands, SetCommands breaks each into smaller events
 * sorted by time, and Feed sends those that are due. LoadFile chains the first two for a file. The
 * queue, its cursor and the object locator sit in one shared state, so one script plays at a time
 * and a new one replaces the old.
 */
#include "engine/input/ScriptPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {
constexpr double kSwipeSeconds = 0.1;
constexpr float kNamedSwipePixels = 200.0F;
constexpr int kScriptFinger = 0;

// The kind decides which fields count: pixel for pointer steps, key for key steps, text for a file
// or object name.
struct PendingEvent {
    enum class eKind { DOWN, MOVE, UP, KEY_DOWN, KEY_UP, SCREENSHOT, TAP_OBJECT };
    PendingEvent(double at, eKind what, Vector2 where = {}, eKey which = eKey::ESCAPE, std::string name = {})
        : time(at), kind(what), pixel(where), key(which), text(std::move(name)) {}
    double time;
    eKind kind;
    Vector2 pixel;
    eKey key;
    std::string text;
};

struct ScriptState {
    // In time order; events before `next` have been fed. A cursor rather than erasing the
    // fed ones keeps each frame's cost to the events due in it, however long the script.
    std::vector<PendingEvent> pending;
    std::size_t next = 0;
    ScriptPlayer::ObjectLocator objectLocator;
};
EngineState<ScriptState> script;

// Names are matched exactly, in lower case. F11 and PAUSE have none here, so a script cannot press
// them.
const std::map<std::string, eKey, std::less<>> kKeys = {
    {"escape", eKey::ESCAPE}, {"x", eKey::X},         {"up", eKey::UP},
    {"down", eKey::DOWN},     {"left", eKey::LEFT},   {"right", eKey::RIGHT},
    {"enter", eKey::ENTER},   {"space", eKey::SPACE}, {"backspace", eKey::BACKSPACE},
    {"0", eKey::DIGIT0},      {"1", eKey::DIGIT1},    {"2", eKey::DIGIT2},
    {"3", eKey::DIGIT3},      {"4", eKey::DIGIT4},    {"5", eKey::DIGIT5},
    {"6", eKey::DIGIT6},      {"7", eKey::DIGIT7},    {"8", eKey::DIGIT8},
    {"9", eKey::DIGIT9},      {"tab", eKey::TAB},     {"shift-tab", eKey::SHIFT_TAB}};

// Accepts 0 and 1 themselves. On false the value may already be changed, so the caller must drop
// the command.
bool ReadFraction(std::istringstream& words, float& value) {
    if (!(words >> value)) return false;
    return value >= 0.0F && value <= 1.0F;
}

// Uses the screen size at the moment of the call: at 1920 by 1080, (0.5, 0.25) becomes (960, 270).
// SetCommands stores the result, so the size must be known by then.
Vector2 ToPixels(Vector2 fraction) {
    return {fraction.x * static_cast<float>(Screen::Width()),
            fraction.y * static_cast<float>(Screen::Height())};
}

// Queues a press, six evenly spaced moves and a release. A swipe at 2.0 s presses at 2.0, moves at
// about 2.017, 2.033 and so on up to 2.1, and lets go at 2.1001.
void AddSwipe(double start, Vector2 fromPixel, Vector2 toPixel) {
    script->pending.emplace_back(start, PendingEvent::eKind::DOWN, fromPixel);
    constexpr int kSteps = 6;
    for (int step = 1; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        script->pending.emplace_back(start + kSwipeSeconds * t, PendingEvent::eKind::MOVE,
                                     Vector2::Lerp(fromPixel, toPixel, t));
    }
    // The release comes 0.0001 s after the last move, more than Feed's slack, so a frame exactly
    // on that move does not release yet. Taps and keys space their release the same way.
    script->pending.emplace_back(start + kSwipeSeconds + 1e-4, PendingEvent::eKind::UP, toPixel);
}
}  // namespace

// Draws the words of a line from one stream, so the order of the reads is the grammar. Times may
// go backwards between lines, since SetCommands sorts. An empty script succeeds with an empty
// list.
std::optional<std::vector<ScriptPlayer::Command>> ScriptPlayer::Parse(std::string_view script,
                                                                      std::string& error) {
    std::vector<Command> commands;
    std::istringstream lines{std::string(script)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string verb;
        Command command;
        command.line = number;
        // Without a time, a blank or comment line is skipped and any other word is an error. A
        // fresh stream looks again because the failed read leaves `words` unusable.
        if (!(words >> command.time)) {
            std::string rest;
            if (std::istringstream(line) >> rest) {
                error = "line " + std::to_string(number) + ": expected a time in seconds";
                return std::nullopt;
            }
            continue;
        }
        auto fail = [&](const std::string& reason) {
            error = "line " + std::to_string(number) + ": " + reason;
            return std::nullopt;
        };
        if (command.time < 0.0 || !(words >> verb)) return fail("expected a time and a command");
        if (verb == "tap") {
            std::string target;
            if (!(words >> target)) return fail("tap needs a point or @name");
            if (target.starts_with('@') && target.size() > 1) {
                command.kind = Command::eKind::TAP_OBJECT;
                command.text = target.substr(1);
            } else {
                std::istringstream point(target);
                // The x was already taken as `target`, so it is read from that word and the y from
                // the rest of the line.
                if (!ReadFraction(point, command.from.x) || !ReadFraction(words, command.from.y)) {
                    return fail("tap needs two fractions between 0 and 1");
                }
                command.kind = Command::eKind::TAP_POINT;
            }
        } else if (verb == "swipe") {
            command.kind = Command::eKind::SWIPE;
            std::string first;
            if (!(words >> first)) return fail("swipe needs a direction or two points");
            // Window pixels grow downwards, so up is a negative y.
            const std::map<std::string, Vector2, std::less<>> directions = {
                {"up", {0, -1}}, {"down", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
            if (const auto found = directions.find(first); found != directions.end()) {
                // The text marks a named swipe for SetCommands; `to` then holds a unit direction,
                // not a point.
                command.text = first;
                command.to = found->second;
            } else {
                std::istringstream start(first);
                if (!ReadFraction(start, command.from.x) || !ReadFraction(words, command.from.y) ||
                    !ReadFraction(words, command.to.x) || !ReadFraction(words, command.to.y)) {
                    return fail("swipe needs up, down, left, right or four fractions between 0 and 1");
                }
            }
        } else if (verb == "key") {
            std::string name;
            words >> name;
            const auto found = kKeys.find(name);
            if (found == kKeys.end()) return fail("unknown key '" + name + "'");
            command.kind = Command::eKind::KEY;
            command.key = found->second;
        } else if (verb == "screenshot") {
            command.kind = Command::eKind::SCREENSHOT;
            if (!(words >> command.text)) return fail("screenshot needs a file name");
        } else {
            return fail("unknown command '" + verb + "'");
        }
        std::string extra;
        if (words >> extra) return fail("unexpected '" + extra + "'");
        commands.push_back(std::move(command));
    }
    return commands;
}

bool ScriptPlayer::LoadFile(const std::filesystem::path& file, std::string& error) {
    // Only a regular file, read with a bound: a folder or a device would read as an empty
    // script or never end, and a read error must not pass for one either.
    const SafeFile::Contents contents = SafeFile::ReadNamed(file, kMaxFileSize);
    if (!contents.Ok()) {
        error = contents.problem;
        return false;
    }
    // Commands are set only after the whole file has parsed, so a bad script leaves the one now
    // playing untouched.
    std::optional<std::vector<Command>> commands = Parse(contents.bytes, error);
    if (!commands) return false;
    SetCommands(*commands);
    return true;
}

void ScriptPlayer::SetCommands(const std::vector<Command>& commands) {
    script->pending.clear();
    script->next = 0;
    for (const Command& command : commands) {
        switch (command.kind) {
            case Command::eKind::TAP_POINT:
                script->pending.emplace_back(command.time, PendingEvent::eKind::DOWN, ToPixels(command.from));
                script->pending.emplace_back(command.time + 1e-4, PendingEvent::eKind::UP,
                                             ToPixels(command.from));
                break;
            case Command::eKind::TAP_OBJECT:
                // The object is looked up when the tap falls due, not now, as it may not be on
                // screen yet.
                script->pending.emplace_back(command.time, PendingEvent::eKind::TAP_OBJECT, Vector2(),
                                             eKey::ESCAPE, command.text);
                break;
            case Command::eKind::SWIPE:
                if (!command.text.empty()) {
                    // On an 800 by 600 screen, "swipe up" runs from (400, 300) to (400, 100).
                    const Vector2 centre = ToPixels({0.5F, 0.5F});
                    AddSwipe(command.time, centre, centre + command.to * kNamedSwipePixels);
                } else {
                    AddSwipe(command.time, ToPixels(command.from), ToPixels(command.to));
                }
                break;
            case Command::eKind::KEY:
                script->pending.emplace_back(command.time, PendingEvent::eKind::KEY_DOWN, Vector2(),
                                             command.key);
                script->pending.emplace_back(command.time + 1e-4, PendingEvent::eKind::KEY_UP, Vector2(),
                                             command.key);
                break;
            case Command::eKind::SCREENSHOT:
                script->pending.emplace_back(command.time, PendingEvent::eKind::SCREENSHOT, Vector2(),
                                             eKey::ESCAPE, command.text);
                break;
        }
    }
    // Feed stops at the first event not yet due, so the list must be in order. A stable sort keeps
    // events of equal time as written, such as two keys at 3.0 s.
    std::stable_sort(script->pending.begin(), script->pending.end(),
                     [](const PendingEvent& a, const PendingEvent& b) { return a.time < b.time; });
}

bool ScriptPlayer::IsFinished() { return script->next == script->pending.size(); }

void ScriptPlayer::SetObjectLocator(ObjectLocator locator) { script->objectLocator = std::move(locator); }

// A late frame feeds everything missed in one go: after a frame at 1.0 s, one at 1.5 s sends a
// whole swipe of 1.2 s, press to release.
void ScriptPlayer::Feed(double now) {
    // Times are compared with a little slack: a command at 1.0 s runs on the frame at 1.0 s.
    constexpr double kSlack = 1e-6;
    for (; script->next < script->pending.size() && script->pending[script->next].time <= now + kSlack;
         ++script->next) {
        // A reference into the list, so nothing called below may set new commands.
        const PendingEvent& event = script->pending[script->next];
        switch (event.kind) {
            case PendingEvent::eKind::DOWN:
                Input::PointerDown(kScriptFinger, event.pixel);
                break;
            case PendingEvent::eKind::MOVE:
                Input::PointerMove(kScriptFinger, event.pixel);
                break;
            case PendingEvent::eKind::UP:
                Input::PointerUp(kScriptFinger, event.pixel);
                break;
            case PendingEvent::eKind::KEY_DOWN:
                Input::KeyDown(event.key);
                break;
            case PendingEvent::eKind::KEY_UP:
                Input::KeyUp(event.key);
                break;
            case PendingEvent::eKind::SCREENSHOT:
                ScreenCapture::Write(event.text);
                break;
            case PendingEvent::eKind::TAP_OBJECT: {
                // Without a locator, or when it finds nothing, the tap is logged and dropped and
                // the script goes on.
                const std::optional<Vector2> centre =
                    script->objectLocator ? script->objectLocator(event.text) : std::nullopt;
                if (!centre) {
                    Log::Error("Script: no object named " + event.text + " on screen");
                    break;
                }
                Input::PointerDown(kScriptFinger, *centre);
                Input::PointerUp(kScriptFinger, *centre);
                break;
            }
        }
    }
    if (IsFinished()) {
        // A played script gives its memory back.
        script->pending = {};
        // Must go back with the list: IsFinished compares the two, and 0 of 0 still reads as
        // finished.
        script->next = 0;
    }
}
