#pragma once

#include "shell/per_level.hpp"
#include "stage/clip.hpp"

namespace latchwick {

class Main;

/// The screen "level": fifty tiles on six pages. It sells levels and starts them.
class Chooser {
public:
    Chooser(Main& main, Clip& screen);

    /// Brings the tiles and the balance up to date, and arms the tiles.
    void readdfun();
    void showBalance();

private:
    void labelTiles();
    void unlockTile(int level);
    void turnPage(int by);
    void continuefun(int level);
    void earnBalance();
    void interadplay();

    Main& main_;
    Clip& screen_;
    Clip& strip_;
    Clip& prevlevel_;
    Clip& nextlevel_;
    PerLevel<Clip*> tiles_;
    int page_ = 0;  ///< where the strip rests, or is going
};

}  // namespace latchwick
