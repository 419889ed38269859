// Plays a room from a script, or opens it to be played by hand.

#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>

#include "levels/levels.hpp"
#include "platform/sdl_audio.hpp"
#include "platform/system.hpp"
#include "platform/window.hpp"
#include "tools/play/player.hpp"
#include "tools/snapshot.hpp"

namespace latchwick {
namespace {

// Bad arguments and unreadable scripts give 2, which keeps them apart from a play that ran and
// failed with 1.
enum ExitCode { held = 0, didNotHold = 1, cannotStart = 2 };

struct Options {
    int level = 0;
    std::filesystem::path script, picture, pictures;
    bool window = false;
};

std::filesystem::path pictureName(int line) {
    std::ostringstream name;
    name << std::setw(3) << std::setfill('0') << line << ".png";
    return name.str();
}

ExitCode playScript(const Options& options) {
    // Read before the stage is built, so an error in the script shows up without loading the
    // level.
    const Script script = readScript(options.script);
    Silence silence;
    Stage stage(silence);
    Player player(stage, loadLevel(stage.root(), executableFolder(), options.level));
    Snapshots snapshots;
    ExitCode outcome = held;
    // Only PlayError counts as a play that did not hold; other exceptions go on to main and end as
    // cannotStart.
    try {
        for (const ScriptLine& line : script) {
            player.run(line);
            // A line that throws in run gets no picture here. Numbers follow the script's lines,
            // so expectations, comments and blank lines leave gaps.
            if (line.isAction() && !options.pictures.empty())
                snapshots.save(stage, options.pictures / pictureName(line.number));
        }
    } catch (const PlayError& error) {
        std::cerr << error.what() << '\n';
        outcome = didNotHold;
    }
    // Placed after the catch so that the state at a failure is saved too. If saving throws, main
    // returns cannotStart whatever the outcome was.
    if (!options.picture.empty()) snapshots.save(stage, options.picture);
    return outcome;
}

ExitCode playByHand(int level) {
    // Window and audio are declared before the stage and so outlive it; the frame script refers to
    // window.
    Window window(numbered("Latchwick, level ", level));
    const auto audio = openAudio(executableFolder() / "sounds");
    Stage stage(*audio);
    loadLevel(stage.root(), executableFolder(), level).levelroot().addFrameScript(Room::goverFrame, [&] {
        window.close();
    });
    window.run(stage);
    return held;
}

}  // namespace
}  // namespace latchwick

int main(int argc, char** argv) try {
    using namespace latchwick;
    Options options;
    CLI::App app("Plays one room, without the shell.");
    app.add_option("level", options.level, "The level's number")->required();
    auto* what = app.add_option_group("What to do");
    what->add_option("script", options.script, "The play script; - is standard input");
    auto* window = what->add_flag("--window", options.window, "Open the room to be played by hand");
    // Exactly one of the script and --window must be given, which is why main can choose by the
    // flag alone.
    what->require_option(1);
    app.add_option("--picture", options.picture, "Write the last state as a PNG, also after a failure")
        ->excludes(window);
    app.add_option("--pictures", options.pictures, "Write a PNG into this folder after every action")->excludes(window);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit prints the help or the error. It returns 0 for help, and the library's other codes
        // are folded into cannotStart.
        return app.exit(error) == 0 ? held : cannotStart;
    }
    return options.window ? playByHand(options.level) : playScript(options);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return latchwick::cannotStart;
}
