#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "shell/ad_service.hpp"
#include "shell/store.hpp"
#include "stage/clip.hpp"

namespace latchwick {

class Browser {
public:
    virtual ~Browser() = default;

    /// Whether the link is set, is of an allowed kind and, if it is local, leads to a file.
    virtual bool canOpen(const std::string& link) const = 0;
    /// Opens it in a new window, or reports why not.
    virtual void open(const std::string& link) = 0;
};

class Application {
public:
    virtual ~Application() = default;

    virtual void exit() = 0;
    /// Sets the system's idle mode back to normal.
    virtual void allowSleep() = 0;
};

/// The level packages: all that the shell knows of the rooms.
class LevelLibrary {
public:
    virtual ~LevelLibrary() = default;

    /// Adds the level's root to `container`. Throws PackageError when the package is missing or damaged.
    virtual Clip& load(Clip& container, int level) = 0;
    /// The package whose view "tile" is a small picture of the room; null when there is none.
    virtual std::shared_ptr<const Package> tilePicture(int level) = 0;
};

/// Gives numbers spread evenly over [0, 1).
using RandomSource = std::function<double()>;

/// What the shell needs of the device.
struct Services {
    Store& store;
    Browser& browser;
    AdService& ads;
    Application& application;
    int today;  ///< the day of the month at start-up; a run that passes midnight offers nothing anew
    RandomSource random;
    std::ostream& trace;  ///< debug output
    std::ostream& log;    ///< faults, one line each
};

}  // namespace latchwick
