/*
 * Opens and closes the exit dialog by moving it between a point in sight and one at y 1200, never
 * by hiding it; its frame tells the two texts apart.
 */
#include "shell/exit_dialog.hpp"

namespace latchwick {
namespace {

constexpr Point inSight{400, 260};
constexpr Point putAway{400, 1200};

}  // namespace

ExitDialog::ExitDialog(Clip& dialog, Application& application) : dialog_(dialog) {
    dialog["yes_btn"].on(Event::release, [&application] { application.exit(); });
    dialog["no_btn"].on(Event::release, [&dialog] { dialog.setPosition(putAway); });
    dialog.setPosition(putAway);
}

void ExitDialog::open(bool inLevel) {
    dialog_.gotoAndStop(inLevel ? 2 : 1);
    dialog_.setPosition(inSight);
}

}  // namespace latchwick
