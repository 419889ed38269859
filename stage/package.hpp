#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.hpp"
#include "stage/keyframes.hpp"

namespace latchwick {

/// One baked layer.
struct Picture {
    static constexpr int maxSide = 4096;

    int width = 0;  ///< in pixels
    int height = 0;
    float density = 1;    ///< pixels per stage unit where it is shown at rest
    bool opaque = false;  ///< every pixel is
    Rect extent;          ///< where the pixels lie, in the units of the clip that shows them
    Rect solid;           ///< the same without shadows and glows
    std::string webp;
};

struct FrameRange {
    int first = 1;
    int last = 1;

    bool contains(int frame) const { return frame >= first && frame <= last; }
};

struct SoundCue {
    FrameRange frames;
    std::string sound;
};

/// A number that is set at run time.
struct Digits {
    std::vector<int> pictures;  ///< of 0 to 9, each centred on x = 0
    float pitch = 0;
    float anchor = 0;  ///< 0 starts at the origin, 0.5 is centred on it, 1 ends there
};

/// The drawing and the timeline from which a clip is made. A node with a name has a timeline of its own; `presence`
/// and `keys` follow the timeline of the nearest such node around it.
struct Node {
    std::string name;
    int frames = 1;
    Matrix transform;
    float opacity = 1;
    std::vector<FrameRange> presence;  ///< empty: on every frame
    std::vector<Keyframe> keys;
    Point pivot;
    std::vector<SoundCue> sounds;
    std::optional<Rect> hit;
    std::optional<Rect> window;
    std::optional<int> picture;
    std::optional<Digits> digits;
    bool inert = false;     ///< only a picture of the thing: it takes no input
    bool solid = false;     ///< takes presses even when nothing is armed
    bool additive = false;  ///< light
    std::vector<Node> children;

    /// A name at any depth, the shallowest first, or a dotted path of such names. Null when there is none.
    const Node* find(std::string_view path) const;
};

class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The pictures and the views of one level, or of the shell.
struct Package {
    std::vector<Picture> pictures;
    std::vector<Node> views;

    /// Throws PackageError when there is no view of that name.
    const Node& view(std::string_view name) const;
};

/// Throws PackageError, with the path and the reason in one line.
std::shared_ptr<const Package> loadPackage(const std::filesystem::path& path);

/// The bytes of a package file, and back again. Decoding trusts nothing and throws PackageError.
std::string encodePackage(Package package);
Package decodePackage(std::string_view bytes);

/// Puts the file's header and checksum in front of a package's contents.
std::string sealPackage(std::string_view contents);

}  // namespace latchwick
