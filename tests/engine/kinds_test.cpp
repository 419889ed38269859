// The token, the staged dial lock, the find-all box, the dial lock that offers nothing, the drop that needs no target
// the switch grid, the group triples, the counted slot and the knock lock, each in a bare room of squares.

#include <gtest/gtest.h>

#include "engine/countedslot.hpp"
#include "engine/engine.hpp"
#include "engine/itemuse.hpp"
#include "engine/puzzles/dialbox.hpp"
#include "engine/puzzles/findall.hpp"
#include "engine/puzzles/grouptriples.hpp"
#include "engine/puzzles/knocklock.hpp"
#include "engine/puzzles/stageddialock.hpp"
#include "engine/puzzles/switchgrid.hpp"
#include "engine/token.hpp"
#include "tests/support/fake_device.hpp"
#include "tools/play/player.hpp"

namespace latchwick {
namespace {

// Plays each kind of puzzle in a small room made for it, and checks two rule tables, `SwitchGrid`
// and `GroupTriples`, directly without a room. A test gives `Kinds::play` its clips, a function
// that declares the puzzle and a script; `play` adds the common slots, hotspots and item, loads
// the room and runs the script to its end. Many scripts leave `img2` and come back, because what a
// puzzle remembers and what it starts afresh is a large part of what is tested.
Node square(const std::string& name, float x, float y, int frames = 1, std::vector<Node> children = {}) {
    return {.name = name,
            .frames = frames,
            .transform = Matrix::translation({x, y}),
            .hit = Rect{0, 0, 60, 60},
            .children = std::move(children)};
}

class Kinds : public testing::Test {
protected:
    /// A room whose "img2" holds these clips, beside the item `itm1` for slot `side1`. The main view and the strip may
    /// hold more.
    void play(std::vector<Node> clips, const std::function<void(Room&)>& declare, const std::string& script,
              std::vector<Node> mainClips = {}, std::vector<Node> stripClips = {}) {
        // The common clips are added after the test's own, so a test must not use the names
        // `itm1`, `click2`, `click9`, `closebtn`, `side1` or `side2` for clips of its own in the
        // same view.
        clips.push_back(square("itm1", 700, 300));
        mainClips.push_back(square("click2", 0, 0));
        mainClips.push_back(square("click9", 100, 0));
        // Each slot is taken by value because the elements of an initializer list are const and
        // could not be moved from.
        for (Node slot : {square("closebtn", 0, 350), square("side1", 80, 420), square("side2", 160, 420)})
            stripClips.push_back(std::move(slot));
        const auto package =
            std::make_shared<const Package>(Package{.views = {{.name = "strip", .children = std::move(stripClips)},
                                                              {.name = "img1", .children = std::move(mainClips)},
                                                              {.name = "img2", .children = std::move(clips)}}});
        // The address is kept so that a test can still look at the room once the script is over,
        // as `strip` does.
        room_ = &Room::load(stage.root(), package, [&](Room& room) {
            hotspots(room, {2});
            // The item is tied to `click9`, not to `click2`: taking it uses up the hotspot it is
            // tied to, and the scripts need `click2` to get back into `img2` afterwards.
            looseItem(room, img(2), itm(1), "click9");
            declare(room);
        });
        Player(stage, *room_).run(parseScript(script));
    }

    // Usable only after `play`, since `room_` is null until a room is loaded.
    Clip& strip(const std::string& name) const { return room_->inventory().strip()[name]; }

    // `audio` must stay above `stage`, which takes a reference to it: members are built in this
    // order and destroyed in reverse.
    FakeAudio audio;
    Stage stage{audio};
    Room* room_ = nullptr;
};

TEST_F(Kinds, ATokenGoesBackAndForthUntilTheLockThatNeedsItsRecordsFreezesIt) {
    // One flag joins the two puzzles: the dial lock sets it when solved, and the token stops
    // moving once it is set.
    const Flag frozen = hit(9);
    play(
        {square("bowl1", 100, 100, 1, {square("gold1", 0, 0)}), square("bowl2", 300, 100, 1, {square("gold2", 0, 0)}),
         square("door1", 500, 100, 15, {square("aol1", 0, 0, 3), square("itm9", 0, 100)})},
        [frozen](Room& room) {
            // Of the first bowl's flags, `hit3` falls back to 0 when the token is taken out again,
            // while `hit2` stays 1 as a record that it was there. The second bowl has `hit5` in
            // the place of `hit2`.
            movabletoken(room, img(2), {side(1), frozen},
                         {{"bowl1", "gold1", hit(2), hit(3), hit(4)}, {"bowl2", "gold2", hit(5), hit(6), hit(7)}});
            // The lock needs both records, which one token can leave only by visiting both bowls
            // in turn. `aol1` starts at frame 1, so a single tap brings it to its target 2. After
            // that `gold2` can no longer be picked up, and `side1` stays empty.
            dialbox(room, img(2), "door1",
                    {.dials = "aol",
                     .targets = {2},
                     .needs = {hit(2), hit(5)},
                     .solved = frozen,
                     .usesUp = {side(1)},
                     .item = {"itm9", side(2)}});
        },
        R"(tap click2
            tap itm1
            expect hidden gold1
            drag side1 bowl1
            expect shown gold1
            expect hidden side1
            tap gold1
            expect shown side1
            expect hidden gold1
            expect hit3 0
            drag side1 bowl2
            tap closebtn
            tap click2
            expect hidden gold1
            expect shown gold2
            expect hit2 1
            tap aol1
            expect hit9 1
            tap gold2
            expect shown gold2
            expect hidden side1)");
}

// The dials go back to 1, 1 whenever the view is reopened, but the stages reached stay. Tapping
// `aol2` first gives 1, 2, which is the second stage; it counts for nothing until 2, 1 has been
// reached.
TEST_F(Kinds, AStagedLockCountsEachStageOnlyInItsTurn) {
    play(
        {square(
            "door1", 300, 100, 15,
            {square("aol1", 0, 0, 3), square("aol2", 100, 0, 3), square("col", 0, 100, 3), square("itm9", 200, 100)})},
        [](Room& room) {
            // The indicator runs one ahead of the stages reached: frame 2 after the first, 3 after
            // the second. It keeps its frame over a reopening, unlike the dials.
            stageddialock(room, img(2), "door1",
                          {.dials = "aol",
                           .stages = {{2, 1}, {1, 2}, {2, 2}},
                           .reached = {hit(2), hit(3), hit(4)},
                           .indicator = "col",
                           .item = {"itm9", side(2)}});
        },
        R"(tap click2
            tap aol2
            expect hit3 0
            tap closebtn
            tap click2
            tap aol1
            expect hit2 1
            expect frame col 2
            tap closebtn
            tap click2
            expect frame col 2
            expect frame aol1 1
            tap aol2
            expect frame col 3
            tap closebtn
            tap click2
            tap aol1
            tap aol2
            expect hit4 1
            wait
            expect frame door1 15)");
}

// After a reopening `ball1` is drawn unfound at frame 1, yet the finds still count: `ball3`
// completes the box although `ball2` is not tapped a second time. Tapping `ball1` again adds
// nothing, so `door1` stays at frame 1.
TEST_F(Kinds, AFindAllBoxKeepsEarlierFindsAndIsSolvedOnlyOnceOpen) {
    play(
        {square("door1", 200, 100, 15,
                {square("ball1", 0, 0, 2), square("ball2", 100, 0, 2), square("ball3", 200, 0, 2),
                 square("itm9", 0, 100)}),
         square("sha", 200, 250)},
        [](Room& room) {
            // `solved` is set when the opening has run, not at the last find. That is why the
            // script checks `hit5` and the cover `sha` once straight after the press and again
            // after a wait.
            findall(room, img(2), "door1",
                    {.family = "ball",
                     .found = {hit(2), hit(3), hit(4)},
                     .solved = hit(5),
                     .item = {"itm9", side(2)},
                     .cover = "sha"});
        },
        R"(tap click2
            tap ball1
            tap ball2
            expect frame ball2 2
            tap closebtn
            tap click2
            expect frame ball1 1
            tap ball1
            expect frame door1 1
            press ball3
            release
            expect hit5 0
            expect shown sha
            wait
            expect hit5 1
            expect hidden sha
            tap closebtn
            tap click2
            expect frame door1 15
            expect hidden sha)");
}

// `bol1` reaches its target 2 at the first tap, but `door2` stays shut because `hit2` is not set
// yet. The reopening turns `bol1` back to 1, so one more tap is right again, and by then the first
// lock is solved.
TEST_F(Kinds, ALockThatOffersNothingShowsItsCodeOnceOpenAndLetsTheNextBoxOpen) {
    play(
        {square("door1", 100, 100, 20, {square("aol1", 0, 0, 3), square("aol2", 100, 0, 3)}),
         square("door2", 400, 100, 15, {square("bol1", 0, 0, 3), square("itm9", 0, 100)})},
        [](Room& room) {
            // With no item to give, the lock's result is its flag. The dials need one tap and two
            // taps to show 2 and 3; once open they no longer turn, and `keepsAnswer` has them show
            // 2 and 3 again after a reopening instead of 1 and 1.
            dialbox(room, img(2), "door1",
                    {.dials = "aol",
                     .targets = {2, 3},
                     .solved = hit(2),
                     .usesUp = {side(1)},
                     .end = 20,
                     .keepsAnswer = true});
            dialbox(room, img(2), "door2",
                    {.dials = "bol", .targets = {2}, .needs = {hit(2)}, .solved = hit(3), .item = {"itm9", side(2)}});
        },
        R"(tap click2
            tap itm1
            tap bol1
            expect hit3 0
            tap aol1
            tap aol2
            tap aol2
            expect hit2 1
            expect hidden side1
            wait
            expect frame door1 20
            tap aol1
            expect frame aol1 2
            tap closebtn
            tap click2
            expect frame door1 20
            expect frame aol1 2
            expect frame aol2 3
            tap bol1
            expect hit3 1)");
}

// The drop at 600,100 hits no clip and comes while `hit2` is unset, so nothing happens and the
// slot keeps its item. The drop on `door1` then does two things at once: it fills the socket,
// which sets `hit2`, and with that need met the same drop also sets `hit3`.
TEST_F(Kinds, ADropWithNoTargetRunsWhereverTheSlotIsLetGoInItsView) {
    play(
        {square("door1", 100, 100, 15, {square("bot1", 0, 0, 2)})},
        [](Room& room) {
            multisocket(room, img(2), "door1", {{.takes = {side(1)}, .clip = "bot1", .filled = hit(2)}});
            anydrop(room, img(2)).needs(hit(2)).play("door1").set(hit(3));
        },
        R"(tap click2
            tap itm1
            drag side1 600,100
            expect hit3 0
            expect shown side1
            drag side1 door1
            expect frame bot1 2
            expect hit3 1)");
}

// Two rows and two columns: the first row and column want one switch on, the second two.
const SwitchGrid twoByTwo{.switches = 4,
                          .lines = {{{1, 2}, 1, {1}}, {{3, 4}, 2, {2, 3}}, {{1, 3}, 1, {4}}, {{2, 4}, 2, {5, 6}}},
                          .tracedLine = 2};

// Both vectors count from 0, so entry 0 is switch 1 or lamp 1. In the third case switches 1 and 2
// are on: the first row holds two where it wants one and goes dark, while the first column holds
// just one and keeps lamp 4 lit.
TEST(SwitchGrid, ALineIsLitOnlyWhileItHoldsExactlyWhatItNeeds) {
    struct Case {
        std::vector<bool> on;
        std::vector<bool> lit;
    };
    const std::array<Case, 4> cases{{{{false, false, false, false}, {false, false, false, false, false, false}},
                                     {{true, false, false, false}, {true, false, false, true, false, false}},
                                     {{true, true, false, false}, {false, false, false, true, false, false}},
                                     {{false, true, true, true}, {true, true, true, true, true, true}}}};
    for (const auto& [on, lit] : cases) EXPECT_EQ(twoByTwo.lit(on), lit);
}

// Only switches 2, 3 and 4 fit: the second row wants both of its switches, so 3 and 4 are on; the
// first column wants one and has 3, so 1 is off; the second column wants both, so 2 is on. A
// second tap on `s1` leaves it on, so `ref` is the way to turn switches off within a visit.
TEST_F(Kinds, ASwitchGridOpensOnItsOneArrangementAndItsResetOnlyTurnsEverythingOff) {
    std::vector<Node> grid;
    for (int number = 1; number <= 4; ++number)
        grid.push_back(square(numbered("s", number), 70.0F * static_cast<float>((number - 1) % 2),
                              70.0F * static_cast<float>((number - 1) / 2), 2));
    // The six lamps lie on top of each other, which does no harm because only their frames are
    // read.
    for (int number = 1; number <= 6; ++number) grid.push_back(square(numbered("l", number), 200, 0, 2));
    grid.push_back(square("ref", 0, 200, 2));
    grid.push_back(square("itm9", 300, 200));
    play(
        {square("door1", 100, 50, 15, grid)},
        [](Room& room) {
            switchgrid(room, img(2), "door1", {.solved = hit(2), .items = {{"itm9", side(2)}}}, twoByTwo);
        },
        R"(tap click2
            tap s1
            expect frame l1 2
            expect frame l4 2
            tap s1
            expect frame s1 2
            tap s2
            expect frame l1 1
            tap ref
            expect frame s1 1
            expect frame l4 1
            expect hit2 0
            tap s2
            tap s3
            tap closebtn
            tap click2
            expect frame s2 1
            tap s2
            tap s3
            tap s4
            expect hit2 1
            wait
            expect frame door1 15
            tap itm9
            expect shown side2
            tap closebtn
            tap click2
            expect frame door1 15
            press s1
            release
            expect frame s1 1
            expect frame door1 15)");
}

// A group is six tiles in a row, two keys and then four targets: 1 and 2 with 3 to 6, 7 and 8 with
// 9 to 12. So 1, 2, 9 fails for a target of the other group, and 3, 4, 1 for a missing key. The
// picks are a set, so their order cannot matter.
TEST(GroupTriples, OnlyBothKeysOfAGroupWithOneOfItsTargetsMarkIt) {
    const GroupTriples two{.groups = 2};
    struct Case {
        std::set<int> picked;
        std::optional<int> marked;
    };
    const std::array<Case, 5> cases{
        {{{1, 2, 3}, 3}, {{2, 6, 1}, 6}, {{1, 2, 9}, std::nullopt}, {{3, 4, 1}, std::nullopt}, {{7, 8, 12}, 12}}};
    for (const auto& [picked, marked] : cases) EXPECT_EQ(two.marks(picked), marked);
}

// Pressing `a1` twice uses up one of the three picks, so with `a2` as the third the tiles turn
// back. A done tile shows frame 3 and keeps it through a press made while the keys are still
// turning back. Leaving the view unsolved clears the done tiles too.
TEST_F(Kinds, GroupTriplesTurnBackUnlessDoneAndADoneTileIgnoresAQuickPress) {
    std::vector<Node> tiles;
    for (int number = 1; number <= 12; ++number)
        tiles.push_back(square(numbered("a", number), 65.0F * static_cast<float>((number - 1) % 6),
                               65.0F * static_cast<float>((number - 1) / 6), 3));
    tiles.push_back(square("itm9", 450, 200));
    std::string finish;
    // The other seven triples. Target 3 is left out because the script does it again itself, just
    // before this text is put in, after the reopening has cleared it.
    for (const int target : {4, 5, 6}) finish += "tap a1\ntap a2\ntap a" + std::to_string(target) + "\nwait\n";
    for (const int target : {9, 10, 11, 12}) finish += "tap a7\ntap a8\ntap a" + std::to_string(target) + "\nwait\n";
    play(
        {square("door1", 50, 50, 15, tiles)},
        [](Room& room) {
            grouptriples(room, img(2), "door1", {.solved = hit(2), .items = {{"itm9", side(2)}}}, {.groups = 2});
        },
        R"(tap click2
            tap a1
            tap a1
            tap a2
            wait
            expect frame a2 1
            tap a1
            tap a2
            press a3
            release
            expect frame a3 3
            expect frame a1 2
            press a3
            release
            wait
            expect frame a3 3
            expect frame a1 1
            tap a1
            tap a2
            tap a9
            wait
            expect frame a9 1
            tap closebtn
            tap click2
            expect frame a3 1
            tap a1
            tap a2
            tap a3
            wait
)" + finish +
            R"(expect hit2 1
            expect frame a8 2
            wait
            expect frame door1 15
            tap closebtn
            tap click2
            expect frame door1 15
            press a1
            release
            expect frame a1 1)");
}

// Two units are carried and delivered one by one, so the slot empties before the total of three is
// reached; it must then show again for the third unit. The delivered count has to outlast both the
// empty slot and the reopened view.
TEST_F(Kinds, ACountedSlotGoesWhenItsUnitsRunOutAndComesBackWithTheNext) {
    // The units share one slot, so each needs its own taken flag, here `itmtaken11` to
    // `itmtaken13`, to tell which of them are gone from the view.
    const auto unit = [](int number) {
        return Item{.clip = numbered("u", number), .slot = side(2), .taken = itmtaken(10 + number)};
    };
    play({square("u1", 300, 0), square("u2", 370, 0), square("u3", 440, 0), square("pot", 300, 150, 2),
          square("anim", 500, 150, 20)},
         [&unit](Room& room) {
             for (int number = 1; number <= 3; ++number) looseItem(room, img(2), unit(number), "click9");
             // `pot` opens on `hit2`, the flag that the counted slot sets when the last unit is
             // delivered.
             twoframeholder(room, img(2), "pot", {.end = 2, .open = {hit(2)}});
             countedslot(room, img(2),
                         {.slot = side(2),
                          .carried = "txt",
                          .delivered = "txt1",
                          .target = "pot",
                          .animation = "anim",
                          .total = 3,
                          .complete = hit(2)});
         },
         R"(tap click2
            expect hidden side2
            expect hidden txt
            tap u1
            tap u2
            expect shown txt
            drag side2 pot
            expect shown side2
            expect frame anim 10
            drag side2 pot
            expect hidden side2
            expect hidden txt
            expect itmtaken12 1
            expect itmtaken13 0
            tap u3
            expect shown side2
            tap closebtn
            tap click2
            drag side2 pot
            expect hit2 1
            expect frame anim 20
            expect frame pot 2)",
         {}, {square("txt", 240, 420), square("txt1", 320, 420)});
    // `txt` counts the units still carried and `txt1` those delivered: after three drops, none and
    // three.
    EXPECT_EQ(strip("txt").text(), "0");
    EXPECT_EQ(strip("txt1").text(), "3");
}

// The first four presses, 2, 2, 1, 2, already end in the sequence, but without the guard `edoor`
// stays at frame 1. After the bell come 1, 2, 2, 1, 1, 2, which hold 2, 1, 2 in order with other
// presses in between.
TEST_F(Kinds, AKnockLockFindsItsSequenceAmongWrongPressesAndOpensOnlyWithItsGuard) {
    const auto declare = [](Room& room) {
        knocklock(room, {.sequence = {2, 1, 2}, .guard = hit(2)});
        exitdoor(room, {.end = 30});
        // The bell sets the guard flag. It hangs in `img2`, so the script has to leave the door
        // and come back to it.
        click(room, img(2), "bell").set(hit(2));
    };
    const std::vector<Node> door{square("edoor", 300, 100, 30, {square("s1", 0, 0, 2), square("s2", 100, 0, 2)})};
    play({square("bell", 300, 100)}, declare,
         R"(tap s2
            tap s2
            tap s1
            tap s2
            expect frame edoor 1
            tap s2
            expect frame edoor 1
            tap click2
            tap bell
            tap closebtn
            tap s1
            tap s2
            tap s2
            tap s1
            tap s1
            tap s2
            expect ended)",
         door);
}

}  // namespace
}  // namespace latchwick
