/*
 * Turns the texts of launch settings into typed values and stores them in Prefs. Check and Apply
 * both go through Read, so a text is judged and stored by the same rules. Check changes no
 * preference, which lets a whole list be tested before Apply writes any of it.
 */
#include "app/LaunchPreferences.h"

#include "engine/core/NumberParser.h"
#include "engine/core/Prefs.h"
#include "game/services/PreferenceKeys.h"

#include <fmt/format.h>

#include <limits>
#include <optional>
#include <variant>

namespace {
using Value = std::variant<int, float, std::string>;

std::optional<int> ReadWhole(const std::string& text) {
    return NumberParser::Parse(text, std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max());
}

std::optional<float> ReadFraction(const std::string& text) {
    // For a float, min() is the smallest positive normal number, so lowest() is needed to let zero
    // and negative values in.
    return NumberParser::Parse(text, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

// The value to store, or nothing with the message when the key's type cannot hold the text.
std::optional<Value> Read(const std::string& key, const std::string& text, std::string& error) {
    const std::optional<PreferenceKeys::eType> known = PreferenceKeys::TypeOf(key);
    // The whole number is tried first because 7 would also read as a float; 7.5 goes on to the
    // float, and a word stays text. An unknown key is never refused.
    if (!known) {
        if (const std::optional<int> whole = ReadWhole(text)) return *whole;
        if (const std::optional<float> fraction = ReadFraction(text)) return *fraction;
        return text;
    }
    switch (*known) {
        case PreferenceKeys::eType::INT:
            if (const std::optional<int> whole = ReadWhole(text)) return *whole;
            error = fmt::format("--pref {0} needs a whole number from {1} to {2}, not '{3}'", key,
                                std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max(), text);
            return std::nullopt;
        case PreferenceKeys::eType::FLOAT:
            // The key's type decides, not the look of the text: 7 becomes the float 7 here, so
            // Apply calls SetFloat.
            if (const std::optional<float> fraction = ReadFraction(text)) return *fraction;
            error = fmt::format("--pref {0} needs a decimal number, not '{1}'", key, text);
            return std::nullopt;
        case PreferenceKeys::eType::STRING:
            break;
    }
    return text;
}
}  // namespace

bool LaunchPreferences::Check(const List& preferences, std::string& error) {
    for (const auto& [key, text] : preferences) {
        // Stops at the first failure, so the message is about that setting; an empty list passes.
        if (!Read(key, text, error)) return false;
    }
    return true;
}

void LaunchPreferences::Apply(const List& preferences) {
    // List order matters when a key is given twice: the later setting is written last.
    for (const auto& [key, text] : preferences) {
        std::string error;
        const std::optional<Value> value = Read(key, text, error);
        if (!value) continue;
        if (const int* whole = std::get_if<int>(&*value)) {
            Prefs::SetInt(key, *whole);
        } else if (const float* fraction = std::get_if<float>(&*value)) {
            Prefs::SetFloat(key, *fraction);
        } else {
            Prefs::SetString(key, std::get<std::string>(*value));
        }
    }
}
