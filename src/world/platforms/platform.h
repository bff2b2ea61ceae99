#pragma once

#include "world/platforms/standable.h"

/// A platform that follows a path of points. A switch starts and stops it.
class platform : public Standable {
public:
    enum class PathWay { pingpon, loop, forward };
    friend constexpr auto enumNames(PathWay) { return std::array{"pingpon", "loop", "forward"}; }

    static void describe(engine::Type<platform>& type);

    void UpdateM() override;
    void Activate(bool on) override { move = on; }

    /// The point after that one, which may turn the platform round; with `inverse`, the one before.
    int nextPoint(int index, bool inverse);
    void addPos(engine::Vec2 offset) { updatePos(xy() + offset); }
    void updatePos(engine::Vec2 position);

    /// In the world, from the first frame on.
    const std::vector<engine::Vec2>& points() const { return path; }
    bool loops() const { return pathType == PathWay::loop; }

    void validate() const override;
    void start() override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

    /// Bullets stop at it.
    bool bulletBlock = false;

protected:
    /// Written from where it starts.
    std::vector<engine::Vec2> path{engine::Vec2(0)};
    /// 1 on the way out, -1 on the way back.
    int sign = 1;

private:
    int lastPoint() const { return static_cast<int>(path.size()) - 1; }
    float distanceTo(int index) const { return glm::distance(xy(), path[index]); }
    float speedNow();

    /// Units per second.
    float speed = 1;
    /// Within this distance of a ping-pong path's ends it slows, by up to that share of its speed.
    float slowRange = 0;
    float slowRate = 0;
    PathWay pathType = PathWay::pingpon;
    /// The point it is heading for.
    int pointIndex = 0;
    bool move = true;
};
