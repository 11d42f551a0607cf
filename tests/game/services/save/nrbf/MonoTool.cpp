/*
 * Builds shell commands, runs them and returns what they print. Check() needs the compiled tool,
 * which Program() builds on first use and keeps for later calls; a failure at either step becomes
 * a std::runtime_error.
 */
#include "tests/game/services/save/nrbf/MonoTool.h"

#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {
// Single quotes stop the shell from expanding anything; a quote inside closes, escapes and
// reopens, so it's becomes 'it'\''s'.
std::string Quoted(const std::filesystem::path& path) {
    std::string text = "'";
    for (char c : path.string()) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

std::string Run(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), count);
    if (::pclose(pipe) != 0) throw std::runtime_error("failed: " + command + "\n" + output);
    return output;
}

const std::filesystem::path& Program() {
    // Static, since the program inside it is used until exit. If compiling throws, program stays
    // uninitialised and the next call tries again.
    static TempFolder folder;
    static const std::filesystem::path program = [] {
        const std::filesystem::path source = std::filesystem::path(SNOUT_TESTS_DIR) / "game" / "services" /
                                             "save" / "nrbf" / "UserDataTool.cs";
        // mcs takes the assembly name from the output file, and the saves name Assembly-CSharp as
        // their library.
        std::filesystem::path exe = folder / "Assembly-CSharp.exe";
        Run("mcs -nologo -out:" + Quoted(exe) + " " + Quoted(source) + " 2>&1");
        return exe;
    }();
    return program;
}
}  // namespace

bool MonoTool::Available() {
    return std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") == 0;
}

std::string MonoTool::Check(const std::vector<std::filesystem::path>& files) {
    std::string command = "mono " + Quoted(Program()) + " check";
    for (const std::filesystem::path& file : files) command += " " + Quoted(file);
    return Run(command + " 2>&1");
}
