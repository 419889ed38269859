// The sliding blocks: a step that runs into another block is taken back, a solver finds the presses by the rules
// alone, and those presses, made by a finger on the clips, open the box once and only once.

#include "engine/puzzles/slideblocks.hpp"

#include <gtest/gtest.h>

#include <array>

#include "engine/views.hpp"
#include "levels/level42/hopper.hpp"
#include "levels/level46/lens_cabinet.hpp"
#include "tests/support/fake_device.hpp"
#include "tests/support/slide_solver.hpp"
#include "tools/play/player.hpp"

namespace latchwick {
namespace {

// A walled board of two rows and three columns, with a gap in the right wall at the top row. `N2` stands in `N1`'s
// way to the gap, and no block may leave the wall elsewhere.
const SlideBlocks walled{
    .blocks =
        {{60, 60, 60, 60}, {120, 60, 60, 60}, {0, 0, 300, 60}, {0, 180, 300, 60}, {0, 60, 60, 120}, {240, 120, 60, 60}},
    .movable = 2,
    .step = {60, 60},
    .goal = {240, 60, 60, 60}};

TEST(SlideBlocks, AStepIntoAnotherBlockIsTakenBackAndNeighboursSideBySideNeverMeet) {
    struct Case {
        int block;
        Way way;
        bool moves;
    };
    const std::array<Case, 5> cases{{{1, Way::right, false},
                                     {1, Way::up, false},
                                     {1, Way::down, true},
                                     {2, Way::down, true},
                                     {2, Way::right, true}}};
    for (const auto& [block, way, moves] : cases) {
        SlideBlocks::Layout layout = walled.blocks;
        EXPECT_EQ(walled.press(layout, block, way), moves) << "block " << block;
        EXPECT_EQ(layout == walled.blocks, !moves) << "block " << block;
    }
}

TEST(SlideBlocks, BoardsAreSolvedInTheirFewestPresses) {
    const auto presses = solve(walled);
    ASSERT_TRUE(presses.has_value());
    EXPECT_EQ(presses->size(), 4U);
    EXPECT_EQ(presses->front().block, 2);

    // The bakehouse hopper: its sacks start apart, the miller's clear of the chute, and no sack can leave the walls.
    const SlideBlocks::Layout& start = hopper.blocks;
    for (std::size_t one = 0; one < start.size(); ++one) {
        for (std::size_t other = one + 1; other < start.size(); ++other)
            EXPECT_FALSE(start[one].grown(-0.01F).overlaps(start[other]))
                << "blocks " << one + 1 << " and " << other + 1;
    }
    EXPECT_FALSE(hopper.won(start));
    const auto emptied = solve(hopper);
    ASSERT_TRUE(emptied.has_value());
    EXPECT_EQ(emptied->size(), 26U);

    // The observatory's lens cabinet, on steps twice as wide as they are high.
    for (std::size_t one = 0; one < lensCabinet.blocks.size(); ++one) {
        for (std::size_t other = one + 1; other < lensCabinet.blocks.size(); ++other)
            EXPECT_FALSE(lensCabinet.blocks[one].grown(-0.01F).overlaps(lensCabinet.blocks[other]))
                << "cases " << one + 1 << " and " << other + 1;
    }
    EXPECT_FALSE(lensCabinet.won(lensCabinet.blocks));
    const auto seated = solve(lensCabinet);
    ASSERT_TRUE(seated.has_value());
    EXPECT_EQ(seated->size(), 25U);
}

Node square(const std::string& name, float x, float y, int frames = 1) {
    return {.name = name, .frames = frames, .transform = Matrix::translation({x, y}), .hit = Rect{0, 0, 60, 60}};
}

Node picture(const std::string& name) {
    return {.name = name};
}

class SlidingBlocks : public testing::Test {
protected:
    SlidingBlocks() {
        const Node box{.name = "side1",
                       .frames = 15,
                       .transform = Matrix::translation({50, 20}),
                       .children = {square("N1", 0, 0), square("N2", 0, 0), picture("N3"), picture("N4"), picture("N5"),
                                    picture("N6"), picture("pipe"), square("u", 450, 0), square("d", 450, 140),
                                    square("l", 380, 70), square("r", 520, 70), square("stone1", 650, 300)}};
        const auto package = std::make_shared<const Package>(
            Package{.views = {{.name = "strip", .children = {square("closebtn", 0, 350), square("obj1", 0, 420)}},
                              {.name = "img1", .children = {square("click2", 0, 0), square("door", 400, 200, 30)}},
                              {.name = "img2", .children = {box}}}});
        room_ = &Room::load(stage.root(), package, [](Room& room) {
            room.setForm(objslots);
            hotspots(room, {2});
            slideblocks(room, img(2), "side1", {.solved = hit(), .items = {{"stone1", obj(1)}}}, walled);
        });
    }

    void play(const std::string& script) { Player(stage, *room_).run(parseScript(script)); }

    FakeAudio audio;
    Stage stage{audio};
    Room* room_ = nullptr;
};

TEST_F(SlidingBlocks, TheSolversPressesOpenTheBoxOnceAndABoardLeftEarlyStartsAgain) {
    constexpr std::array<const char*, 4> arrow{"u", "d", "l", "r"};
    const auto solution = solve(walled);
    ASSERT_TRUE(solution.has_value());
    std::string presses;
    int picked = 0;
    for (const auto& [block, way] : *solution) {
        if (block != picked) presses += "tap N" + std::to_string(block) + '\n';
        presses += std::string("tap ") + arrow.at(static_cast<std::size_t>(way)) + '\n';
        picked = block;
    }

    play(R"(tap click2
            tap r
            tap N1
            tap r
            tap N2
            tap d
            tap closebtn
            tap click2)");
    EXPECT_EQ(room_->scene()["N2"].position(), (Point{120, 60})) << "a board left unsolved starts again";
    play(presses);
    play(R"(expect hit0 1
            wait
            expect frame side1 15
            expect hidden N1
            press l
            release
            press r
            release
            expect frame side1 15
            tap stone1
            expect shown obj1
            tap closebtn
            tap click2
            expect frame side1 15)");
}

}  // namespace
}  // namespace latchwick
