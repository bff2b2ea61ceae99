#pragma once

#include "engine/base/event.h"
#include "engine/scene/stage.h"

namespace sdk::local {

/// A page of a service's own. It lies over the whole game and takes all input until it is closed.
class Screen : public engine::Component {
public:
    static void describe(engine::Type<Screen>& type) { type.method("close", &Screen::close); }

    void awake() override;
    void close();

    engine::Event<> closed;

protected:
    /// Each frame, in the place of the game.
    virtual void takeKeys() = 0;
    static bool confirmPressed();
};

/// The services' foothold on the stage: it holds their screens, and tells them of each frame.
class ScreenHost : public engine::Component {
public:
    /// Puts up `templates/services/<name>.yaml`, where it stays across scene changes.
    template <class T>
    T& show(const std::string& name) {
        return *engine::stage()
                    .instantiate(engine::assets().get<engine::Template>("services/" + name), &object())
                    ->get<T>();
    }
    bool showing() const { return object().childCount() > 0; }

    void update() override { frameBegan(); }

    engine::Event<> frameBegan;
};

} // namespace sdk::local
