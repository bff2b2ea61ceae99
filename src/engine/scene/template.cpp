/*
 * Turns data into templates and applies changes to them. `parse` starts from a copy of the named
 * template, if any, and `change` lays the data's keys over it, then passes `with` to
 * `changePlans`, which finds children by path and changes, replaces or removes them. Faults are
 * caught entry by entry, so what was read before and after a bad entry still counts.
 */
#include "engine/scene/template.h"

#include "engine/base/log.h"
#include "engine/data/assets.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

// Names the list as well as the plan, since removing a plan needs both. It holds only until that
// list changes.
struct Place {
    std::vector<Template>* list;
    std::vector<Template>::iterator plan;
};

// Searches level by level, so the shallowest match wins. For "a/b" each "a" is tried in turn: one
// without a "b" anywhere below it is passed over and the search goes on.
std::optional<Place> search(std::vector<Template>& plans, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<std::vector<Template>*> queue{&plans};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (auto plan = queue[i]->begin(); plan != queue[i]->end(); ++plan) {
            if (plan->name == path.substr(0, slash)) {
                if (slash == std::string_view::npos) return Place{queue[i], plan};
                if (const auto below = search(plan->children, path.substr(slash + 1))) return below;
            }
            queue.push_back(&plan->children);
        }
    }
    return std::nullopt;
}

Place locate(std::vector<Template>& plans, const Data& name) {
    const auto place = search(plans, name.text());
    if (!place) name.fail(fmt::format("there is no object named '{}'", name.text()));
    return *place;
}

/// Whoever reads the plan makes what it names, so that a plan read in the background leaves a scene's building less
/// to make.
void prefetch(const Field& field, const Data& value) {
    if (!field.handling.prefetch) return;
    try {
        field.handling.prefetch(value);
    } catch (const std::exception&) {
        // The building reads the value again, and reports the fault with the object that it is for.
        return;
    }
}

void setValue(Template::Part& part, const Data& key, const Data& value) {
    if (key.text() == "enabled") return read(value, part.enabled);
    const Field* field = part.type->info->findField(key.text());
    if (!field) key.fail(fmt::format("{} has no field '{}'", part.type->name, key.text()));
    // A later value replaces an earlier one for the same field, so a field inherited from a
    // template is read once, with the new value.
    std::erase_if(part.values, [&](const auto& earlier) { return earlier.first == field; });
    part.values.emplace_back(field, value);
    prefetch(*field, value);
}

/// `Name: {...}` adds or changes a component, and `Name: ~` takes an inherited one away.
void changePart(std::vector<Template::Part>& parts, const Data& key, const Data& values) {
    const ComponentType* type = registry().find(key.text());
    if (!type) key.fail(fmt::format("unknown component '{}'", key.text()));
    auto part = std::ranges::find(parts, type, &Template::Part::type);
    if (!values) {
        if (part == parts.end()) key.fail(fmt::format("there is no {} to remove; {{}} adds one", type->name));
        parts.erase(part);
        return;
    }
    // A new component goes to the end, while an inherited one keeps its place and the values that
    // aren't named here.
    if (part == parts.end()) part = parts.insert(part, {type});
    part->source = key;
    for (const Data::Entry& entry : values.entries()) log::guarded([&] { setValue(*part, entry.key, entry.value); });
}

void changeKey(Template& plan, const Data& key, const Data& value) {
    const std::string& word = key.text();
    // These two are dealt with in `parse` and `change`; without this line they would be taken for
    // component names.
    if (word == "template" || word == "with") return;
    if (word == "name") return read(value, plan.name);
    if (word == "tag") return read(value, plan.tag);
    if (word == "active") return read(value, plan.active);
    if (word == "span") return read(value, plan.span);
    if (word == "at") return read(value, plan.transform.position);
    if (word == "z") return read(value, plan.transform.position.z);
    if (word == "angle") return read(value, plan.transform.angle);
    if (word == "scale") return read(value, plan.transform.scale);
    if (word == "layer") {
        const int layer = read<int>(value);
        // Checked before the assignment, so after -1 or 32 the plan keeps the layer it had.
        if (layer < 0 || layer >= kLayerCount) value.fail("layers go from 0 to 31");
        plan.layer = layer;
    } else if (word == "children") {
        for (const Data& child : value.items()) log::guarded([&] { plan.children.push_back(Template::parse(child)); });
    } else {
        changePart(plan.parts, key, value);
    }
}

} // namespace

Template Template::parse(const Data& data) {
    Template plan;
    if (const Data base = data["template"]) {
        // A copy, so that the changes below don't reach the shared template.
        plan = *read<const Template*>(base);
        // "props/crate" gives "crate". Without a slash, `rfind` gives `npos`, which wraps to 0
        // when 1 is added, so the whole text is the name.
        if (plan.name.empty()) plan.name = base.text().substr(base.text().rfind('/') + 1);
    }
    plan.change(data);
    return plan;
}

void Template::change(const Data& data) {
    source = data;
    // One fault must not hide the next, nor cost the player the rest of the scene.
    for (const Data::Entry& entry : data.entries()) log::guarded([&] { changeKey(*this, entry.key, entry.value); });
    // After the keys, so that `with` also reaches children that this data has just added.
    changePlans(children, data["with"]);
}

Template& findPlan(std::vector<Template>& plans, const Data& name) {
    return *locate(plans, name).plan;
}

void changePlans(std::vector<Template>& plans, const Data& changes) {
    for (const Data::Entry& entry : changes.entries()) {
        log::guarded([&] {
            // Looked up afresh for each entry, since an erasure or a replacement makes earlier
            // places invalid. An empty value removes the plan, one with `template` replaces it
            // whole, children included, and any other changes it where it stands.
            const Place place = locate(plans, entry.key);
            if (!entry.value)
                place.list->erase(place.plan);
            else if (entry.value["template"])
                *place.plan = Template::parse(entry.value);
            else
                place.plan->change(entry.value);
        });
    }
}

} // namespace engine
