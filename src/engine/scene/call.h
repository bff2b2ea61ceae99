#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A call written in data, as buttons and animation events hold them: `method`, `method(argument)` or
/// `object.method(argument)`. Without an object it goes to the one that holds it. It is checked when it is read.
class Call {
public:
    Call() = default;
    Call(const Data& data, Object* owner);

    /// Does nothing once the object is gone.
    void operator()() const;

private:
    Ref<Object> target;
    std::string method;
    Value argument;
};

template <>
struct Reader<Call> {
    static void read(const Data& data, Call& value, Object* owner) { value = data ? Call(data, owner) : Call(); }
};

} // namespace engine
