#pragma once

#include "engine/core/Engine.h"

#include <optional>
#include <type_traits>
#include <utility>

// A class-wide field of the game: declared with its first value, for example
// `static inline ClassWide<Ads*> instance{nullptr};`. Like every EngineState it is made
// afresh, from that first value, with each Engine and destroyed with it, so that no run, and
// no test, inherits a single instance or a flag from the run before. It reads and assigns
// like the value it holds, while an Engine exists.
template <typename T>
class ClassWide final : public EngineStateSlot {
public:
    ClassWide() requires std::is_default_constructible_v<T> : EngineStateSlot(eTeardown::FIRST) {}
    explicit(false) ClassWide(T first) requires std::is_copy_constructible_v<T>
        : EngineStateSlot(eTeardown::FIRST), firstValue(std::move(first)) {}

    ClassWide& operator=(T newValue) {
        *value = std::move(newValue);
        return *this;
    }
    explicit(false) operator T&() { return *value; }
    explicit(false) operator const T&() const { return *value; }
    T& Get() { return *value; }
    const T& Get() const { return *value; }
    friend bool operator==(const ClassWide& field, const T& other) { return *field.value == other; }

    // Pointers and owning pointers reach the object pointed to.
    auto operator->() const requires std::is_pointer_v<T> || requires(const T& pointer) {
        pointer.operator->();
    }
    {
        if constexpr (std::is_pointer_v<T>) {
            return *value;
        } else {
            return value->operator->();
        }
    }

private:
    void* Make() override {
        if constexpr (std::is_copy_constructible_v<T>) {
            if (firstValue) {
                value = new T(*firstValue);
                return value;
            }
        }
        if constexpr (std::is_default_constructible_v<T>) value = new T();
        return value;
    }
    void Destroy(void* made) override {
        delete static_cast<T*>(made);
        value = nullptr;
    }

    std::optional<T> firstValue;
    T* value = nullptr;
};
