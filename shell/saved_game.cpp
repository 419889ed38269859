/*
 * Translates the saved game to and from flat keys in the store. Each group has one list of keys
 * and fields, and the visitor passed to it decides the direction: read copies values in, the put
 * functions write them out. A field added to a list is therefore both loaded and saved. The put
 * functions leave flushing to their caller.
 */
#include "shell/saved_game.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/prices.hpp"

namespace latchwick {
namespace {

// These two lists serve both reading and writing.

void visitBalanceGroup(auto& game, const auto& visit) {
    // The key is what ties a stored value to its field: after a rename, an existing save no longer
    // matches and the field starts from its first-run value.
    visit("Index", game.Index);
    visit("mycoinvar", game.mycoinvar);
    visit("coinPoint", game.coinPoint);
}

void visitProgressGroup(auto& game, const auto& visit) {
    visit("giftDay", game.giftDay);
    visit("lastFbShare", game.lastFbShare);
    visit("lastFbInvite", game.lastFbInvite);
    visit("lastTwShare", game.lastTwShare);
    visit("lastcommanShare", game.lastcommanShare);
    for (int level = 1; level <= levelCount; ++level) {
        const std::string number = std::to_string(level);
        visit("Walkthrough_" + number, game.Walkthrough[level]);
        visit("levelCompletedPoints_" + number, game.levelCompletedPoints[level]);
        visit("levelopen_" + number, game.levelopen[level]);
    }
    visit("isFacebookAvaiable", game.isFacebookAvaiable);
    visit("isFacebookAvaiable1", game.isFacebookAvaiable1);
    visit("isTwitterAvaiable", game.isTwitterAvaiable);
    visit("commanShare", game.commanShare);
    visit("alllevelCompleted", game.alllevelCompleted);
}

struct Writer {
    Store& store;

    // The field's type picks the overload. An int field would convert equally well to both and
    // fail to compile, so numbers are kept as double.
    void operator()(const std::string& key, double value) const { store.setNumber(key, value); }
    void operator()(const std::string& key, bool value) const { store.setFlag(key, value); }
};

}  // namespace

SavedGame SavedGame::read(const Store& store, std::ostream& log) {
    SavedGame game;
    std::vector<std::string> unusable;
    const auto take = [&]<class T>(const std::string& key, T& field) {
        const auto stored = store.get(key);
        if (!stored) return;
        // The stored type must match the field exactly: a truth value under a number's key is
        // reported, not converted.
        if (const T* value = std::get_if<T>(&*stored)) {
            field = *value;
        } else {
            unusable.push_back(key);
        }
    };
    visitBalanceGroup(game, take);
    visitProgressGroup(game, take);

    // The type can be right and the balance still useless, as with NaN, an infinity or -5; each of
    // these goes back to 100. A balance of the wrong type already holds 100 here, so its key is
    // not listed twice.
    if (!std::isfinite(game.coinPoint) || game.coinPoint < 0) {
        game.coinPoint = SavedGame{}.coinPoint;
        unusable.emplace_back("coinPoint");
    }
    if (!unusable.empty()) {
        log << "latchwick: the saved game has unusable values; back at their first-run values:";
        for (const std::string& key : unusable) log << ' ' << key;
        log << '\n';
    }
    return game;
}

void SavedGame::putBalanceGroup(Store& store) const {
    visitBalanceGroup(*this, Writer{store});
}

void SavedGame::putProgressGroup(Store& store) const {
    visitProgressGroup(*this, Writer{store});
}

void SavedGame::checkshare(int today) {
    // On a first run the stored days are NaN, which is unequal to any number, so all four flags
    // are cleared, including isFacebookAvaiable, which starts out true.
    if (lastFbShare != today) isFacebookAvaiable = false;
    if (lastFbInvite != today) isFacebookAvaiable1 = false;
    if (lastTwShare != today) isTwitterAvaiable = false;
    if (lastcommanShare != today) commanShare = false;
}

bool SavedGame::allLevelsOpen() const {
    return std::ranges::all_of(levelopen.values, std::identity{});
}

PerLevel<bool> SavedGame::freeLevels() {
    PerLevel<bool> open;
    // A price of 0 marks a level that is open from the start: levels 1 and 21.
    for (int level = 1; level <= levelCount; ++level) open[level] = checkCoinsOpen[level] == 0;
    return open;
}

}  // namespace latchwick
