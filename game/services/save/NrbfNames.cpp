/*
 * Builds the full generic type names found in a saved dictionary and compares them with the names
 * read. The names are composed from the inside out, from core types to the type argument list to
 * the complete name.
 */
#include "game/services/save/NrbfNames.h"

namespace {
constexpr std::string_view CoreVersion = "Version=4.0.0.0";
constexpr std::string_view OldCoreVersion = "Version=2.0.0.0";

std::string CoreType(std::string_view name) {
    return "[" + std::string(name) + ", mscorlib, " + std::string(CoreVersion) +
           ", Culture=neutral, PublicKeyToken=b77a5c561934e089]";
}

std::string StringToLevels() {
    return "[" + CoreType("System.String") + "," + CoreType("System.Int32[]") + "]";
}
}  // namespace

std::string NrbfNames::Dictionary() { return "System.Collections.Generic.Dictionary`2" + StringToLevels(); }

std::string NrbfNames::Comparer() {
    return "System.Collections.Generic.GenericEqualityComparer`1[" + CoreType("System.String") + "]";
}

std::string NrbfNames::Pair() { return "System.Collections.Generic.KeyValuePair`2" + StringToLevels(); }

std::string NrbfNames::PairArray() { return Pair() + "[]"; }

bool NrbfNames::Matches(std::string_view written, const std::string& expected) {
    if (written == expected) return true;
    std::string old = expected;
    // Both type arguments of a dictionary carry the version, so every occurrence is replaced. A
    // name that mixes the two versions matches neither form.
    for (std::size_t at = old.find(CoreVersion); at != std::string::npos; at = old.find(CoreVersion, at)) {
        old.replace(at, CoreVersion.size(), OldCoreVersion);
    }
    return written == old;
}
