/*
 * Makes a uniquely named folder under the system's temporary folder, writes and reads files by
 * names relative to it, and deletes it with all its contents on destruction.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace latchwick {

/// A temporary folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "latchwick-XXXXXX").string();
        // mkdtemp writes the real letters over the Xs, so it needs this writable copy.
        if (::mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category());
        path_ = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // This overload reports a failure instead of throwing, which in a destructor would end the
        // program.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << contents;
    }

    std::string read(const std::string& name) const {
        std::ostringstream contents;
        // A file that cannot be opened reads as an empty string.
        contents << std::ifstream(path_ / name, std::ios::binary).rdbuf();
        return contents.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace latchwick
