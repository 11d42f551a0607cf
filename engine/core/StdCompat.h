#pragma once

// The coroutine library as `coro`, wherever the standard library keeps it. The libc++ of
// Debian's Emscripten (3.1.6, clang 14) has it only as the Coroutines TS, in
// <experimental/coroutine>; its ranges lack std::views too, so engine code walks ranges with
// iterators instead.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
