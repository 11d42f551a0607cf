#pragma once

#include "engine/core/StdCompat.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

// Reads a number typed by a person or found in a file, the one way every reader of outside
// text does it: plain decimal digits (a fraction or an exponent for floating types), a minus
// sign only, and the whole text. Refused: an empty text, spaces, a plus sign, hexadecimal,
// inf and nan, trailing text, and any value outside [lowest, highest] or beyond the type.
class NumberParser final {
public:
    template <class T>
    [[nodiscard]] static std::optional<T> Parse(std::string_view text, T lowest, T highest) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if (text.empty() || text.front() == '+') return std::nullopt;
        // from_chars reads "inf" and "nan" as numbers; a number here starts with a digit or a point.
        const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
        if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.')) return std::nullopt;
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = StdCompat::FromChars(text.data(), end, value);
        if (error != std::errc() || stop != end) return std::nullopt;
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return std::nullopt;
        }
        if (value < lowest || value > highest) return std::nullopt;
        return value;
    }

private:
    static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
};
