// Saves proven against power loss, not only kills. A kill leaves the page cache, which a
// power cut does not: what a crash leaves on disk is any prefix of the calls made, with the
// writes not yet covered by an fsync of their file dropped or cut short, and the names made
// or renamed since the folder's last fsync undone (newest first, as a journal commits them
// in order). The save's calls are recorded by a preloaded library (tests/powerloss/), every
// such disk state is built, and each must load to at least the progress of the last save
// that returned: the one before while the save is under way, the new one once it returned.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/services/save/NrbfWriter.h"
#include "game/services/save/Serializer.h"
#include "tests/game/services/save/nrbf/ProgressStates.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"
#include "tests/harness/FileText.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this; Record copies the variables from it for the
// child.
extern char** environ;

namespace {
// Name in the folder -> content.
using Files = std::map<std::string, std::string>;

// One recorded call in a form that Replay can apply. The kind decides which fields count: a write
// uses inode, offset and bytes, a rename only the two names. An inode of -1 marks a call on names
// or on the folder.
struct Operation {
    enum class eKind { CREATE, TRUNCATE, WRITE, FILE_SYNC, FOLDER_SYNC, RENAME, UNLINK };
    eKind kind = eKind::WRITE;
    // An index into Trace::initialData, counted by Parse, not a number from the file system.
    int inode = -1;
    std::string name;
    std::string to;
    std::size_t offset = 0;
    std::string bytes;

    // These last only once the folder is synced. A creation belongs here alone, as the new file's
    // content starts out empty.
    bool ChangesNames() const {
        return kind == eKind::CREATE || kind == eKind::RENAME || kind == eKind::UNLINK;
    }
    // These last only once their own file is synced; a folder sync does nothing for them.
    bool ChangesData() const { return kind == eKind::TRUNCATE || kind == eKind::WRITE; }
};

// The two initial members describe the disk before the first call, and each replay starts from
// copies of them. The data has an entry for every inode, including those created during the run.
struct Trace {
    std::vector<Operation> operations;
    std::map<std::string, int> initialNames;
    std::vector<std::string> initialData;
};

// Takes two digits to a byte, so "7b0a" gives an opening brace and a line feed. An odd digit at
// the end is ignored, and a pair that does not start with a hex digit makes stoi throw.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

// The recorder's lines as operations on files (inodes), following the names of the real run.
Trace Parse(const std::string& text, const std::filesystem::path& folder, const Files& initial) {
    Trace trace;
    std::map<std::string, int> names;
    for (const auto& [name, bytes] : initial) {
        // Inodes are numbered in the order of the names: with UserData.dat and
        // UserData.dat.previous present they are 0 and 1, and the first file created gets 2.
        names[name] = static_cast<int>(trace.initialData.size());
        trace.initialData.push_back(bytes);
    }
    // Copied before the lines are read, because `names` changes with every creation, rename and
    // unlink from here on.
    trace.initialNames = names;
    int inodes = static_cast<int>(trace.initialData.size());
    std::map<int, int> inodeOf;
    std::set<int> folderDescriptors;
    // Works on the text of the paths alone, so files since renamed or removed pose no problem. The
    // folder's own path gives ".".
    const auto nameOf = [&folder](const std::string& path) {
        return std::filesystem::path(path).lexically_relative(folder).string();
    };
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        Operation operation;
        if (verb == "open") {
            int fd = 0;
            int created = 0;
            int truncated = 0;
            std::string path;
            words >> fd >> created >> truncated >> path;
            const std::string name = nameOf(path);
            // A descriptor handed out again was closed, by a call the recorder cannot see
            // (closedir closes inside the C library).
            inodeOf.erase(fd);
            folderDescriptors.erase(fd);
            // The folder itself was opened. It has no inode here, and its descriptor is remembered
            // only so that an fsync on it can be told from one on a file.
            if (name == ".") {
                folderDescriptors.insert(fd);
                continue;
            }
            if (created != 0) {
                // Always a fresh inode, even for a name used before, so old content and new
                // content stay apart when a crash undoes the name change.
                names[name] = inodes++;
                trace.operations.push_back({Operation::eKind::CREATE, names[name], name, {}, 0, {}});
            }
            // A file opened without being created must already be known; otherwise at() throws and
            // the test fails instead of replaying a wrong disk.
            inodeOf[fd] = names.at(name);
            if (truncated != 0)
                trace.operations.push_back({Operation::eKind::TRUNCATE, inodeOf[fd], name, {}, 0, {}});
        } else if (verb == "write") {
            int fd = 0;
            std::size_t offset = 0;
            std::string hex;
            words >> fd >> offset >> hex;
            // The write is tied to the inode behind the descriptor, not to a name, so it still
            // reaches the right file if that was renamed after opening.
            trace.operations.push_back(
                {Operation::eKind::WRITE, inodeOf.at(fd), {}, {}, offset, FromHex(hex)});
        } else if (verb == "fsync") {
            int fd = 0;
            words >> fd;
            if (folderDescriptors.count(fd) != 0) {
                trace.operations.push_back({Operation::eKind::FOLDER_SYNC, -1, {}, {}, 0, {}});
            } else {
                trace.operations.push_back({Operation::eKind::FILE_SYNC, inodeOf.at(fd), {}, {}, 0, {}});
            }
        } else if (verb == "close") {
            int fd = 0;
            words >> fd;
            inodeOf.erase(fd);
            folderDescriptors.erase(fd);
        } else if (verb == "rename") {
            std::string from;
            std::string to;
            words >> from >> to;
            trace.operations.push_back({Operation::eKind::RENAME, -1, nameOf(from), nameOf(to), 0, {}});
            // Only the name moves; open descriptors keep their inode. An inode that stood under
            // the target name loses it but keeps its data, which a replay without this rename
            // needs.
            names[nameOf(to)] = names.at(nameOf(from));
            names.erase(nameOf(from));
        } else if (verb == "unlink") {
            std::string path;
            words >> path;
            trace.operations.push_back({Operation::eKind::UNLINK, -1, nameOf(path), {}, 0, {}});
            names.erase(nameOf(path));
        }
    }
    // Files created during the run get empty content, so that Replay can index the data by any
    // inode.
    for (std::size_t extra = trace.initialData.size(); extra < static_cast<std::size_t>(inodes); ++extra) {
        trace.initialData.emplace_back();
    }
    return trace;
}

// What became of a data change that no fsync covered. CUT halves a write; a truncation has no
// half, so Replay carries it out as if KEPT.
enum class eFate { KEPT, DROPPED, CUT };

// The disk after a crash once `prefix` calls were made: the first `namesKept` of the name
// changes not covered by a folder fsync stay, and each data change not covered by an fsync
// of its file meets its fate.
Files Replay(const Trace& trace, std::size_t prefix, const std::vector<bool>& covered, std::size_t namesKept,
             const std::map<std::size_t, eFate>& fates) {
    std::vector<std::string> data = trace.initialData;
    std::map<std::string, int> names = trace.initialNames;
    std::size_t uncoveredNames = 0;
    for (std::size_t index = 0; index < prefix; ++index) {
        const Operation& operation = trace.operations[index];
        // Covered name changes always apply; of the others the first `namesKept` do. The counter
        // stands last in the condition so that it moves for uncovered changes only. With an
        // uncovered creation and rename and `namesKept` 1, the file exists but still has its old
        // name.
        if (operation.ChangesNames() && !covered[index] && uncoveredNames++ >= namesKept) continue;
        eFate fate = eFate::KEPT;
        // at() relies on AddCrashStates giving a fate to every uncovered data change before the
        // prefix.
        if (operation.ChangesData() && !covered[index]) fate = fates.at(index);
        if (fate == eFate::DROPPED) continue;
        switch (operation.kind) {
            case Operation::eKind::CREATE:
                names[operation.name] = operation.inode;
                break;
            case Operation::eKind::RENAME:
                if (const auto from = names.find(operation.name); from != names.end()) {
                    names[operation.to] = from->second;
                    names.erase(operation.name);
                }
                break;
            case Operation::eKind::UNLINK:
                names.erase(operation.name);
                break;
            case Operation::eKind::TRUNCATE:
                data[static_cast<std::size_t>(operation.inode)].clear();
                break;
            case Operation::eKind::WRITE: {
                // The first half is kept, rounded down: 7 bytes leave 3, and a single byte leaves
                // none.
                const std::string bytes = fate == eFate::CUT
                                              ? operation.bytes.substr(0, operation.bytes.size() / 2)
                                              : operation.bytes;
                std::string& file = data[static_cast<std::size_t>(operation.inode)];
                // Growing fills with zero bytes, as a hole in a file reads. If a 4-byte write at
                // offset 0 is dropped and one at offset 4 kept, the file is four zeros followed by
                // the second write.
                if (file.size() < operation.offset + bytes.size())
                    file.resize(operation.offset + bytes.size());
                file.replace(operation.offset, bytes.size(), bytes);
                break;
            }
            case Operation::eKind::FILE_SYNC:
            case Operation::eKind::FOLDER_SYNC:
                break;
        }
    }
    Files files;
    // Goes by the names, so data whose inode has no name left is lost even if it was synced.
    for (const auto& [name, inode] : names) files[name] = data[static_cast<std::size_t>(inode)];
    return files;
}

// Every disk state a crash after `prefix` calls can leave.
void AddCrashStates(const Trace& trace, std::size_t prefix, std::set<Files>& states) {
    // True for a call that a later sync within the prefix has made lasting. After a creation, a
    // write and a file sync, the write is covered but the creation is not: the content is on disk
    // while the name may be missing.
    std::vector<bool> covered(prefix, false);
    std::size_t uncoveredNames = 0;
    std::vector<std::size_t> uncoveredData;
    for (std::size_t index = 0; index < prefix; ++index) {
        const Operation& operation = trace.operations[index];
        // Only syncs after the call count, and the search ends at the first that covers it. Syncs
        // themselves stay uncovered but change neither names nor data, so they add no states.
        for (std::size_t later = index + 1; later < prefix && !covered[index]; ++later) {
            const Operation& sync = trace.operations[later];
            covered[index] = (operation.ChangesNames() && sync.kind == Operation::eKind::FOLDER_SYNC) ||
                             (operation.ChangesData() && sync.kind == Operation::eKind::FILE_SYNC &&
                              sync.inode == operation.inode);
        }
        if (covered[index]) continue;
        if (operation.ChangesNames()) ++uncoveredNames;
        if (operation.ChangesData()) uncoveredData.push_back(index);
    }
    // Every combination of fates while they are few; beyond, each change alone.
    std::vector<std::map<std::size_t, eFate>> fateSets;
    // Each uncovered change triples the number of sets, so six give 729, and each of those is
    // replayed for every number of names kept.
    constexpr std::size_t kAllCombinationsUpTo = 6;
    std::map<std::size_t, eFate> allKept;
    for (const std::size_t index : uncoveredData) allKept[index] = eFate::KEPT;
    if (uncoveredData.size() <= kAllCombinationsUpTo) {
        fateSets.push_back(allKept);
        for (const std::size_t index : uncoveredData) {
            // Fixed before the inner loop appends, so that sets added for this change are not
            // extended by it again. Two changes grow the list from 1 to 3 to 9.
            const std::size_t count = fateSets.size();
            for (std::size_t set = 0; set < count; ++set) {
                for (const eFate fate : {eFate::DROPPED, eFate::CUT}) {
                    // A copy rather than a reference, since push_back may move the sets in memory.
                    std::map<std::size_t, eFate> fates = fateSets[set];
                    fates[index] = fate;
                    fateSets.push_back(fates);
                }
            }
        }
    } else {
        fateSets.push_back(allKept);
        // Beyond the limit the number grows only linearly: all kept, all dropped, and two more for
        // each change, so seven changes give 16 sets.
        std::map<std::size_t, eFate> allDropped = allKept;
        for (auto& [index, fate] : allDropped) fate = eFate::DROPPED;
        fateSets.push_back(allDropped);
        for (const std::size_t index : uncoveredData) {
            for (const eFate fate : {eFate::DROPPED, eFate::CUT}) {
                std::map<std::size_t, eFate> fates = allKept;
                fates[index] = fate;
                fateSets.push_back(fates);
            }
        }
    }
    // Runs from no uncovered name change kept to all of them, hence the inclusive bound. Different
    // choices often build the same disk, which the set holds only once.
    for (std::size_t namesKept = 0; namesKept <= uncoveredNames; ++namesKept) {
        for (const auto& fates : fateSets) states.insert(Replay(trace, prefix, covered, namesKept, fates));
    }
}

// Runs the driver under the recorder; the recorded calls, or nothing when it failed.
std::optional<std::string> Record(const std::vector<std::string>& driverArguments,
                                  const std::filesystem::path& folder) {
    // Beside the folder, not in it, so that the trace does not turn up among the files being
    // saved.
    const std::filesystem::path traceFile = folder.string() + ".trace";
    std::filesystem::remove(traceFile);
    std::vector<std::string> arguments = {SNOUT_POWERLOSS_DRIVER};
    arguments.insert(arguments.end(), driverArguments.begin(), driverArguments.end());
    std::vector<std::string> variables = {std::string("LD_PRELOAD=") + SNOUT_POWERLOSS_RECORDER,
                                          "SNOUT_TRACE_FILE=" + traceFile.string(),
                                          "SNOUT_TRACE_FOLDER=" + folder.string()};
    // A sanitizer's runtime wants to come first among the libraries; the recorder does.
    std::string sanitizer = "ASAN_OPTIONS=verify_asan_link_order=0";
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        const std::string variable = *inherited;
        if (variable.starts_with("ASAN_OPTIONS=")) {
            // Options already set are kept and ours is added after a colon, the separator within
            // that variable.
            sanitizer = variable + ":verify_asan_link_order=0";
        } else if (!variable.starts_with("LD_PRELOAD=")) {
            variables.push_back(variable);
        }
    }
    variables.push_back(sanitizer);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers lead into the strings themselves, so neither `arguments` nor `variables` may
    // change between here and the spawn. Both arrays must end in a null pointer.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so the driver has to be given as a path.
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return std::nullopt;
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child has ended by now, so the trace is complete. A signal or a non-zero exit code
    // discards it, as a run cut off halfway would not show the whole save.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    std::string text = ReadFileText(traceFile);
    std::filesystem::remove(traceFile);
    return text;
}

// Checks one disk state in the folder; `returned` once the recorded call has returned.
using StateCheck = std::function<bool(const std::filesystem::path& folder, bool returned)>;

// A starting disk, the call to record on it, and the rule that each crash state must meet.
struct Case {
    const char* what;
    Files initial;
    std::vector<std::string> driverArguments;  // after the mode, the folder goes second
    StateCheck check;
};

std::string Describe(const Files& files) {
    std::string text;
    for (const auto& [name, bytes] : files)
        text += " " + name + " (" + std::to_string(bytes.size()) + " bytes)";
    return text.empty() ? " nothing" : text;
}

// Records the case's call and checks every crash state; returns how many were tried.
std::size_t CheckEveryCrashState(const Case& one) {
    TempFolder recorded;
    for (const auto& [name, bytes] : one.initial) WriteFileBytes(recorded / name, bytes);
    std::vector<std::string> arguments = one.driverArguments;
    // Puts the folder after the mode: "save" and a data file become "save", the folder, the data
    // file. There must be at least one argument.
    arguments.insert(arguments.begin() + 1, recorded.Path().string());
    const std::optional<std::string> text = Record(arguments, recorded.Path());
    EXPECT_TRUE(text) << "the recorded run failed";
    if (!text) return 0;
    const Trace trace = Parse(*text, recorded.Path(), one.initial);
    const auto has = [&trace](Operation::eKind kind) {
        return std::any_of(trace.operations.begin(), trace.operations.end(),
                           [kind](const Operation& operation) { return operation.kind == kind; });
    };
    // Without this, a recorder that saw nothing would leave only the starting disk to check, and a
    // missing sync could go unnoticed.
    EXPECT_TRUE(has(Operation::eKind::WRITE) && has(Operation::eKind::FILE_SYNC) &&
                has(Operation::eKind::RENAME) && has(Operation::eKind::FOLDER_SYNC))
        << "the recorder saw the calls:\n"
        << *text;
    std::set<Files> underWay;
    // Stops short of the full trace: prefix 0 is the untouched disk, and the state with every call
    // made belongs to the stricter check below.
    for (std::size_t prefix = 0; prefix < trace.operations.size(); ++prefix)
        AddCrashStates(trace, prefix, underWay);
    std::set<Files> returned;
    AddCrashStates(trace, trace.operations.size(), returned);
    std::size_t failures = 0;
    // A disk found in both sets is checked twice on purpose, since old progress is allowed before
    // the return but not after it.
    for (const auto& [states, hasReturned] : {std::pair{&underWay, false}, std::pair{&returned, true}}) {
        for (const Files& state : *states) {
            TempFolder folder;
            for (const auto& [name, bytes] : state) WriteFileBytes(folder / name, bytes);
            // Every failure is counted, but only the first five are described, to keep the output
            // readable.
            if (!one.check(folder.Path(), hasReturned) && ++failures <= 5) {
                ADD_FAILURE() << (hasReturned ? "after the call returned" : "while the call was under way")
                              << ", the disk held" << Describe(state);
            }
        }
    }
    std::cout << "PowerLoss: " << one.what << ": " << trace.operations.size() << " calls recorded, "
              << underWay.size() + returned.size() << " crash states tried, " << failures << " failed\n";
    return underWay.size() + returned.size();
}

// Builds the check for the save cases, holding its own copies of both states. A file that does not
// load counts as blank progress, which passes only where blank is enough, as during the first
// save.
StateCheck ProgressAtLeast(const SavedProgress& before, const SavedProgress& after) {
    return [before, after](const std::filesystem::path& folder, bool returned) {
        const std::optional<SavedProgress> loaded = Serializer::Load(folder / "UserData.dat");
        return ProgressStates::HoldsAtLeast(loaded ? *loaded : ProgressStates::Blank(),
                                            returned ? after : before);
    };
}

// The progress after one more level of each of two themes, the `step`th.
SavedProgress MoreThan(const SavedProgress& progress, int step) {
    // Starts from a copy and uses other levels at each step: step 0 completes Enemies 0 and
    // Classic 10, step 1 Enemies 1 and Classic 11. Each result thus goes beyond the one before.
    SavedProgress more = progress;
    ProgressStates::Complete(more, "Enemies", step, 2);
    ProgressStates::Complete(more, "Classic", 10 + step, 1);
    return more;
}
}  // namespace

TEST(PowerLoss, EveryCrashStateOfASaveOrPreferenceWriteLoadsTheLastThatReturned) {
    const Engine engine;
    Log::SetEcho(false);
    const SavedProgress first = ProgressStates::OneTheme();
    const SavedProgress second = MoreThan(first, 0);
    const SavedProgress third = MoreThan(second, 1);
    // If the two were equal, a save that never reached the disk would pass as the new one.
    ASSERT_NE(second, third);
    const std::string secondFile = NrbfWriter::Write(second);
    const std::string thirdFile = NrbfWriter::Write(third);
    // The driver's input lies in a folder of its own, so it is no part of the disk states. It must
    // outlast the loop over the cases, which hold only the paths.
    TempFolder records;
    WriteFileBytes(records / "first.dat", NrbfWriter::Write(first));
    WriteFileBytes(records / "third.dat", thirdFile);
    const std::string oldPrefs =
        R"({"LevelSelected": {"int": 3}, "ThemeSelected": {"string": "Enemies"}, "ScrollRectPosClassic": {"float": 0.5}})";
    const std::vector<Case> cases = {
        {"the first save",
         {},
         {"save", (records / "first.dat").string()},
         ProgressAtLeast(ProgressStates::Blank(), first)},
        {"a save over a save, which keeps it as the previous copy",
         {{"UserData.dat", secondFile}},
         {"save", (records / "third.dat").string()},
         ProgressAtLeast(second, third)},
        {"a save over a save and its previous copy",
         {{"UserData.dat", secondFile}, {"UserData.dat.previous", NrbfWriter::Write(first)}},
         {"save", (records / "third.dat").string()},
         ProgressAtLeast(second, third)},
        {"the preferences write",
         {{"prefs.json", oldPrefs}},
         {"prefs", "LevelSelected", "7"},
         [](const std::filesystem::path& folder, bool returned) {
             // The preferences that were not written must survive in every state, so a lost or cut
             // file fails by its defaults. For the one written, 7 is accepted at any time, but the
             // old 3 only until the call has returned. Comparing 0.5 exactly is sound, as binary
             // floats can hold it.
             Prefs::Load(folder / "prefs.json");
             const int level = Prefs::GetInt("LevelSelected", 0);
             return Prefs::GetString("ThemeSelected", "") == "Enemies" &&
                    Prefs::GetFloat("ScrollRectPosClassic", 0.0F) == 0.5F &&
                    (level == 7 || (!returned && level == 3));
         }},
    };
    std::size_t tried = 0;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        tried += CheckEveryCrashState(one);
    }
    std::cout << "PowerLoss: " << tried << " crash states tried in all\n";
}
