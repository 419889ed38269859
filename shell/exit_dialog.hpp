#pragma once

#include "shell/services.hpp"

namespace latchwick {

/// Asks whether the back key was meant to close the game.
class ExitDialog {
public:
    ExitDialog(Clip& dialog, Application& application);

    void open(bool inLevel);

private:
    Clip& dialog_;
};

}  // namespace latchwick
