#pragma once

#include "engine/base/service.h"
#include "engine/data/type.h"

#include <fmt/format.h>

#include <filesystem>
#include <mutex>
#include <typeindex>

namespace engine {

/// An asset that isn't there. Whoever asked for it from data adds the place.
class MissingAsset : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds asset files and keeps what was made from them for the whole run, so a `const T*` to an asset is always safe,
/// unless the asset is one that its only user lets go with `forget`. Any thread may use it. An asset class is one of:
///  - a described record, read from `data/<name>.yaml`, or from its `kFolder` if it names one;
///  - a class with `kFolder` and `static T parse(const Data&)`;
///  - a class with `static T load(const std::string& name)`, which finds its own files.
/// The first two may also be written in place, where a field would name one.
class Assets : public Service<Assets> {
public:
    /// Earlier roots hide later ones.
    explicit Assets(std::vector<std::filesystem::path> searchRoots) : roots(std::move(searchRoots)) {}

    template <class T>
    const T& get(const std::string& name) {
        return cached<T>(name, [&] {
            if constexpr (requires { T::load(name); })
                return T::load(name);
            else
                return make<T>(document(fmt::format("{}/{}.yaml", folderOf<T>(), name)));
        });
    }

    /// Frees what was made under the name, to be made anew if it is asked for again. For the one user of an asset
    /// who knows that no pointer to it is left.
    template <class T>
    void forget(const std::string& name) {
        const std::lock_guard lock(mutex);
        made.erase({typeid(T), name});
    }

    template <class T>
    const T& writtenInPlace(const Data& data) {
        return cached<T>(keep(data), [&] { return make<T>(data); });
    }

    bool exists(const std::string& path) const;
    /// The file's place on disk.
    std::filesystem::path locate(const std::string& path) const;
    std::string text(const std::string& path) const;
    Data document(const std::string& path) const;
    /// The names, without folder and extension, of all such files in and below a folder; sorted.
    std::vector<std::string> list(const std::string& folder, const std::string& extension) const;

    /// Adds a file that exists only in memory and hides any on disk.
    void provide(const std::string& path, std::string content);

private:
    using Maker = std::function<std::shared_ptr<const void>()>;

    template <class T>
    static std::string folderOf() {
        if constexpr (requires { T::kFolder; })
            return T::kFolder;
        else
            return "data";
    }

    template <class T>
    static T make(const Data& data) {
        if constexpr (requires { T::parse(data); })
            return T::parse(data);
        else if constexpr (Described<T>)
            return read<T>(data);
        else
            data.fail("expected a name");
    }

    template <class T, class Make>
    const T& cached(const std::string& name, Make make) {
        return *static_cast<const T*>(
            findOrMake(typeid(T), name, [&] { return std::shared_ptr<const T>(new T(make())); }));
    }

    const void* findOrMake(std::type_index type, const std::string& name, const Maker& make);
    /// Holds on to the data, so that its address can serve as its name.
    std::string keep(const Data& data);

    std::vector<std::filesystem::path> roots;
    mutable std::mutex mutex;
    std::map<std::string, std::string> provided;
    /// Counts the calls of `provide`, so that what was made from a file before it was hidden isn't kept as new.
    std::uint64_t provisions = 0;
    std::map<const void*, Data> kept;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> made;
};

inline Assets& assets() {
    return Assets::current();
}

template <class T>
struct Reader<const T*> {
    static void read(const Data& data, const T*& value, Object*) {
        try {
            value = !data ? nullptr : data.isText() ? &assets().get<T>(data.text()) : &assets().writtenInPlace<T>(data);
        } catch (const MissingAsset& missing) {
            data.fail(missing.what());
        }
    }
};

} // namespace engine
