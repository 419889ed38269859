/*
 * Sets up the shell for tests, with its real artwork but empty levels and a fake device. launch()
 * builds the stage, the house ads and the shell in that order, since the shell is given the other
 * two, and a further call acts as a restart of the game. The remaining helpers move between
 * screens by tapping names, and read clips or the store.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "platform/house_ads.hpp"
#include "shell/main.hpp"
#include "tests/support/fake_device.hpp"
#include "tests/support/thumb.hpp"

namespace latchwick {

/// Levels with nothing in them but their labels.
struct EmptyLevels final : LevelLibrary {
    // The throw comes first, so loaded lists only the levels that really opened. The two labels
    // are the start and the exit that escape() jumps to.
    Clip& load(Clip& container, int level) override {
        if (missing.contains(level)) throw PackageError("levels/Level" + std::to_string(level) + ": no such file");
        loaded.push_back(level);
        Clip& root = container.addEmpty("levelroot", 2);
        root.addLabel(1, "start");
        root.addLabel(2, "gover");
        return root;
    }
    std::shared_ptr<const Package> tilePicture(int /*level*/) override { return nullptr; }

    std::set<int> missing;
    std::vector<int> loaded;
};

/// The shell with its real package, on a fake device.
class ShellTest : public testing::Test, protected FakeDevice {
protected:
    /// Starts a run, with what the last one wrote to storage if there was one.
    void launch(AdService* service = nullptr) {
        // Static, so the package is read once and shared by all tests in the process.
        static const auto art = loadPackage(GAME_DIR "/shell");
        // A restart keeps only what was written. On the first launch there is no shell yet, so
        // values a test placed in the working store stay.
        if (shell) store.working = store.written;
        // The old shell refers to the stage, so it must go before the stage is replaced.
        shell.reset();
        stage.emplace(audio);
        houseAds.emplace(art);
        shell.emplace(*stage, art, services(store, service != nullptr ? *service : *houseAds), settings, levels);
    }

    void launchToChooser(AdService* service = nullptr) {
        launch(service);
        thumb().settle();
        tap("play_btnm");
    }

    void launchToLevel1() {
        launchToChooser();
        tap("S1");
    }

    /// Opens the room's exit, and lets one frame pass.
    void escape() {
        clip("levelroot").gotoAndStop("gover");
        wait(1);
    }

    void leaveLevel() {
        tap("Menu_bt");
        tap("levelSelect");
    }

    Thumb thumb() { return Thumb(*stage); }
    void tap(std::string_view name) { thumb().tap(name); }
    void touch(std::string_view name) { thumb().touch(name); }
    bool sees(std::string_view name) { return thumb().sees(name); }
    void wait(int frames) { stage->advance(frameTime(frames)); }
    Clip& clip(std::string_view name) { return stage->root()[name]; }
    std::string_view screen() const { return shell->currentLabel(); }
    std::string coinsOn(const std::string& view) { return clip(view + ".totalcoins").text(); }
    double savedCoins() const { return store.number("coinPoint"); }

    EmptyLevels levels;
    std::optional<Stage> stage;
    std::optional<HouseAds> houseAds;
    std::optional<Main> shell;
};

}  // namespace latchwick
