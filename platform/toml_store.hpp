#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>

#include "shell/store.hpp"

namespace latchwick {

/// A store in one flat TOML file. No fault of the file or the disk stops play: each is a line in `log`.
class TomlStore final : public Store {
public:
    /// A file that cannot be read is kept under another name, and the store starts empty.
    TomlStore(std::filesystem::path file, std::ostream& log);

    std::optional<Value> get(const std::string& key) const override;
    void setNumber(const std::string& key, double value) override { values_[key] = value; }
    void setFlag(const std::string& key, bool value) override { values_[key] = value; }
    /// Leaves the disk alone when the file already says the same.
    void flush() override;

private:
    enum class State {
        sound,
        failing,  ///< the last write failed, and that has been reported
        barred,   ///< a damaged file could not be moved, and must not be overwritten
    };

    void read();
    void setAside(const std::string& reason);
    std::string text() const;

    std::filesystem::path file_;
    std::ostream& log_;
    std::map<std::string, Value> values_;
    std::string onDisk_;
    State state_ = State::sound;
};

}  // namespace latchwick
