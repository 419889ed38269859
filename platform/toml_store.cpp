/*
 * Holds numbers and flags in a map that mirrors a flat TOML file. The constructor reads the file
 * once, lookups and changes then touch only memory, and flush turns the map into text and writes
 * it when that differs from the last text read or written. A file that cannot be read or parsed is
 * first moved aside, and the state tells later flushes whether they may write at all.
 */
#include "platform/toml_store.hpp"

#include <cmath>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/files.hpp"
#include "platform/toml_text.hpp"

namespace latchwick {
namespace {

namespace fs = std::filesystem;

Store::Value valueOf(const toml::node& node) {
    if (const auto* flag = node.as_boolean()) return flag->get();
    if (const auto* real = node.as_floating_point()) return real->get();
    if (const auto* whole = node.as_integer()) return static_cast<double>(whole->get());
    return Store::Foreign{};
}

// Up to 2^53 the cast to a 64-bit integer is exact and cannot overflow. So 3.0 is written as 3,
// while 2.5, infinity and NaN fail the test and stay floating-point.
bool isWhole(double number) {
    constexpr double largestExact = 0x1p53;
    return std::abs(number) <= largestExact && number == std::floor(number);
}

// For save.toml this tries save.toml.damaged, then save.toml.damaged2 and so on. It looks at a
// link itself, not its target, so a dangling link also counts as taken.
fs::path unusedNameBeside(const fs::path& file) {
    const std::string stem = file.string() + ".damaged";
    fs::path name = stem;
    std::error_code ignored;
    for (int copy = 2; fs::exists(fs::symlink_status(name, ignored)); ++copy) name = stem + std::to_string(copy);
    return name;
}

}  // namespace

TomlStore::TomlStore(fs::path file, std::ostream& log) : file_(std::move(file)), log_(log) {
    try {
        read();
    } catch (const toml::parse_error& error) {
        // A parse error is a std::runtime_error too, so it must be caught first for the line to be
        // reported.
        setAside("line " + std::to_string(error.source().begin.line) + ": " + error.what());
    } catch (const std::runtime_error& error) {
        setAside(error.what());
    }
}

std::optional<Store::Value> TomlStore::get(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void TomlStore::flush() {
    std::string contents = text();
    // After a failed write the next flush tries again, even if the text has not changed.
    if (state_ == State::barred || (state_ == State::sound && contents == onDisk_)) return;
    try {
        replaceDurably(file_, contents);
        onDisk_ = std::move(contents);
        state_ = State::sound;
    } catch (const std::system_error& error) {
        // Only the first of a run of failures is logged; a successful write ends the run.
        if (std::exchange(state_, State::failing) == State::failing) return;
        log_ << "latchwick: cannot save the game to " << file_.string() << ": " << error.code().message() << '\n';
    }
}

void TomlStore::read() {
    onDisk_ = readSmallFile(file_).value_or("");
    const toml::table table = parseToml(onDisk_);
    for (const auto& [key, node] : table) values_[std::string(key.str())] = valueOf(node);
}

void TomlStore::setAside(const std::string& reason) {
    onDisk_.clear();
    const fs::path kept = unusedNameBeside(file_);
    std::error_code error;
    fs::rename(file_, kept, error);
    log_ << "latchwick: cannot read the saved game " << file_.string() << " (" << printable(reason) << "); ";
    if (error) {
        state_ = State::barred;
        log_ << "it cannot be moved either (" << error.message() << "), so this game will not be saved\n";
    } else {
        log_ << "it is kept as " << kept.filename().string() << ", and the game starts afresh\n";
    }
}

// Foreign values are left out, so they disappear from the file at the next write. Keys come out
// sorted, so equal values give equal text, which flush relies on.
std::string TomlStore::text() const {
    toml::table table;
    for (const auto& [key, value] : values_) {
        if (const bool* flag = std::get_if<bool>(&value)) table.insert(key, *flag);
        if (const double* number = std::get_if<double>(&value)) {
            if (isWhole(*number)) {
                table.insert(key, static_cast<std::int64_t>(*number));
            } else {
                table.insert(key, *number);
            }
        }
    }
    std::ostringstream out;
    out << table << '\n';
    return out.str();
}

}  // namespace latchwick
