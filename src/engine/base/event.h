#pragma once

#include "engine/base/ref.h"

#include <functional>
#include <vector>

namespace engine {

/// A list of handlers, called in the order they were added. A handler ends with its owner.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void add(const Tracked& owner, Handler handler) { entries.push_back({&owner, true, std::move(handler)}); }
    /// A handler that stays for as long as the event does.
    void add(Handler handler) { entries.push_back({nullptr, false, std::move(handler)}); }

    void remove(const Tracked& owner) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.owner == &owner; });
    }
    void clear() { entries.clear(); }

    void operator()(Args... args) {
        std::erase_if(entries, [](const Entry& entry) { return entry.orphaned(); });
        // A copy, because handlers may add and remove handlers.
        for (const Entry& entry : std::vector(entries))
            if (!entry.orphaned()) entry.handler(args...);
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        bool owned;
        Handler handler;

        bool orphaned() const { return owned && !owner; }
    };
    std::vector<Entry> entries;
};

} // namespace engine
