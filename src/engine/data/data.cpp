/*
 * Copies a YAML document into a tree of nodes, each with its file and line, so that later
 * complaints can name their place. `parse` has `Builder` walk the whole document at once, and no
 * `YAML::Node` is kept afterwards. The readers then check a piece's shape and throw through `fail`
 * when it is wrong. Copies of a `Data` share one node.
 */
#include "engine/data/data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace engine {

struct Data::Node {
    YAML::NodeType::value kind = YAML::NodeType::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Data> items;
    std::vector<Entry> entries;
};

struct Data::Builder {
    /// Stops an alias that contains itself.
    static constexpr int kDeepest = 64;

    std::shared_ptr<const std::string> file;

    Data build(const YAML::Node& yaml, int depth = 0) const {
        const auto made = std::make_shared<Node>(Node{yaml.Type(), file, std::max(yaml.Mark().line, 0) + 1});
        Data data;
        // Shared before it is filled, so that `fail` can already name the place.
        data.node = made;
        if (depth > kDeepest) data.fail("nested too deeply");
        if (yaml.IsScalar()) made->text = yaml.Scalar();
        if (yaml.IsSequence())
            for (const YAML::Node& item : yaml) made->items.push_back(build(item, depth + 1));
        if (yaml.IsMap()) {
            for (const auto& pair : yaml) {
                const Data key = build(pair.first, depth + 1);
                const auto same = [&](const Entry& entry) { return entry.key.text() == key.text(); };
                if (std::ranges::any_of(made->entries, same)) key.fail(fmt::format("'{}' is given twice", key.text()));
                made->entries.push_back({key, build(pair.second, depth + 1)});
            }
        }
        return data;
    }
};

Data Data::parse(const std::string& yaml, const std::string& file) {
    try {
        return Builder{std::make_shared<const std::string>(file)}.build(YAML::Load(yaml));
    } catch (const YAML::Exception& failure) {
        throw DataError(fmt::format("{}:{}: {}", file, failure.mark.line + 1, failure.msg));
    }
}

Data Data::derived(std::string text) const {
    Data data;
    // A new node, so its `identity` differs from this piece's.
    data.node = std::make_shared<Node>(
        Node{YAML::NodeType::Scalar, node ? node->file : nullptr, node ? node->line : 0, std::move(text)});
    return data;
}

Data::operator bool() const {
    return isText() || isList() || isMap();
}

bool Data::isText() const {
    return node && node->kind == YAML::NodeType::Scalar;
}

bool Data::isList() const {
    return node && node->kind == YAML::NodeType::Sequence;
}

bool Data::isMap() const {
    return node && node->kind == YAML::NodeType::Map;
}

const std::string& Data::text() const {
    if (!isText()) fail("expected a single value");
    return node->text;
}

std::span<const Data> Data::items() const {
    if (!*this) return {};
    if (!isList()) fail("expected a list");
    // A view into the node, valid while some `Data` still holds that node.
    return node->items;
}

std::span<const Data::Entry> Data::entries() const {
    if (!*this) return {};
    if (!isMap()) fail("expected keys with values");
    return node->entries;
}

Data Data::operator[](std::string_view key) const {
    for (const Entry& entry : entries())
        if (entry.key.text() == key) return entry.value;
    // An absent key gives an empty piece, and looking further into that gives empty pieces too.
    return {};
}

Data Data::required(std::string_view key) const {
    Data value = (*this)[key];
    // A key set to `~` counts as missing too. The complaint names the line of the map, not of the
    // key.
    if (!value) fail(fmt::format("'{}' is missing", key));
    return value;
}

std::span<const Data> Data::oneOrMany() const {
    // The span of one points at this very object, not into its node, so it must not outlive it.
    return isList() || !*this ? items() : std::span(this, 1);
}

void Data::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : entries())
        if (std::ranges::find(keys, entry.key.text()) == keys.end())
            entry.key.fail(fmt::format("unknown key '{}'", entry.key.text()));
}

std::string Data::where() const {
    return node && node->file ? fmt::format("{}:{}", *node->file, node->line) : "(no file)";
}

void Data::fail(std::string_view cause) const {
    throw DataError(fmt::format("{}: {}", where(), cause));
}

} // namespace engine
