/*
 * Turns the timing attributes of an element into frame ranges, keyframes and sound cues. The
 * caller finds the timeline's length with `readFrames` and passes it to the other readers, which
 * measure percentages and open ranges against it. Words for frames all go through `readFrame`, so
 * presence, keys and sounds share one notation. Frames count from 1, and a word that cannot be
 * read fails on the element.
 */
#include "tools/pack/timeline.hpp"

#include <algorithm>
#include <cmath>

namespace latchwick::pack {
namespace {

const std::map<std::string, Easing, std::less<>> easings{{"smooth", Easing::smooth},
                                                         {"linear", Easing::linear},
                                                         {"in", Easing::in},
                                                         {"out", Easing::out},
                                                         {"step", Easing::step}};

// A multimap, so that one word can set several members: "scale" has two entries and sets both
// axes.
const std::multimap<std::string, float Pose::*, std::less<>> poseValues{
    {"x", &Pose::x},          {"y", &Pose::y},
    {"turn", &Pose::turn},    {"sx", &Pose::scaleX},
    {"sy", &Pose::scaleY},    {"scale", &Pose::scaleX},
    {"scale", &Pose::scaleY}, {"skewx", &Pose::skewX},
    {"skewy", &Pose::skewY},  {"opacity", &Pose::opacity}};

/// However short the timeline, only 0% falls on frame 1, where the prop rests.
int readFrame(const Element& element, std::string_view word, int frames) {
    if (word == "end") word = "100%";
    const bool relative = word.ends_with('%');
    const auto number = parseNumber(word.substr(0, word.size() - (relative ? 1 : 0)));
    // A percentage may be 0 but a plain frame starts at 1. There is no upper limit here;
    // `readKeys` applies its own.
    if (!number || *number < (relative ? 0.F : 1.F)) element.fail("\"" + std::string(word) + "\" is not a frame");
    if (!relative) return static_cast<int>(*number);
    // On 25 frames, 50% gives 1 + 12 = 13 and 100% gives 25, while 1% rounds to 1 and is raised to
    // 2.
    return *number == 0
               ? 1
               : std::max(2, 1 + static_cast<int>(std::lround(*number / 100 * static_cast<float>(frames - 1))));
}

// On 10 frames, "3" gives 3 to 3, "3-7" gives 3 to 7 and "3-" gives 3 to 10. An open range that
// starts past the end stays on its first frame.
FrameRange readRange(const Element& element, std::string_view word, int frames) {
    const std::size_t dash = word.find('-');
    const int first = readFrame(element, word.substr(0, dash), frames);
    if (dash == std::string_view::npos) return {first, first};
    return {first,
            dash + 1 == word.size() ? std::max(first, frames) : readFrame(element, word.substr(dash + 1), frames)};
}

// A bare word must be an easing; anything else must be a known name, an equals sign and a number.
void readSetting(const Element& element, const std::string& word, Keyframe& key) {
    if (const auto easing = easings.find(word); easing != easings.end()) {
        key.easing = easing->second;
        return;
    }
    const auto halves = split(word, "=");
    const auto value = halves.size() == 2 ? parseNumber(halves[1]) : std::nullopt;
    if (!value || !poseValues.contains(halves[0])) element.fail("cannot read \"" + word + "\" in lw:keys");
    for (auto [member, end] = poseValues.equal_range(halves[0]); member != end; ++member)
        key.pose.*(member->second) = *value;
}

// A swap needs one frame per child. Named children are left out because they have timelines of
// their own.
int longestSwap(const Element& element) {
    int frames = element.has("lw:swap") ? static_cast<int>(element.children.size()) : 1;
    for (const Element& child : element.children) {
        if (!child.has("lw:name")) frames = std::max(frames, longestSwap(child));
    }
    return frames;
}

}  // namespace

int readFrames(const Element& element) {
    // The longer one wins: lw:frames of 2 round a swap of five children gives 5.
    return std::max(static_cast<int>(element.number("lw:frames", 1)), longestSwap(element));
}

std::vector<FrameRange> readPresence(const Element& element, int frames) {
    std::vector<FrameRange> ranges;
    for (const std::string& word : split(element.get("lw:on"))) ranges.push_back(readRange(element, word, frames));
    return ranges;
}

std::vector<Keyframe> readKeys(const Element& element, int frames) {
    std::vector<Keyframe> keys;
    for (const std::string& text : split(element.get("lw:keys"), ";")) {
        const auto words = split(text);
        if (words.empty()) continue;
        // A key starts from the pose of the one before, so "1 x=5; 10 y=2" still has x at 5 on
        // frame 10. The easing is not carried over.
        Keyframe key{readFrame(element, words.front(), frames), keys.empty() ? Pose{} : keys.back().pose};
        for (auto word = words.begin() + 1; word != words.end(); ++word) readSetting(element, *word, key);
        // A single frame is exempt from both checks, since "end" reads as frame 2 there and would
        // be refused.
        if (frames > 1 && key.frame > frames)
            element.fail("the key \"" + words.front() + "\" lies beyond the last frame");
        // Two keys may share a frame; only a step backwards fails.
        if (frames > 1 && !keys.empty() && key.frame < keys.back().frame)
            element.fail("the key \"" + words.front() + "\" is out of order");
        keys.push_back(key);
    }
    return keys;
}

std::vector<SoundCue> readSounds(const Element& element, int frames) {
    std::vector<SoundCue> cues;
    for (const std::string& text : split(element.get("lw:sound"), ";")) {
        const auto words = split(text);
        if (words.empty()) continue;
        // The first word is a frame or a range and the second the sound's name, as in "5-8 hum".
        if (words.size() != 2) element.fail("a sound is its frames and its name, not \"" + text + '"');
        cues.push_back({readRange(element, words[0], frames), words[1]});
    }
    return cues;
}

}  // namespace latchwick::pack
