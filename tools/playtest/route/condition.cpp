/*
 * Turns the words of a route step into a test that is asked once a frame. The words are read once
 * and become closures, which look up objects, scenes and preferences by name when asked, so none
 * of these has to exist while the route is read. A gauge gives a number or a text, a comparison
 * makes a test out of one or two gauges, and `and` joins the tests. An answer may also be empty,
 * and that third state is carried through to the caller.
 */
#include "playtest/route/condition.h"

#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "playtest/route/world.h"
#include "world/cat/player_platformer_controller.h"
#include "world/goals/item.h"

namespace playtest {
namespace {

using engine::Vec2;
using Answer = Condition::Answer;
using Test = Condition::Test;

/// What conditions compare. A switch reads as 0 or 1.
using Reading = std::variant<float, std::string>;
using Gauge = std::function<Reading()>;

constexpr float kLeastMotion = 1e-4f; // units in a frame

const std::map<std::string, bool (*)()> kFacts{
    {"grounded", standing},
    {"swimming", [] { return cat().InWater(); }},
    {"inside", [] { return blockAroundCat() != nullptr; }},
    {"fish", [] { return Item::itemCollected; }},
    {"dead", catIsDead},
    {"control", hasControl},
};

/// No direction is standing still.
const std::map<std::string, Vec2> kMotions{
    {"rising", {0, 1}}, {"falling", {0, -1}}, {"moving-left", {-1, 0}}, {"moving-right", {1, 0}}, {"still", {0, 0}},
};

// Unordered passes only `!=`, which is how a text compared with a number comes out.
const std::map<std::string, bool (*)(std::partial_ordering)> kComparisons{
    {"=", std::is_eq},    {"!=", std::is_neq}, {"<", std::is_lt},
    {"<=", std::is_lteq}, {">", std::is_gt},   {">=", std::is_gteq},
};

template <class... Types>
Reading toReading(const std::variant<Types...>& value) {
    // Whole numbers and switches become floats, so that they compare with the numbers in a route.
    // Any other type throws when the condition is asked, not when the route is read.
    return std::visit(
        []<class T>(const T& held) -> Reading {
            if constexpr (std::is_arithmetic_v<T>)
                return static_cast<float>(held);
            else if constexpr (std::same_as<T, std::string>)
                return held;
            else
                throw StepError("only numbers, switches and texts can be compared");
        },
        value);
}

Reading property(const std::string& name, const std::string& key) {
    const engine::Object& object = objectNamed(name);
    if (key == "x") return object.xy().x;
    if (key == "y") return object.xy().y;
    // Brings the angle into the range from 0 to 360: -90 gives -90 - 360 * -1 = 270, and 450 gives
    // 90.
    if (key == "angle") return object.angle() - 360 * std::floor(object.angle() / 360);
    // The first component with a readable field of this name wins.
    for (const auto& component : object.components()) {
        const engine::Field* field = component->type().info->findField(key);
        if (field && field->handling.get) return toReading(field->handling.get(field->locate(component->self())));
    }
    throw StepError(fmt::format("'{}' has no field '{}'", name, key));
}

/// A key that was never stored reads as 0, as it does for the game.
Reading preference(const std::string& key) {
    const auto found = engine::prefs().all().find(key);
    return found == engine::prefs().all().end() ? Reading(0.f) : toReading(found->second);
}

/// A number, `true`, `false`, `NAME.FIELD` or a text.
Gauge gaugeOf(const std::string& word) {
    Reading constant = word;
    // Numbers are tried before the dot, so that `3.5` isn't taken for field `5` of an object `3`.
    if (const std::optional<float> number = toNumber(word))
        constant = *number;
    else if (word == "true" || word == "false")
        constant = word == "true" ? 1.f : 0.f;
    else if (const std::size_t dot = word.rfind('.'); dot != word.npos)
        return [name = word.substr(0, dot), key = word.substr(dot + 1)] { return property(name, key); };
    return [constant] { return constant; };
}

/// With no comparison after it, a reading holds when it isn't 0.
Test readComparison(const Gauge& left, Words& words) {
    for (const auto& [sign, agrees] : kComparisons) {
        if (!words.accept(sign)) continue;
        return [left, test = agrees, right = gaugeOf(words.word("a value"))]() -> Answer {
            const Reading a = left();
            const Reading b = right();
            // A variant orders unlike kinds by their index, which would put every number below
            // every text, so such a pair is made unordered instead.
            return test(a.index() == b.index() ? a <=> b : std::partial_ordering::unordered);
        };
    }
    // A text holds too, as it never equals a number.
    return [left]() -> Answer { return left() != Reading(0.f); };
}

// The closure keeps the last position, so a skipped frame would be measured as one long move. From
// y 2 to 2.05, `rising` gets 0.05 and holds, while `falling` gets -0.05 and doesn't. On a
// diagonal, `rising` and `moving-right` can both hold.
Test motion(const std::string& name, Vec2 way) {
    return [name, way, last = std::optional<Vec2>()]() mutable -> Answer {
        const Vec2 now = objectNamed(name).xy();
        const std::optional<Vec2> before = std::exchange(last, now);
        if (!before) return {};
        return way == Vec2(0) ? glm::distance(now, *before) < kLeastMotion
                              : glm::dot(now - *before, way) > kLeastMotion;
    };
}

// Reads one term. `not` binds to that term alone, so `not a and b` means `(not a) and b`.
Test readTerm(Words& words, Condition& whole) {
    if (words.accept("not")) {
        // An empty answer stays empty here; taken for false, it would make `not` hold before any
        // motion could be seen.
        return [term = readTerm(words, whole)] {
            const Answer answer = term();
            return answer ? Answer(!*answer) : answer;
        };
    }
    if (words.accept("scene")) {
        whole.mentionsScene = true;
        return [name = words.word("a scene")]() -> Answer { return engine::scenes().activeName() == name; };
    }
    if (words.accept("pref")) return readComparison([key = words.word("a key")] { return preference(key); }, words);

    const std::string subject = words.word("a condition");
    if (subject.find('.') != subject.npos) return readComparison(gaugeOf(subject), words);

    // These come before the facts, so that an object may share a fact's name: `fish gone`.
    if (words.accept("active")) return [subject]() -> Answer { return findActive(subject) != nullptr; };
    if (words.accept("gone")) return [subject]() -> Answer { return findActive(subject) == nullptr; };
    for (const auto& [word, way] : kMotions)
        if (words.accept(word)) return motion(subject, way);

    if (const auto fact = kFacts.find(subject); fact != kFacts.end()) {
        // `not dead` sets it as well, and a later term can't clear it.
        whole.mentionsDeath |= subject == "dead";
        return [holds = fact->second]() -> Answer { return holds(); };
    }
    // What is left is an object and its field in two words: `door open` reads as `door.open`, and
    // a comparison may follow.
    return readComparison(gaugeOf(subject + "." + words.word(fmt::format("what '{}' should be doing", subject))),
                          words);
}

} // namespace

// Stops after the first term that no `and` follows, and leaves the remaining words to the caller.
Condition Condition::read(Words& words) {
    Condition condition;
    std::vector<Test> terms;
    do terms.push_back(readTerm(words, condition));
    while (words.accept("and"));

    condition.holds = [terms] {
        // Every term is asked every time, since those that watch motion must not miss a frame.
        Answer all = true;
        // False beats empty, and empty beats true. For the answers true, empty, false, the result
        // goes from true to empty to false, and after that nothing changes it.
        for (const Test& term : terms) {
            const Answer answer = term();
            if (answer != true && all != false) all = answer;
        }
        return all;
    };
    return condition;
}

} // namespace playtest
