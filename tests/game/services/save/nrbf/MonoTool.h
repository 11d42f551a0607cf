#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The platform's own formatter, run through Mono: UserDataTool.cs compiled as
// Assembly-CSharp.exe once per test run.
class MonoTool final {
public:
    // False when mono or mcs is not installed.
    static bool Available();
    // What the platform reads from each file ("file NAME", then the two maps or an error
    // line); each file it reads is written back by the platform as NAME.mono.
    static std::string Check(const std::vector<std::filesystem::path>& files);
};
