#pragma once

#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace engine {

/// The plan of an object and its children, from `assets/templates/` or from a scene's list of objects.
struct Template {
    static constexpr const char* kFolder = "templates";

    /// How a map places it: one to a cell, or one stretched over each row or rectangle of neighbouring cells.
    enum class Span { Cell, Row, Area };
    friend constexpr auto enumNames(Span) { return std::array{"cell", "row", "area"}; }

    struct Part {
        const ComponentType* type;
        Data source;
        bool enabled = true;
        std::vector<std::pair<const Field*, Data>> values;
    };

    static Template parse(const Data& data);
    /// Lays the data's keys over what the plan already says.
    void change(const Data& data);

    Data source;
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Span span = Span::Cell;
    Transform transform;
    std::vector<Part> parts;
    /// What a scene's map has painted into this object's `Tilemap`.
    std::vector<Cell> tiles;
    float tileSize = 1;
    std::vector<Template> children;
};

/// The nearest plan of that name among these and their descendants; "a/b" finds a, then b below it.
Template& findPlan(std::vector<Template>& plans, const Data& name);
/// Carries out a `with:` block, which changes named plans or, given `~`, removes them.
void changePlans(std::vector<Template>& plans, const Data& changes);

} // namespace engine
