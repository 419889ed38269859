// Films a play script at a pace that one can follow, and writes the raw video to standard output.

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>

#include "levels/levels.hpp"
#include "tools/play/player.hpp"
#include "tools/record/film.hpp"

namespace latchwick {
namespace {

// In timeline frames
constexpr int lookBeforeLeaving = 48;
constexpr int lookAfterMoving = 8;
constexpr int reach = 14;
constexpr int carry = 24;
constexpr int touch = 4;

// Spends stage frames around each gesture so that a viewer can follow it. Pictures are taken in
// waitOneFrame alone, so whatever should be seen to last has to pass through it.
class FilmedHand final : public Hand {
public:
    FilmedHand(Stage& stage, std::ostream& out) : Hand(stage), film_(out) {}

    void press(Point point) override {
        // What is about to be left may be a clue.
        const Clip* target = stage().hitTest(point);
        // hitTest may find nothing, so the pointer is tested before its name.
        if (target && target->name() == "closebtn") pause(lookBeforeLeaving);
        // Pressing again at the same point skips the approach, which keeps repeated taps quick.
        if (point != at_) {
            pause(lookAfterMoving);
            glide(point, reach);
        }
        // The marker rests as an open ring before the press and as a filled one after it.
        pause(touch);
        Hand::press(point);
        down_ = true;
        pause(touch);
    }

    void move(Point point) override {
        glide(point, carry);
        pause(touch);
    }

    // Takes no frames itself; the ring opens in the next picture filmed.
    void release(Point point) override {
        Hand::release(point);
        down_ = false;
    }

    void waitOneFrame() override {
        Hand::waitOneFrame();
        // The stage runs at twice the film's rate, so frames 2, 4, 6 and so on are filmed, after
        // the stage has advanced.
        if (++frames_ % (framesPerSecond / Film::framesPerSecond) == 0) film_.shoot(stage().root(), at_, down_);
    }

    void pause(int frames) {
        for (int frame = 0; frame < frames; ++frame) waitOneFrame();
    }

private:
    // The start is copied because at_ changes at every step. The last step passes exactly 1 to
    // ease.
    void glide(Point to, int frames) {
        const Point from = at_;
        for (int frame = 1; frame <= frames; ++frame) {
            const float progress = ease(Easing::smooth, static_cast<float>(frame) / static_cast<float>(frames));
            at_ = {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
            // Qualified on purpose: the override of move calls glide, and would recurse without
            // end. Moving before each wait lets the stage meet the finger along the whole path.
            Hand::move(at_);
            waitOneFrame();
        }
    }

    Film film_;
    Point at_ = stageRect.centre();
    bool down_ = false;
    int frames_ = 0;
};

}  // namespace
}  // namespace latchwick

int main(int argc, char** argv) try {
    using namespace latchwick;
    std::filesystem::path gameFolder;
    std::filesystem::path script;
    int level = 0;
    CLI::App app("Films a room's play script, as YUV4MPEG2 on standard output.");
    app.add_option("folder", gameFolder, "The game's folder")->required();
    app.add_option("level", level, "The level's number")->required();
    app.add_option("script", script, "The play script")->required();
    // Returns from main at once on a bad command line or a request for help, before anything is
    // written as video.
    CLI11_PARSE(app, argc, argv);

    Silence silence;
    Stage stage(silence);
    // Building the hand builds its Film, which writes the video header immediately. Messages
    // therefore go to standard error.
    FilmedHand hand(stage, std::cout);
    Player player(hand, loadLevel(stage.root(), gameFolder, level));
    hand.pause(lookBeforeLeaving);
    // The script is read after the opening pause, so pictures already precede any error in it.
    player.run(readScript(script));
    hand.pause(lookBeforeLeaving);
    // A failed write leaves the stream in a failed state without throwing, so this one check
    // covers the whole film.
    if (!std::cout.flush()) throw std::runtime_error("the video could not be written");
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
