/*
 * Keeps the play figures in memory and mirrors them to a JSON file. Levels, minigame results and
 * clearing rewrite the whole file at once, while play time gathers in unsavedSeconds until Flush
 * moves its whole seconds into today's entry of days. Load goes through FromJson, which replaces
 * the figures only after the full text has been read. Instance starts with empty figures, so Load
 * has to come before the first change, or the next Save writes over the stored ones.
 */
#include "game/services/stats/PlayStats.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayClock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {
// In the order of eMinigame, whose value is the index here and in minigames. The strings are also
// the keys in the file, so a renamed one no longer finds its stored record.
constexpr std::array<std::string_view, PlayStats::kMinigameCount> kMinigameKeys = {
    "racing", "magician", "planets", "jump", "tictactoe", "airhockey"};
// The only worlds that are recorded or read back; other names are ignored.
constexpr std::array<std::string_view, 3> kThemes = {"Classic", "Enemies", "Traps"};
// FromJson refuses any other number, and Load then puts the file aside, so raising this drops
// existing figures unless the older format is still read.
constexpr int kFormatVersion = 1;
constexpr double kSaveEverySeconds = 60.0;
constexpr int kLastLevel = 30;
// Day numbers a clock can sensibly give: 1970 to about 4700.
constexpr int kMaxDayNumber = 1'000'000;

bool IsTheme(std::string_view name) {
    return std::find(kThemes.begin(), kThemes.end(), name) != kThemes.end();
}

// Reads an integer or gives the fallback, which is also what a missing key gets, as callers pass
// null for it. Integers out of range are clamped, so a last level of 45 becomes 30, but a
// fractional 3.0 counts as no integer. The fallback may lie outside the range to mark a bad value.
std::int64_t Bounded(const nlohmann::json& value, std::int64_t low, std::int64_t high,
                     std::int64_t fallback) {
    if (!value.is_number_integer()) return fallback;
    const auto number = value.get<std::int64_t>();
    return std::clamp(number, low, high);
}

// Stops at the same cap that FromJson applies, so a count that was written reads back unchanged.
std::int64_t Saturating(std::int64_t count) { return std::min(count + 1, PlayStats::kMaxCount); }
}  // namespace

ClassWide<std::unique_ptr<PlayStats>> PlayStats::instance;

PlayStats& PlayStats::Instance() {
    // The constructor is private, which std::make_unique could not call.
    if (!instance.Get()) instance = std::unique_ptr<PlayStats>(new PlayStats());
    return *instance.Get();
}

std::string_view PlayStats::KeyOf(eMinigame game) { return kMinigameKeys[static_cast<std::size_t>(game)]; }

std::filesystem::path PlayStats::Path() { return Platform::DataFolder() / "stats.json"; }

// Keeps the latest level, not the highest: level 12 followed by level 3 leaves 3.
void PlayStats::LevelPlayed(std::string_view themeName, int level) {
    if (!IsTheme(themeName) || level < 1 || level > kLastLevel) return;
    // The map's std::less<> lets a string_view be looked up directly; a std::string is built only
    // for a world's first entry.
    auto found = lastLevels.find(themeName);
    if (found == lastLevels.end()) found = lastLevels.emplace(std::string(themeName), 0).first;
    found->second = level;
    Save();
}

void PlayStats::MinigameEnded(eMinigame game, eOutcome outcome, std::int64_t result) {
    MinigameRecord& record = minigames[static_cast<std::size_t>(game)];
    record.played = Saturating(record.played);
    if (outcome == eOutcome::WON) record.won = Saturating(record.won);
    if (outcome == eOutcome::DRAWN) record.drawn = Saturating(record.drawn);
    if (outcome == eOutcome::LOST) record.lost = Saturating(record.lost);
    // A negative result must not be stored, because a best below 0 means that no game has been
    // played.
    result = std::clamp<std::int64_t>(result, 0, kMaxCount);
    // The first result is taken whatever it is, even 0. After that a racing time of 39 replaces
    // 42, while in the other games only a higher result does. A tie changes nothing.
    const bool better =
        record.best < 0 || (LowerIsBetter(game) ? result < record.best : result > record.best);
    if (better) record.best = result;
    Save();
}

void PlayStats::AddPlayTime(double seconds) {
    // Written as a negated comparison so that NaN is turned away too. A single step longer than a
    // day is dropped whole.
    if (!(seconds > 0.0) || seconds > kSecondsPerDay) return;
    unsavedSeconds += seconds;
    if (unsavedSeconds >= kSaveEverySeconds) Flush();
}

// Moves only whole seconds: 61.4 gathered adds 61 to the day and leaves 0.4 for later. The day is
// the one at the time of the call, so seconds gathered just before midnight can count for the new
// day. With less than a second gathered nothing is written.
void PlayStats::Flush() {
    const double whole = std::floor(unsavedSeconds);
    if (whole < 1.0) return;
    unsavedSeconds -= whole;
    AddToDay(PlayClock::Today(), static_cast<int>(whole));
    Save();
}

void PlayStats::AddToDay(int day, int seconds) {
    auto found =
        std::find_if(days.begin(), days.end(), [day](const DayRecord& entry) { return entry.day == day; });
    if (found == days.end()) {
        days.push_back(DayRecord{day, 0});
        std::sort(days.begin(), days.end(),
                  [](const DayRecord& a, const DayRecord& b) { return a.day < b.day; });
        // Adding and sorting move the elements, so the entry has to be looked up again.
        found = std::find_if(days.begin(), days.end(),
                             [day](const DayRecord& entry) { return entry.day == day; });
    }
    found->seconds = std::min(found->seconds + seconds, kSecondsPerDay);
    // Only the latest days are kept, and today's always, also after the clock went back.
    std::erase_if(days,
                  [day](const DayRecord& entry) { return entry.day != day && entry.day <= day - kDaysKept; });
    // The erase above leaves the 14 days up to today (day 100 keeps 87 to 100) and also later
    // days, which exist after the clock went back. If more than 15 remain, the earliest go first;
    // when today's is at the front, the one behind it goes instead.
    while (days.size() > static_cast<std::size_t>(kDaysKept) + 1) {
        days.erase(days.front().day == day ? days.begin() + 1 : days.begin());
    }
}

void PlayStats::Clear() {
    lastLevels.clear();
    minigames = {};
    days.clear();
    // Time still waiting is dropped too, or the next Flush would bring it back.
    unsavedSeconds = 0.0;
    Save();
    Log::Info("Play figures cleared");
}

int PlayStats::LastLevel(std::string_view themeName) const {
    const auto found = lastLevels.find(themeName);
    return found == lastLevels.end() ? 0 : found->second;
}

const PlayStats::MinigameRecord& PlayStats::Minigame(eMinigame game) const {
    return minigames[static_cast<std::size_t>(game)];
}

// Today is the last slot: with today at 100, day 98 is 2 back and lands in slot 14 - 1 - 2 = 11.
// Days without an entry stay 0, and entries dated after today are left out.
std::array<int, PlayStats::kDaysKept> PlayStats::LastDays() const {
    std::array<int, kDaysKept> seconds{};
    const int today = PlayClock::Today();
    for (const DayRecord& entry : days) {
        const int back = today - entry.day;
        if (back >= 0 && back < kDaysKept)
            seconds[static_cast<std::size_t>(kDaysKept - 1 - back)] = entry.seconds;
    }
    // Time not yet flushed is added to the answer only, so the figure is current without a write.
    const double pending = std::floor(unsavedSeconds);
    seconds.back() = std::min(seconds.back() + static_cast<int>(pending), kSecondsPerDay);
    return seconds;
}

int PlayStats::TodaySeconds() const { return LastDays().back(); }

// Leaves out unsavedSeconds, so time counts in the file only after Flush. Worlds appear once
// played, but every minigame is written, with a best of -1 if unplayed.
std::string PlayStats::ToJson() const {
    nlohmann::json root = nlohmann::json::object();
    root["version"] = kFormatVersion;
    nlohmann::json worlds = nlohmann::json::object();
    for (const auto& [theme, level] : lastLevels) worlds[theme] = {{"lastLevel", level}};
    root["worlds"] = worlds;
    nlohmann::json games = nlohmann::json::object();
    for (std::size_t i = 0; i < kMinigameCount; ++i) {
        const MinigameRecord& record = minigames[i];
        games[std::string(kMinigameKeys[i])] = {{"played", record.played},
                                                {"won", record.won},
                                                {"drawn", record.drawn},
                                                {"lost", record.lost},
                                                {"best", record.best}};
    }
    root["minigames"] = games;
    nlohmann::json dayList = nlohmann::json::array();
    for (const DayRecord& entry : days) dayList.push_back({{"day", entry.day}, {"seconds", entry.seconds}});
    root["days"] = dayList;
    return root.dump(1);
}

// Returns false with the members untouched when the text is no JSON, no object or of another
// version. A missing or mistyped section only counts as empty.
bool PlayStats::FromJson(std::string_view text) {
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        if (!root.is_object() ||
            Bounded(root.value("version", nlohmann::json()), 0, 1000, 0) != kFormatVersion)
            return false;
        // Everything is read into locals first, so an exception halfway cannot leave old and new
        // figures mixed.
        std::map<std::string, int, std::less<>> readLevels;
        if (const auto worlds = root.find("worlds"); worlds != root.end() && worlds->is_object()) {
            for (const std::string_view theme : kThemes) {
                const auto world = worlds->find(std::string(theme));
                if (world == worlds->end() || !world->is_object()) continue;
                const auto level = Bounded(world->value("lastLevel", nlohmann::json()), 0, kLastLevel, 0);
                // Level 0 stands for none, which LastLevel already answers for a world without an
                // entry.
                if (level > 0) readLevels.emplace(std::string(theme), static_cast<int>(level));
            }
        }
        std::array<MinigameRecord, kMinigameCount> readGames{};
        if (const auto games = root.find("minigames"); games != root.end() && games->is_object()) {
            for (std::size_t i = 0; i < kMinigameCount; ++i) {
                const auto game = games->find(std::string(kMinigameKeys[i]));
                if (game == games->end() || !game->is_object()) continue;
                // The lower bound doubles as the fallback: 0 for counts, -1 for a best that was
                // never set.
                const auto field = [&game](const char* key, std::int64_t low) {
                    return Bounded(game->value(key, nlohmann::json()), low, kMaxCount, low);
                };
                readGames[i] = MinigameRecord{field("played", 0), field("won", 0), field("drawn", 0),
                                              field("lost", 0), field("best", -1)};
            }
        }
        std::vector<DayRecord> readDays;
        if (const auto list = root.find("days"); list != root.end() && list->is_array()) {
            for (const nlohmann::json& entry : *list) {
                // Lets in at most kDaysKept + 1 days, the bound that days promises; the first ones
                // in the file win.
                if (!entry.is_object() || readDays.size() > static_cast<std::size_t>(kDaysKept)) continue;
                const auto day = Bounded(entry.value("day", nlohmann::json()), 0, kMaxDayNumber, -1);
                const auto seconds = Bounded(entry.value("seconds", nlohmann::json()), 0, kSecondsPerDay, 0);
                // Only a day that is no integer arrives as -1, since a negative integer is clamped
                // to 0.
                if (day < 0) continue;
                const bool seen = std::any_of(readDays.begin(), readDays.end(),
                                              [day](const DayRecord& other) { return other.day == day; });
                if (!seen) readDays.push_back(DayRecord{static_cast<int>(day), static_cast<int>(seconds)});
            }
        }
        // The file may list days in any order, but AddToDay relies on the earliest being at the
        // front.
        std::sort(readDays.begin(), readDays.end(),
                  [](const DayRecord& a, const DayRecord& b) { return a.day < b.day; });
        lastLevels = std::move(readLevels);
        minigames = readGames;
        days = std::move(readDays);
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("Play figures unreadable: ") + error.what());
        return false;
    }
}

void PlayStats::Load() {
    const std::filesystem::path path = Path();
    const SafeFile::Contents contents = SafeFile::ReadOwn(path, kMaxFileBytes);
    // A link, FIFO or device at the name has been logged and kept aside already.
    if (contents.status == SafeFile::eStatus::ABSENT || contents.status == SafeFile::eStatus::NOT_REGULAR)
        return;
    if (!contents.Ok() || !FromJson(contents.bytes)) {
        Log::Error("Play figures " + path.string() + " are unreadable; counting again from nothing");
        // Done before anything can save again, as the next Save writes to the same path.
        AtomicFile::KeepAside(path);
        // FromJson leaves the members as they were when it fails, so they are emptied here.
        // Gathered unsavedSeconds stay and still count.
        lastLevels.clear();
        minigames = {};
        days.clear();
    }
}

void PlayStats::Save() {
    // A failed write keeps the figures in memory; the next change tries again.
    if (!AtomicFile::Write(Path(), ToJson())) Log::Error("Cannot write the play figures " + Path().string());
}
