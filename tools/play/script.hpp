#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/names.hpp"
#include "stage/geometry.hpp"

namespace latchwick {

/// A point of the stage, or the first of some clips that is shown.
using Place = std::variant<Point, std::vector<std::string>>;

/// The commands of a play script; docs/guide.md describes them.
namespace command {

struct Tap {
    Place place;
    int times = 1;
};
struct Drag {
    Place from;
    Place to;
};
struct Press {
    Place place;
};
struct Move {
    Place place;
};
struct Release {};
struct Wait {
    std::optional<int> frames;  ///< until at rest otherwise
};
struct ExpectView {
    std::string label;
};
struct ExpectFlag {
    Flag flag;
    bool value;
};
struct ExpectShown {
    std::vector<std::string> names;
    bool shown;
};
struct ExpectFrame {
    std::string name;
    int frame;
};
struct ExpectUnlocked {};
struct ExpectEnded {};

using Any = std::variant<Tap, Drag, Press, Move, Release, Wait, ExpectView, ExpectFlag, ExpectShown, ExpectFrame,
                         ExpectUnlocked, ExpectEnded>;

}  // namespace command

struct ScriptLine {
    std::string where;  ///< SCRIPT:LINE
    int number;
    std::string text;
    command::Any command;

    bool isAction() const { return !text.starts_with("expect"); }
};
using Script = std::vector<ScriptLine>;

/// A script that cannot be read. Its message begins with where.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Script parseScript(const std::string& text, const std::string& name = "script");
/// "-" is standard input.
Script readScript(const std::filesystem::path& path);

}  // namespace latchwick
