#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/device_events.hpp"
#include "stage/stage.hpp"

namespace latchwick {

class Painter;

/// The game's window and its event loop. It draws only what changes, and sleeps while nothing does.
class Window {
public:
    /// Opens at `size` in the screen's pixels, or else at a size that suits the desktop. Throws std::runtime_error,
    /// with one line, when there is no display.
    explicit Window(const std::string& title, std::optional<std::pair<int, int>> size = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Shows the stage and drives it by the real clock and pointer, until the player or `close` ends it.
    void run(Stage& stage, const DeviceEvents& events = {});
    void close() { open_ = false; }

    /// One step of that loop: puts the stage on the screen if it has changed.
    void show(const Stage& stage);
    /// The painter of what was last shown.
    Painter& painter();

private:
    class Display;

    std::unique_ptr<Display> display_;
    bool open_ = true;
};

}  // namespace latchwick
