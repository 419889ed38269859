// The sliding boards: their rules alone, and one small board played through its clips.

#include "engine/puzzles/blankslide.hpp"

#include "engine/views.hpp"
#include "levels/level30/orchard_board.hpp"
#include "levels/level36/rooftops.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "tests/support/fake_device.hpp"
#include "tools/play/player.hpp"

namespace latchwick {
namespace {

/// The fewest moves from the start to the goal, or -1 when there is no way. Moves can be taken back, since the lists
/// are mutual, so the search runs from both ends until they meet.
int fewestMoves(const BlankSlide& rules) {
    // Each side's map gives the distance of every board it has reached, and so also marks those
    // boards as seen.
    std::array<std::map<Faces, int>, 2> reached{{{{rules.start, 0}}, {{rules.goal, 0}}}};
    std::array<std::vector<Faces>, 2> frontier{{{rules.start}, {rules.goal}}};
    // Without this the answer would be 2: one move out from the start and the same move out from
    // the goal would meet there.
    if (rules.start == rules.goal) return 0;
    for (int side = 0; !frontier[0].empty() && !frontier[1].empty(); side = 1 - side) {
        std::vector<Faces> next;
        std::optional<int> fewest;
        for (const Faces& faces : frontier[side]) {
            for (int node = 1; node <= std::ssize(faces); ++node) {
                Faces moved = faces;
                if (!rules.slide(moved, node)) continue;
                const int depth = reached[side].at(faces) + 1;
                // A meeting adds up the distances from both ends. From {1, 3, 2} to {1, 2, 3},
                // with node 3 beside the gap, the first layer already lands on the goal: 1 + 0 =
                // 1.
                if (const auto met = reached[1 - side].find(moved); met != reached[1 - side].end())
                    fewest = std::min(fewest.value_or(depth + met->second), depth + met->second);
                if (reached[side].emplace(moved, depth).second) next.push_back(moved);
            }
        }
        // Looked at only after the whole layer, so that the result does not rest on the order in
        // which boards are tried.
        if (fewest) return *fewest;
        frontier[side] = std::move(next);
    }
    return -1;
}

// The organ's board of the music room.
const BlankSlide tenNodes{
    .start = {4, 8, 9, 6, 5, 3, 7, 10, 2, 1},
    .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    .blank = 5,
    .cArrz75 = {{2, 3}, {4, 1, 5}, {5, 6, 1}, {2, 7}, {2, 8, 3, 9}, {3, 10}, {4, 8}, {7, 9, 5}, {8, 5, 10}, {9, 6}}};

// The counts guard the board data as well as the rules: a changed start, goal or neighbour list
// that alters the shortest way, or leaves none and gives -1, fails here.
TEST(BlankSlide, BoardsAreSolvedInTheirFewestMoves) {
    EXPECT_EQ(fewestMoves(tenNodes), 35);
    EXPECT_EQ(fewestMoves(orchardBoard), 15);  // the cider mill's, as its room declares it
    EXPECT_EQ(fewestMoves(starDisc), 29);      // the rooftops'
}

TEST(BlankSlide, OnlyATokenBesideTheGapMoves) {
    // A line of three nodes whose middle one is empty; node 3 does not list node 2.
    const BlankSlide line{.start = {1, 3, 2}, .goal = {1, 2, 3}, .blank = 3, .cArrz75 = {{2}, {1, 3}, {1}}};
    struct Case {
        int node;
        std::optional<int> into;
    };
    // Node 1 lists node 2, which holds the blank 3, so its token moves and leaves {3, 1, 2}. Node
    // 2 is the gap itself. Node 3 stays put although node 2 lists it: the list of the node that is
    // to move decides.
    const std::array<Case, 3> cases{{{1, 2}, {2, std::nullopt}, {3, std::nullopt}}};
    for (const auto& each : cases) {
        Faces faces = line.start;
        EXPECT_EQ(line.emptyNeighbour(faces, each.node), each.into) << "node " << each.node;
        EXPECT_EQ(line.slide(faces, each.node), each.into.has_value());
        EXPECT_EQ(faces, (each.into ? Faces{3, 1, 2} : line.start));
    }
}

Node square(const std::string& name, float x, float y, int frames = 1) {
    return {.name = name, .frames = frames, .transform = Matrix::translation({x, y}), .hit = Rect{0, 0, 60, 60}};
}

// A room built in memory from bare nodes. In img1, click2 leads to img2, whose side1 holds the
// board and the stone. One move wins: token 2 slides from node 3 into node 2, which turns {1, 3,
// 2} into {1, 2, 3}.
class SlidingBoard : public testing::Test {
protected:
    SlidingBoard() {
        // A square has one frame for each face it can show, and frame 3 is the blank.
        const Node board{.name = "m1zm75",
                         .children = {square("q1", 100, 100, 3), square("q2", 200, 100, 3), square("q3", 300, 100, 3)}};
        const auto package = std::make_shared<const Package>(Package{
            .views = {
                {.name = "strip", .children = {square("closebtn", 0, 350), square("obj1", 0, 420)}},
                {.name = "img1", .children = {square("click2", 0, 0), square("door", 400, 200, 30)}},
                {.name = "img2",
                 .children = {{.name = "side1", .frames = 15, .children = {board, square("stone1", 500, 300)}}}}}});
        room_ = &Room::load(stage.root(), package, [](Room& room) {
            room.setForm(objslots);
            hotspots(room, {2});
            blankslide(room, img(2), "side1", {.solved = hit(), .items = {{"stone1", obj(1)}}},
                       {.start = {1, 3, 2}, .goal = {1, 2, 3}, .blank = 3, .cArrz75 = {{2}, {1, 3}, {2}}});
        });
    }

    // Goes on from where the last script left the room, so a test can look at clips in between.
    void play(const std::string& script) { Player(stage, *room_).run(parseScript(script)); }
    Clip& node(int number) { return room_->scene()[numbered("q", number)]; }

    FakeAudio audio;
    Stage stage{audio};
    Room* room_ = nullptr;
};

TEST_F(SlidingBoard, ATokenSlidesIntoTheGapAndTheWinOpensTheBox) {
    // The first two taps move token 1 into the gap and back, {1, 3, 2} to {3, 1, 2} and back
    // again, so q1 shows frame 1 once more. The press on q3 then begins the winning move.
    play(R"(tap click2
            tap q1
            tap q2
            expect frame q1 1
            press q3
            release
            wait 6
            expect frame q3 2
            expect hit 0)");
    // In mid-move the clip of the node that was pressed does the travelling and still shows its
    // token. The faces change, and the win counts, only later.
    EXPECT_TRUE(node(3).glowing());
    EXPECT_NE(node(3).position(), (Point{300, 100}));
    play(R"(wait
            expect frame q2 2
            expect frame q3 3
            expect hit 1
            expect frame side1 15
            tap stone1
            expect shown obj1)");
    EXPECT_FALSE(node(3).glowing());
}

TEST_F(SlidingBoard, AMoveBegunAsTheBoardIsWonIsCutShortByTheOpening) {
    // By the second press the winning move has landed but the box has not opened, so token 2 can
    // start back towards node 3. The opening must win: goal faces shown, squares in their places,
    // no glow left and input unlocked.
    play(R"(tap click2
            press q3
            release
            wait 13
            press q2
            release
            wait
            expect hit 1
            expect frame side1 15
            expect frame q2 2
            expect frame q3 3
            expect unlocked
            tap stone1
            expect shown obj1)");
    for (int number = 1; number <= 3; ++number) EXPECT_FALSE(node(number).glowing());
    EXPECT_EQ(node(2).position(), (Point{200, 100}));
    EXPECT_EQ(node(3).position(), (Point{300, 100}));
}

TEST_F(SlidingBoard, AWinOutlastsLeavingDuringTheWinningMove) {
    // Leaves while token 2 is still on its way; the win must count at once, without the rest of
    // the move.
    play(R"(tap click2
            press q3
            release
            wait 6
            tap closebtn
            expect hit 1
            tap click2
            expect frame side1 15)");
}

TEST_F(SlidingBoard, AWinOutlastsLeavingBeforeTheCheck) {
    // Leaves later than the test above, with the token landed and the box not yet open.
    play(R"(tap click2
            press q3
            release
            wait 13
            tap closebtn
            expect hit 1
            tap click2
            expect frame side1 15
            expect frame q2 2)");
}

}  // namespace
}  // namespace latchwick
