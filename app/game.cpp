/*
 * Joins the shell to the rooms that it opens, and turns device events into calls on the shell. The
 * shell asks for a level or its tile picture through the LevelLibrary interface. A loaded room
 * stays reachable through a weak pointer, whose target belongs to the level root.
 */
#include "app/game.hpp"

#include <ostream>
#include <string>
#include <utility>

#include "levels/levels.hpp"

namespace latchwick {

namespace fs = std::filesystem;

Rooms::Rooms(fs::path gameFolder, std::ostream& log, Outside outside)
    : gameFolder_(std::move(gameFolder)), log_(log), outside_(std::move(outside)) {}

Clip& Rooms::load(Clip& container, int level) {
    Room& room = loadLevel(container, gameFolder_, level, outside_);
    // The level root owns this pointer and `current_` only watches it, so current() turns null by
    // itself when the root goes.
    current_ = room.levelroot().own<std::shared_ptr<Room*>>(std::make_shared<Room*>(&room));
    return room.levelroot();
}

std::shared_ptr<const Package> Rooms::tilePicture(int level) {
    // Null is kept as well, so a level without a usable picture is not looked up again.
    if (!tilePictures_.contains(level)) tilePictures_[level] = readTilePicture(level);
    return tilePictures_[level];
}

Room* Rooms::current() const {
    const auto room = current_.lock();
    return room ? *room : nullptr;
}

std::shared_ptr<const Package> Rooms::readTilePicture(int level) const {
    const fs::path path = gameFolder_ / "levels" / ("Level" + std::to_string(level) + ".tile");
    std::error_code ignored;
    // This overload does not throw: a failed lookup counts as a missing picture, which is not
    // logged.
    if (!fs::exists(path, ignored)) return nullptr;
    try {
        auto package = loadPackage(path);
        package->view("tile");  // throws now, rather than under the chooser
        return package;
    } catch (const PackageError& error) {
        log_ << "latchwick: " << error.what() << '\n';
        return nullptr;
    }
}

// `rooms_` copies its link out of `settings` before `shell_` takes the settings over, which rests
// on the order of the members in the class.
Game::Game(const fs::path& gameFolder, std::shared_ptr<const Package> art, Audio& audio, const Services& services,
           Settings settings)
    : stage_(audio),
      rooms_(gameFolder, services.log,
             {.visitMaker = [&browser = services.browser, link = settings.makerSiteLink] { browser.open(link); }}),
      shell_(stage_, std::move(art), services, std::move(settings), rooms_) {
    stage_.traceTo(services.trace);
}

DeviceEvents Game::deviceEvents() {
    // The callbacks hold `this`, so the game must outlive them and must not move.
    return {.backKey = [this] { shell_.handleKeys(); },
            .userIdle = [this] { shell_.userIdele(); },
            .userPresent = [this] { shell_.userActive(); },
            .activate = [this] { shell_.activate(); },
            .deactivate = [this] { shell_.deActivate(); },
            .idleThreshold = Main::idleThreshold};
}

}  // namespace latchwick
