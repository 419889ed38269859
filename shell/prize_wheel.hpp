#pragma once

#include <string_view>
#include <vector>

#include "stage/clip.hpp"

namespace latchwick {

class Main;

/// One spin a day. From the press until the prize has been revealed, nothing on the panel answers.
class PrizeWheel {
public:
    PrizeWheel(Main& main, Clip& panel);

    /// Opens the panel, ready to spin.
    void doGiftBoxAction();

private:
    void spinOpen();
    void endspin();
    void spincloseadd();
    void playSound(std::string_view sound);

    Main& main_;
    Clip& panel_;
    Clip& num_;
    Clip& face_;  ///< turns with the wheel; its frame says which prize ends under the pointer
    Clip& spinbt_;
    Clip& lockk_;
    Clip& k7W_;
    Clip& closeButton_;
    std::vector<int> randArr1_;  ///< its first is the number of the prize
};

}  // namespace latchwick
