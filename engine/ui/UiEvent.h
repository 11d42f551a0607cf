#pragma once

#include <functional>
#include <vector>

// A list of actions that a control runs when something happens to it (a click, a change).
template <class... Args>
class UiEvent final {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }
    // Runs every listener; a listener may add or remove listeners without disturbing this call.
    void Invoke(Args... args) const {
        const std::vector<Listener> running = listeners;
        for (const Listener& listener : running) listener(args...);
    }

private:
    std::vector<Listener> listeners;
};
