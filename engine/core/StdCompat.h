#pragma once

// What the standard libraries the game is built with do not all have, in one place. The
// libc++ of Debian's Emscripten (3.1.6, clang 14) has coroutines only as the Coroutines TS in
// <experimental/coroutine>, no std::views (engine code walks ranges with iterators instead)
// and no std::from_chars for floating-point numbers.

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif

namespace StdCompat {
// std::from_chars, for floating-point numbers too: where the library lacks them, the same
// plain decimal form (an optional minus, digits with an optional point, an optional exponent)
// is measured here and converted by strtod, which never reads more than that prefix.
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    if constexpr (std::is_integral_v<T>) {
        return std::from_chars(first, last, value);
    } else {
        const char* at = first;
        const auto digits = [&] {
            const char* start = at;
            while (at != last && *at >= '0' && *at <= '9') ++at;
            return at != start;
        };
        if (at != last && *at == '-') ++at;
        bool any = digits();
        if (at != last && *at == '.') {
            ++at;
            any = digits() || any;
        }
        if (!any) return {first, std::errc::invalid_argument};
        if (at != last && (*at == 'e' || *at == 'E')) {
            const char* mantissaEnd = at;
            ++at;
            if (at != last && (*at == '+' || *at == '-')) ++at;
            if (!digits()) at = mantissaEnd;
        }
        // A copy ends the text where the number does; Emscripten's C library reads a point
        // as the decimal separator whatever the locale.
        const std::string number(first, at);
        errno = 0;
        const double read = std::strtod(number.c_str(), nullptr);
        if (errno == ERANGE) return {at, std::errc::result_out_of_range};
        value = static_cast<T>(read);
        return {at, std::errc()};
    }
#endif
}
}  // namespace StdCompat
