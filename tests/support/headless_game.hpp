#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/game.hpp"
#include "platform/house_ads.hpp"
#include "tests/support/fake_device.hpp"
#include "tests/support/thumb.hpp"

namespace latchwick {

/// One run of the whole game, with its real packages, on a fake device. Link `game` and `services`.
/// Set the device's operating system to "Android" to have the banner up.
struct HeadlessGame {
    HeadlessGame(FakeDevice& device, const std::filesystem::path& gameFolder)
        : HeadlessGame(device, gameFolder, device.store) {}

    HeadlessGame(FakeDevice& device, const std::filesystem::path& gameFolder, Store& store)
        : art(loadPackage(gameFolder / "shell")),
          ads(art),
          game(gameFolder, art, device.audio, device.services(store, ads), device.settings) {}

    /// Goes to the chooser's first page from the title or from a level.
    void toChooser() {
        thumb.settle();
        if (thumb.sees("play_btnm")) thumb.tap("play_btnm");
        if (!thumb.sees("Menu_bt")) return;
        thumb.tap("Menu_bt");
        thumb.tap("levelSelect");
    }

    /// Unlocks the level for nothing and taps its tile.
    Room& enterLevel(int level) {
        game.shell().saved().levelopen[level] = true;
        toChooser();
        thumb.tap(thumb.turnTo(level));
        if (thumb.sees("interstitial")) thumb.tap("interstitial.close_bt");
        if (game.room() == nullptr) throw std::runtime_error("level " + std::to_string(level) + " did not load");
        return *game.room();
    }

    std::shared_ptr<const Package> art;
    HouseAds ads;
    Game game;
    Stage& stage = game.stage();
    Thumb thumb{stage};
};

}  // namespace latchwick
