/*
 * Checks that the painter, which repaints only what has changed, ends up with the same picture as
 * a full paint, frees the pictures of a removed room and survives a damaged one. The first test
 * plays the solution of level 1 with a hand that paints at each move and frame, so that leftovers
 * from earlier frames would pile up and show.
 */
#include "platform/painter.hpp"

#include <gtest/gtest.h>

#include "tests/support/rehearsal.hpp"

namespace latchwick {
namespace {

/// Paints on every frame and every move, as the window does.
class PaintingHand final : public Hand {
public:
    using Hand::Hand;

    void move(Point point) override {
        // The move comes first, so that the paint shows its result.
        Hand::move(point);
        painter.paint(stage().root());
    }
    void waitOneFrame() override {
        Hand::waitOneFrame();
        painter.paint(stage().root());
    }

    Painter painter{250, 130};
};

int largestDifference(const Painter& a, const Painter& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        // Compares the three low bytes of each pixel and ignores the top one: 0x102030 against
        // 0x102233 differs by 0, 2 and 3, so the result is 3. Both painters must have the same
        // size.
        for (const unsigned shift : {0U, 8U, 16U}) {
            const auto channel = [&](const Painter& painter) {
                return static_cast<int>((painter.pixels()[i] >> shift) & 255U);
            };
            largest = std::max(largest, std::abs(channel(a) - channel(b)));
        }
    }
    return largest;
}

TEST(Painter, RepaintingOnlyWhatChangesLeavesNoTrace) {
    Rehearsal rehearsal(1);
    PaintingHand hand(rehearsal.stage);
    Player player(hand, rehearsal.room);
    const Clip& root = rehearsal.stage.root();
    for (const ScriptLine& line : solutionOf(1)) {
        player.run(line);
        hand.painter.paint(root);
        // Nothing has changed since the paint above, so nothing may be painted again.
        EXPECT_TRUE(hand.painter.paint(root).empty());
        if (!line.text.starts_with("drag") && !line.text.starts_with("tap itm")) continue;

        // A new painter has no earlier frame to rely on and draws everything, which makes it the
        // measure for the other.
        Painter fresh(hand.painter.width(), hand.painter.height());
        fresh.paint(root);
        // Leaves room for small rounding differences between partial and full painting.
        EXPECT_LE(largestDifference(fresh, hand.painter), 3) << line.where;
    }
}

TEST(Painter, LetsGoOfAnUnloadedRoom) {
    Rehearsal rehearsal(1);
    Painter painter(80, 48);
    painter.paint(rehearsal.stage.root());
    EXPECT_GT(painter.decodedBytes(), 0U);
    rehearsal.room.levelroot().remove();
    rehearsal.stage.advance(Duration::zero());
    painter.paint(rehearsal.stage.root());
    EXPECT_EQ(painter.decodedBytes(), 0U);
}

TEST(Painter, ReportsADamagedPictureOnceAndGoesOn) {
    // A copy, because the loaded package is shared and cannot be changed.
    Package package = *loadPackage(GAME_DIR "/levels/Level1.tile");
    package.pictures.at(0).webp.resize(100);
    Silence silence;
    const Stage stage(silence);
    Clip& tile = stage.root().add(std::make_shared<const Package>(package), "tile");
    Painter painter(800, 480);
    testing::internal::CaptureStderr();
    painter.paint(stage.root());
    // Moving the tile makes the painter meet the same damaged picture again, and the report must
    // still be a single line.
    tile.setPosition({100, 100});
    painter.paint(stage.root());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "latchwick: a damaged picture is left out\n");
}

}  // namespace
}  // namespace latchwick
