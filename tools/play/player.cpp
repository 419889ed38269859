/*
 * Carries out script lines in a room: gestures are turned into points and sent through a `Hand`,
 * and expectations are compared with the room's state. A line is dispatched by its command's type
 * to one `perform`; taps and drags are built from the simpler gestures. `pointer_` links a press
 * or move to the release that follows. A failed expectation throws a `PlayError`, to which `run`
 * adds the line's place. The room is held weakly, so it may unload while the player lives on.
 */
#include "tools/play/player.hpp"

namespace latchwick {
namespace {

constexpr int patience = 60 * framesPerSecond;

// Both texts are built even when the check holds, so the arguments must not reach through a null
// clip.
void expect(bool holds, const std::string& expected, const std::string& found) {
    if (!holds) throw PlayError("expected " + expected + ", found " + found);
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : "|") + name;
    return text;
}

/// The middle first, and then a grid over the rest.
std::vector<Point> pointsWithin(const Rect& area) {
    // The half step puts points in the middle of their cells, off the edges: a width of 120 gives
    // 5, 15 and so on up to 115.
    constexpr int steps = 12;
    std::vector<Point> points{area.centre()};
    for (int row = 0; row < steps; ++row) {
        for (int column = 0; column < steps; ++column) {
            points.push_back({area.x + area.width * (static_cast<float>(column) + 0.5F) / steps,
                              area.y + area.height * (static_cast<float>(row) + 0.5F) / steps});
        }
    }
    return points;
}

}  // namespace

Player::Player(Stage& stage, Room& room) : Player(stage, nullptr, room) {}

Player::Player(Hand& hand, Room& room) : Player(hand.stage(), &hand, room) {}

Player::Player(Stage& stage, Hand* hand, Room& room)
    : instant_(stage),
      hand_(hand ? *hand : instant_),
      room_(room.weak_from_this()),
      ended_(std::make_shared<bool>(room.levelroot().currentLabel() == "gover")) {
    // The script shares the flag instead of holding the player, so it may run after the player is
    // gone, and `ended` still answers once the room has unloaded.
    room.levelroot().addFrameScript(Room::goverFrame, [ended = ended_] { *ended = true; });
}

void Player::run(const Script& script) {
    for (const ScriptLine& line : script) run(line);
}

void Player::run(const ScriptLine& line) {
    try {
        // A command type without a `perform` of its own does not compile.
        std::visit([this](const auto& command) { perform(command); }, line.command);
    } catch (const PlayError& error) {
        throw PlayError(line.where + ": " + error.what());
    }
}

// The lock is let go on return, so the reference lasts only as long as someone else owns the room.
// Fetch it anew for each command.
Room& Player::room() const {
    const auto room = room_.lock();
    expect(room != nullptr, "a room", "it unloaded");
    return *room;
}

// The names are alternatives in order of preference; null means that none is shown.
Clip* Player::firstShown(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        if (Clip* clip = room().clip().find(name); clip && clip->shown()) return clip;
    }
    return nullptr;
}

Point Player::pointToPress(const Place& place) const {
    if (const auto* point = std::get_if<Point>(&place)) return *point;
    const auto& names = std::get<std::vector<std::string>>(place);
    const Clip* clip = firstShown(names);
    expect(clip != nullptr, joined(names) + " to be shown", "it hidden");
    // A clip may reach past the stage, so points are sought only in the part that lies on it.
    const Rect area = clip->bounds().intersected(stageRect);
    expect(!area.empty(), clip->name() + " on the stage", "it off the stage");

    // A clip that is not armed lets the press through, to nothing or to what it is part of.
    std::optional<Point> uncovered;
    // A point that hits the clip itself wins, even when a point that merely lets the press through
    // came earlier.
    for (const Point point : pointsWithin(area)) {
        const Clip* hit = hand_.stage().hitTest(point);
        if (hit == clip) return point;
        // Accepts a hit on nothing, on something that contains the clip or on something inside it.
        // An unrelated clip counts as cover.
        if (!uncovered && (!hit || hit->holds(*clip) || clip->holds(*hit))) uncovered = point;
    }
    if (uncovered) return *uncovered;
    // The centre was among the points tried, and a miss there would have set `uncovered`, so this
    // hit test finds a clip.
    throw PlayError("expected to reach " + clip->name() + ", found it covered by " +
                    hand_.stage().hitTest(area.centre())->name());
}

Point Player::pointToReach(const Place& place) const {
    if (const auto* point = std::get_if<Point>(&place)) return *point;
    const auto& names = std::get<std::vector<std::string>>(place);
    const Clip* clip = firstShown(names);
    // A target may be hidden, so without a shown clip the first name that exists will do. Unlike a
    // press, it may also be covered.
    for (const std::string& name : names) {
        if (!clip) clip = room().clip().find(name);
    }
    if (!clip || clip->bounds().empty()) throw PlayError("expected a target " + joined(names) + ", found none");
    return clip->bounds().centre();
}

void Player::perform(const command::Tap& tap) {
    // The place is looked up again for each tap, so with "a|b" the second tap goes to b if the
    // first one hid a.
    for (int i = 0; i < tap.times; ++i) {
        perform(command::Press{tap.place});
        perform(command::Release{});
        perform(command::Wait{});
    }
}

void Player::perform(const command::Drag& drag) {
    // Settled before the press, so that nothing the press sets off can shift the target.
    const Point target = pointToReach(drag.to);
    perform(command::Press{drag.from});
    perform(command::Move{target});
    perform(command::Release{});
    perform(command::Wait{});
}

void Player::perform(const command::Press& press) {
    pointer_ = pointToPress(press.place);
    hand_.press(pointer_);
}

void Player::perform(const command::Move& move) {
    pointer_ = pointToReach(move.place);
    hand_.move(pointer_);
}

void Player::perform(const command::Release& /*release*/) {
    // Lets go where the last press or move left the pointer.
    hand_.release(pointer_);
}

void Player::perform(const command::Wait& wait) {
    const Stage& stage = hand_.stage();
    // A given count is waited out in full, at rest or not. Without one, waiting ends as soon as
    // the stage rests, which may be at once, or when patience runs out.
    for (int frame = 0; frame < wait.frames.value_or(patience) && (wait.frames || !stage.atRest()); ++frame) {
        hand_.waitOneFrame();
    }
    expect(wait.frames || stage.atRest(), "the room to come to rest", "it still moving after a minute");
}

void Player::perform(const command::ExpectView& expected) {
    expect(room().view().label() == expected.label, "view " + expected.label, room().view().label());
}

void Player::perform(const command::ExpectFlag& expected) {
    const bool value = room().isSet(expected.flag);
    expect(value == expected.value, expected.flag.name() + (expected.value ? " 1" : " 0"), value ? "1" : "0");
}

void Player::perform(const command::ExpectShown& expected) {
    // Hidden means that none of the names is shown, and a name that no clip has counts as hidden
    // too.
    const bool shown = firstShown(expected.names) != nullptr;
    expect(shown == expected.shown, joined(expected.names) + (expected.shown ? " shown" : " hidden"),
           shown ? "it shown" : "it hidden");
}

void Player::perform(const command::ExpectFrame& expected) {
    const Clip* clip = room().clip().find(expected.name);
    // A missing clip fails whatever frame was expected.
    expect(clip && clip->currentFrame() == expected.frame, numbered(expected.name + " on frame ", expected.frame),
           clip ? numbered("frame ", clip->currentFrame()) : "no such clip");
}

void Player::perform(const command::ExpectUnlocked& /*expected*/) {
    expect(room().clip().inputEnabled(), "the room unlocked", "it locked");
}

void Player::perform(const command::ExpectEnded& /*expected*/) const {
    // Reads the shared flag and not the room, so it also works after the room has unloaded.
    expect(ended(), "the level root on \"gover\"", "\"start\"");
}

}  // namespace latchwick
