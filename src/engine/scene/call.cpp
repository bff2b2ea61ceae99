/*
 * Reads a call written as text, finds its object and checks at once that a method fits, so that
 * making the call later only has to send the name and the parsed argument.
 */
#include "engine/scene/call.h"

#include "engine/scene/registry.h"

#include <fmt/format.h>

namespace engine {

Call::Call(const Data& data, Object* owner) : method(data.text()) {
    Data given;
    if (const std::size_t open = method.find('('); open != std::string::npos) {
        if (!method.ends_with(')')) data.fail(fmt::format("'{}' lacks its closing bracket", method));
        given = data.derived(method.substr(open + 1, method.size() - open - 2));
        method.erase(open);
    }
    // The argument is cut off by now, so the dot in `wait(0.5)` isn't taken for the one after an
    // object's name.
    const std::size_t dot = method.rfind('.');
    target = &resolveObject(data.derived(dot == std::string::npos ? "self" : method.substr(0, dot)), owner);
    if (dot != std::string::npos) method.erase(0, dot + 1);

    for (const auto& component : target->components()) {
        // The first component with a fitting method decides how the argument is parsed.
        if (const Method* found = component->type().info->findMethod(method, given.isText())) {
            if (given) argument = found->parseArgument(given);
            return;
        }
    }
    data.fail(fmt::format("'{}' has no method '{}' {} an argument", target->name, method, given ? "with" : "without"));
}

void Call::operator()() const {
    if (target) target->send(method, argument);
}

} // namespace engine
