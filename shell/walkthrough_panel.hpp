#pragma once

#include <string>

#include "stage/clip.hpp"

namespace latchwick {

class Main;

/// Sells the walkthrough of the level being played, once, and opens it in the browser.
class WalkthroughPanel {
public:
    WalkthroughPanel(Main& main, Clip& panel);

    /// Opens the walkthrough if it is the player's already, and the panel otherwise.
    void walkthrough_Func();
    void showBalance();

private:
    /// The frames of `opt`.
    enum class Page { offer = 1, coinsShort, noWalkthrough };

    void open(Page page);
    void btnok_btfun1();
    const std::string& link() const;
    bool available() const;

    Main& main_;
    Clip& panel_;
};

}  // namespace latchwick
