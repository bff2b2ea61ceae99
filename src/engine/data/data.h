#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in an asset. Its text begins with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that knows where it stands. Immutable and cheap to copy.
class Data {
public:
    struct Entry;

    Data() = default;
    static Data parse(const std::string& yaml, const std::string& file);
    /// A scalar that counts as standing where this piece does.
    Data derived(std::string text) const;

    /// False for a missing key and for `~`.
    explicit operator bool() const;
    bool isText() const;
    bool isList() const;
    bool isMap() const;

    // Each of these fails on a piece of another shape. Nothing counts as an empty list or map.
    const std::string& text() const;
    std::span<const Data> items() const;
    std::span<const Entry> entries() const;
    Data operator[](std::string_view key) const;
    Data required(std::string_view key) const;
    /// The items of a list, or else this piece alone.
    std::span<const Data> oneOrMany() const;
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// "file:line"
    std::string where() const;
    [[noreturn]] void fail(std::string_view cause) const;
    /// The same for all copies of one piece.
    const void* identity() const { return node.get(); }

private:
    struct Node;
    struct Builder;
    std::shared_ptr<const Node> node;
};

struct Data::Entry {
    Data key;
    Data value;
};

} // namespace engine
