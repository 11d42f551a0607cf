#pragma once

#include <functional>
#include <type_traits>
#include <utility>

// Restores every ClassWide field to its first value. Each new Engine calls it, so that no
// run, and no test, inherits a single instance or a flag from the run before.
class ClassWideResets final {
public:
    static void ResetAll();
    // Called by each ClassWide as it is made, before main.
    static void Add(std::function<void()> reset);
};

// A class-wide field of the game: declared with its first value, for example
// `static inline ClassWide<Ads*> instance{nullptr};`, and reset with every other one.
// It reads and assigns like the value it holds.
template <typename T>
class ClassWide final {
public:
    ClassWide() requires std::is_default_constructible_v<T> {
        ClassWideResets::Add([this] { value = T{}; });
    }
    explicit(false) ClassWide(T first) requires std::is_copy_constructible_v<T> : value(first) {
        ClassWideResets::Add([this, first] { value = first; });
    }
    ClassWide(const ClassWide&) = delete;
    ClassWide& operator=(const ClassWide&) = delete;

    ClassWide& operator=(T newValue) {
        value = std::move(newValue);
        return *this;
    }
    explicit(false) operator T&() { return value; }
    explicit(false) operator const T&() const { return value; }
    T& Get() { return value; }
    const T& Get() const { return value; }
    friend bool operator==(const ClassWide& field, const T& other) { return field.value == other; }

    // Pointers and owning pointers reach the object pointed to.
    auto operator->() const requires std::is_pointer_v<T> || requires(const T& pointer) {
        pointer.operator->();
    }
    {
        if constexpr (std::is_pointer_v<T>) {
            return value;
        } else {
            return value.operator->();
        }
    }

private:
    T value;
};
