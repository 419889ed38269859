/*
 * Reads small files whole and replaces files by way of a draft. Failed system calls become
 * exceptions through one helper, and descriptors close themselves on each way out. In a
 * replacement the order matters: the draft is written and flushed, then renamed over the target,
 * and the folder is flushed last.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace latchwick {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t largestSmallFile = std::size_t{128} * 1024;
constexpr std::size_t longestMessage = 300;
constexpr mode_t ordinaryFile = 0666;

template <class T>
T checked(T result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : fd_(checked(::open(path.c_str(), flags | O_CLOEXEC, ordinaryFile))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd_); }

    int get() const { return fd_; }

private:
    int fd_;
};

// A write may take only part of the data, so the loop drops what was taken and goes on: of 10
// bytes, a write of 4 leaves 6.
void writeDurably(const fs::path& path, std::string_view contents) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!contents.empty()) contents.remove_prefix(checked(::write(file.get(), contents.data(), contents.size())));
    checked(::fsync(file.get()));
}

}  // namespace

std::optional<std::string> readSmallFile(const fs::path& path) {
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    // Comes before the error test, since status may set the error for a missing file too.
    if (type == fs::file_type::not_found) return std::nullopt;
    if (error) throw std::system_error(error);
    if (type != fs::file_type::regular) throw std::runtime_error("not a regular file");
    if (fs::file_size(path) > largestSmallFile) throw std::runtime_error("far too large");

    const Descriptor file(path, O_RDONLY);
    // A file that grows after the size check cannot overrun this buffer: the room left falls to
    // zero, and a read of zero bytes ends the loop.
    std::string contents(largestSmallFile, '\0');
    std::size_t size = 0;
    while (const auto got = checked(::read(file.get(), contents.data() + size, contents.size() - size))) size += got;
    contents.resize(size);
    return contents;
}

void replaceDurably(const fs::path& path, std::string_view contents) {
    fs::create_directories(path.parent_path());
    // One descriptor serves both the lock and the last flush; closing it on return gives the lock
    // up.
    const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    ::flock(folder.get(), LOCK_EX);  // two running games share the draft; where there are no locks, do without

    // Kept beside the target because a rename cannot cross file systems.
    const fs::path draft = path.string() + ".new";
    try {
        writeDurably(draft, contents);
        fs::rename(draft, path);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // Flushing the draft saved its contents; the rename is an entry in the folder, which needs its
    // own flush.
    checked(::fsync(folder.get()));
}

std::string printable(std::string_view text) {
    std::string line(text.substr(0, longestMessage));
    // Each control byte becomes a question mark, so a line break cannot split the message.
    std::ranges::replace_if(
        line, [](unsigned char c) { return std::iscntrl(c) != 0; }, '?');
    return line;
}

}  // namespace latchwick
