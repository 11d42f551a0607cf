#pragma once

#include <string>
#include <string_view>

// Type and library names the save file's object graph is written with, as the platform's
// formatter names them.
class NrbfNames final {
public:
    static constexpr std::string_view GameLibrary =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view UserDataClass = "UserData";

    static std::string Dictionary();
    static std::string Comparer();
    static std::string Pair();
    static std::string PairArray();

    // True for the expected name as the 4.0 runtime writes it, or as a runtime on the 2.0
    // profile does (it names its core library Version=2.0.0.0).
    static bool Matches(std::string_view written, const std::string& expected);
};
