#pragma once

#include <stdexcept>

namespace engine {

/// A part of the running engine that anyone may reach for as long as it exists.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        if (!instance) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*instance);
    }

protected:
    Service() {
        if (instance) throw std::logic_error("only one engine can run at a time");
        instance = this;
    }
    ~Service() { instance = nullptr; }

private:
    static inline Service* instance = nullptr;
};

} // namespace engine
