/*
 * Starts the game from the command line: it reads the options, builds the window and the device
 * services, and runs the game in that window until the run ends. The services are locals of play()
 * that the game uses by reference, so they are made before it and destroyed after it. Whatever is
 * thrown on the way ends in main() as one line on the error stream and a failure code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "app/game.hpp"
#include "platform/house_ads.hpp"
#include "platform/links.hpp"
#include "platform/sdl_audio.hpp"
#include "platform/settings_file.hpp"
#include "platform/system.hpp"
#include "platform/toml_store.hpp"
#include "platform/window.hpp"

namespace latchwick {
namespace {

class WindowedApplication final : public Application {
public:
    explicit WindowedApplication(Window& window) : window_(window) {}

    void exit() override { window_.close(); }
    void allowSleep() override { allowScreenSaver(); }

private:
    Window& window_;
};

RandomSource chance() {
    // The closure carries its own engine, seeded once, and is mutable because each draw advances
    // it. Draws lie from 0 up to but not including 1.
    return [engine = std::mt19937(std::random_device{}())]() mutable {
        return std::uniform_real_distribution<double>{}(engine);
    };
}

void play() {
    const auto gameFolder = executableFolder();
    const auto userFolder = dataFolder();
    // The two things that the game cannot do without come first, so that their failure is all that is said.
    const auto art = loadPackage(gameFolder / "shell");
    Window window("Latchwick");

    const auto audio = openAudio(gameFolder / "sounds");
    TomlStore store(userFolder / "room1.toml", std::cerr);
    CheckedBrowser browser(launchBrowser, std::cerr);
    HouseAds ads(art);
    WindowedApplication application(window);
    const Services services{.store = store,
                            .browser = browser,
                            .ads = ads,
                            .application = application,
                            .today = dayOfMonth(),
                            .random = chance(),
                            .trace = std::cout,
                            .log = std::cerr};

    // Declared last and so destroyed first, while the window, the store and the other services
    // still stand.
    Game game(gameFolder, art, *audio, services, readSettings(gameFolder, userFolder, operatingSystem(), std::cerr));
    window.run(game.stage(), game.deviceEvents());
}

}  // namespace
}  // namespace latchwick

// The try covers the whole body, so a failure of dataFolder() while the help text is put together
// is reported too.
int main(int argc, char** argv) try {
    CLI::App app("Latchwick, a point-and-click game of locked rooms.", "latchwick");
    app.set_version_flag("--version", "Latchwick " LATCHWICK_VERSION);
    app.footer("The saved game and your own settings.toml lie in " + latchwick::dataFolder().string());
    // The macro returns from main() by itself on a bad option, and also after --help or --version,
    // so play() is not reached then.
    CLI11_PARSE(app, argc, argv);

    latchwick::play();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "latchwick: " << error.what() << '\n';
    return EXIT_FAILURE;
}
