#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ui {

/// Subscribers to one kind of notice, each with an id to unsubscribe by.
template <class... Args> class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; returns its id.
    int add(Listener listener) {
        entries_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    /// Removes a listener; an unknown id is ignored.
    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    /// Calls every listener; one may unsubscribe (itself or another) while it is called.
    void call(Args... args) const {
        const auto entries = entries_;
        for (const auto& e : entries)
            e.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

} // namespace ui
