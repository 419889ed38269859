#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>

#include "engine/room.hpp"
#include "platform/device_events.hpp"
#include "shell/main.hpp"

namespace latchwick {

/// The rooms, as the shell sees them.
class Rooms final : public LevelLibrary {
public:
    Rooms(std::filesystem::path gameFolder, std::ostream& log, Outside outside);

    Clip& load(Clip& container, int level) override;
    std::shared_ptr<const Package> tilePicture(int level) override;
    /// The room now loaded, or null.
    Room* current() const;

private:
    std::shared_ptr<const Package> readTilePicture(int level) const;

    std::filesystem::path gameFolder_;
    std::ostream& log_;
    Outside outside_;
    std::weak_ptr<Room*> current_;  ///< expires with the room
    std::map<int, std::shared_ptr<const Package>> tilePictures_;
};

/// The whole game on a stage of its own, without a device: the shell, and the rooms that it hosts.
class Game {
public:
    /// `art` is the shell's package.
    Game(const std::filesystem::path& gameFolder, std::shared_ptr<const Package> art, Audio& audio,
         const Services& services, Settings settings);

    Stage& stage() { return stage_; }
    Main& shell() { return shell_; }
    Room* room() const { return rooms_.current(); }
    DeviceEvents deviceEvents();

private:
    Stage stage_;
    Rooms rooms_;
    Main shell_;
};

}  // namespace latchwick
