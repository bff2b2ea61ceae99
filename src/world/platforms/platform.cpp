/*
 * Moves the platform towards path[pointIndex] on each update, leaves the displacement in
 * targetVelocity, and picks the next point on arrival. The path is relative to the object until
 * start adds its position, so it must be filled by then. In ping-pong mode sign holds the
 * direction, and speedNow slows the platform near both ends.
 */
#include "world/platforms/platform.h"

#include "engine/scene/gizmos.h"

using engine::Vec2;

namespace {

constexpr float kArrivalDistance = 0.001f;
/// The least share of its speed that a slowed platform keeps. From a full stop it would never leave its end.
constexpr float kCrawl = 0.05f;

} // namespace

void platform::describe(engine::Type<platform>& type) {
    type.base<Standable>()
        .field("speed", &platform::speed)
        .field("slowRange", &platform::slowRange)
        .field("slowRate", &platform::slowRate)
        .field("path", &platform::path)
        .field("pathType", &platform::pathType)
        .field("pointIndex", &platform::pointIndex)
        .field("move", &platform::move)
        .field("bulletBlock", &platform::bulletBlock);
}

void platform::validate() const {
    Standable::validate();
    if (pointIndex < 0 || pointIndex > std::max(lastPoint(), 0))
        throw std::runtime_error("pointIndex is not a point of the path");
}

void platform::start() {
    Standable::start();
    for (Vec2& point : path) point += xy();
}

void platform::drawGizmos(engine::Gizmos& gizmos) const {
    for (std::size_t i = 0; i < path.size(); ++i) {
        gizmos.dot(path[i], engine::Gizmos::kGreen);
        if (i + 1 < path.size() || loops()) gizmos.line(path[i], path[(i + 1) % path.size()], engine::Gizmos::kGreen);
    }
}

void platform::UpdateM() {
    if (!move || path.size() < 2) {
        targetVelocity = Vec2(0);
        return;
    }
    const Vec2 goal = path[pointIndex];
    const float stride = speedNow() * engine::deltaTime();
    // The last stride is cut to the remaining gap, so the platform cannot overshoot its goal.
    targetVelocity = distanceTo(pointIndex) < stride ? goal - xy() : engine::normalized(goal - xy()) * stride;
    addPos(targetVelocity);
    if (distanceTo(pointIndex) > kArrivalDistance) return;
    updatePos(goal);
    pointIndex = nextPoint(pointIndex, false);
}

float platform::speedNow() {
    if (pathType != PathWay::pingpon) return speed;
    float fromEnd = pointIndex == 0 || pointIndex == lastPoint() ? distanceTo(pointIndex) : slowRange;
    // After leaving an end the platform heads for the point next to it, so the distance is
    // measured back to the end behind.
    if (fromEnd >= slowRange && (pointIndex == 1 || pointIndex == lastPoint() - 1))
        fromEnd = distanceTo(nextPoint(pointIndex, true));
    if (fromEnd >= slowRange) return speed;
    // With slowRange 2 and slowRate 0.8, a distance of 0.5 gives 0.2 + 0.2 = 0.4 of the speed. A
    // slowRange of 0 has returned above, before the division.
    return speed * std::max(1 - slowRate + fromEnd * slowRate / slowRange, kCrawl);
}

int platform::nextPoint(int index, bool inverse) {
    if (pathType == PathWay::loop) return index < lastPoint() ? index + 1 : 0;
    if (pathType == PathWay::forward) return std::min(index + 1, lastPoint());

    const int way = inverse ? -sign : sign;
    if (index + way >= 0 && index + way <= lastPoint()) return index + way;
    // With last point 3 and sign 1, index 3 turns round: sign becomes -1 and 2 is returned. An
    // inverse query only looks back, so it leaves sign alone.
    if (!inverse) sign = -sign;
    return index - way;
}

void platform::updatePos(Vec2 position) {
    object().setXy(position);
    Dirty = true;
}
