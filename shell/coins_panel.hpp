#pragma once

#include <cstddef>

#include "stage/clip.hpp"

namespace latchwick {

class Main;

/// The daily offers, under three tabs. It opens over the chooser or over a level.
class CoinsPanel {
public:
    CoinsPanel(Main& main, Clip& panel);

    /// Opens the panel on its first tab.
    void purchaseEarn();
    void hide() { panel_.hide(); }
    void showBalance();
    /// Shows each offer as available or as used for today.
    void checkMyAllOffer();
    /// Pays for a video that was watched to its end.
    void FBShareSuccess();

private:
    void markTab(std::size_t selected);
    void purchase_fun(int slot);
    void close_btfun();
    bool usedToday(int slot) const;

    Main& main_;
    Clip& panel_;
    Clip& coinoption_;
    Clip& giftnotget_;
};

}  // namespace latchwick
