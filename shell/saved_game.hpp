#pragma once

#include <iosfwd>
#include <limits>

#include "shell/per_level.hpp"
#include "shell/store.hpp"

namespace latchwick {

/// Everything that outlives a run, at its first-run value. A field's name is its key in the store.
struct SavedGame {
    /// Differs from every day of the month.
    static constexpr double unsetDay = std::numeric_limits<double>::quiet_NaN();

    // The balance group
    double Index = 1;
    double mycoinvar = 0;  ///< 1 once a level has been bought
    double coinPoint = 100;

    // The progress group
    double giftDay = 1;             ///< of the last spin of the prize wheel
    double lastFbShare = unsetDay;  ///< of the last reward for a video
    double lastFbInvite = unsetDay;
    double lastTwShare = unsetDay;
    double lastcommanShare = unsetDay;
    PerLevel<bool> Walkthrough;
    PerLevel<bool> levelCompletedPoints;
    PerLevel<bool> levelopen = freeLevels();
    bool isFacebookAvaiable = true;  ///< true when the video offer has been *used* today; the next three likewise
    bool isFacebookAvaiable1 = false;
    bool isTwitterAvaiable = false;
    bool commanShare = false;
    bool alllevelCompleted = false;

    /// A key that is missing keeps its first-run value; so does one whose value is unusable, which is reported.
    static SavedGame read(const Store& store, std::ostream& log);
    void putBalanceGroup(Store& store) const;
    void putProgressGroup(Store& store) const;

    /// Frees the daily offers that were not used today.
    void checkshare(int today);
    bool allLevelsOpen() const;

private:
    static PerLevel<bool> freeLevels();
};

}  // namespace latchwick
