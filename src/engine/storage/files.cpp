#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file that closes itself, and whose failures throw.
class Descriptor {
public:
    Descriptor(fs::path file, int flags)
        : path(std::move(file)), number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        check(number);
    }
    ~Descriptor() { ::close(number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(number, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            check(written);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    void sync() const { check(::fsync(number)); }

private:
    void check(ssize_t result) const {
        if (result < 0) throw fs::filesystem_error("write", path, std::error_code(errno, std::generic_category()));
    }

    fs::path path;
    int number;
};

/// Saving never waits on the backup: one that can't be replaced, such as a folder, is set aside, and when even that
/// fails the old file is simply written over. What isn't a file, such as a link that leads nowhere, makes no backup.
void moveToBackup(const fs::path& file, const fs::path& backup) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return;
    fs::rename(file, backup, error);
    if (error && keepAside(backup)) fs::rename(file, backup, error);
}

} // namespace

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void replaceFile(const fs::path& file, const std::string& content, const fs::path& backup) {
    const fs::path folder = fs::absolute(file).parent_path();
    const fs::path temporary = fs::path(file) += ".tmp";
    fs::create_directories(folder);
    try {
        const Descriptor descriptor(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        descriptor.write(content);
        descriptor.sync();
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    if (!backup.empty()) moveToBackup(file, backup);
    fs::rename(temporary, file);
    Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
}

bool keepAside(const fs::path& file) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path aside = fs::path(file) += ".damaged-" + std::to_string(number);
        if (fs::exists(aside, error)) continue;
        fs::rename(file, aside, error);
        return !error;
    }
}

} // namespace engine
