#pragma once

#include "core/main_thread.h"
#include "engine/base/ref.h"

/// A client of an outside service. It may be gone by the time an answer or a delayed step is due, which is then
/// dropped.
class MainLoopClient : public engine::Tracked {
protected:
    /// Makes a callback for the service that runs `handler` on the main loop.
    template <class Handler>
    auto onMainLoop(Handler handler) const {
        const engine::Ref<const MainLoopClient> self(this);
        return MainThread::callback([self, handler](const auto&... arguments) {
            if (self) handler(arguments...);
        });
    }

    /// Through the root's delayed actions: 0 is the next frame, and anything longer stands still in a pause.
    void after(float seconds, std::function<void()> step) const;
};
