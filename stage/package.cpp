// A package file is a signature, a checksum of the rest, the pictures and the views. Whole numbers are written in
// seven-bit groups and reals as little-endian singles; a list is its length and then its members.

#include "stage/package.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>

#include "stage/tree_search.hpp"

namespace latchwick {
namespace {

constexpr std::string_view signature = "LATCHWICK1\n";

// Generous for any real package, and small enough that a lying one cannot exhaust the memory or the stack.
constexpr std::uintmax_t maxFileSize = 32U << 20U;
// Counted over all lists of a file together, not for each list.
constexpr int maxListMembers = 100'000;
// Counts lists within lists. The list of views is at depth 1 and a view's own lists at depth 2, so
// clips can nest 47 deep, the view included.
constexpr int maxDepth = 48;
constexpr int maxFrames = 10'000;
constexpr float maxReal = 1e6F;

// The cast keeps bytes from 0x80 up from being sign-extended where char is signed, so the sum is
// the same on every platform. The multiplication is meant to wrap at 32 bits.
std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261U;  // FNV-1a
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    return hash;
}

// The layout, stated once for both directions: `io` is a Writer or a Reader.

void layout(auto& io, Point& p) {
    // The order of arguments in these functions is the order of bytes in the file. Moving, adding
    // or dropping one changes the format for writing and reading alike, and packages already
    // written no longer match.
    io(p.x, p.y);
}
void layout(auto& io, Rect& r) {
    io(r.x, r.y, r.width, r.height);
}
void layout(auto& io, Matrix& m) {
    io(m.a, m.b, m.c, m.d, m.e, m.f);
}
void layout(auto& io, FrameRange& range) {
    io(range.first, range.last);
}
void layout(auto& io, SoundCue& cue) {
    io(cue.frames, cue.sound);
}
void layout(auto& io, Digits& digits) {
    io(digits.pictures, digits.pitch, digits.anchor);
}
void layout(auto& io, Keyframe& key) {
    Pose& p = key.pose;
    io(key.frame, key.easing, p.x, p.y, p.turn, p.scaleX, p.scaleY, p.skewX, p.skewY, p.opacity);
}
void layout(auto& io, Picture& picture) {
    io(picture.width, picture.height, picture.density, picture.opaque, picture.extent, picture.solid, picture.webp);
}
void layout(auto& io, Node& node) {
    io(node.name, node.frames, node.transform, node.opacity, node.presence, node.keys, node.pivot, node.sounds);
    io(node.hit, node.window, node.picture, node.digits, node.inert, node.solid, node.additive, node.children);
}
void layout(auto& io, Package& package) {
    io(package.pictures, package.views);
}

/// Most reals are 0 or 1, and those take one byte.
enum RealTag { zero, one, spelt };

class Writer {
public:
    // The comma fold handles the values strictly from left to right, which the format depends on.
    // They come as non-const references because the Reader fills them through the same layouts.
    void operator()(auto&... values) { (put(values), ...); }

    // Lowest byte first by shifting, so the result does not depend on the machine's byte order.
    void word(std::uint32_t bits) {
        for (unsigned shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(bits >> shift);
    }

    std::string bytes;

private:
    // Low groups come first, and the top bit says that more follow: 300 becomes 0xAC 0x02.
    void put(int value) {
        auto rest = static_cast<unsigned>(value);
        for (; rest >= 0x80; rest >>= 7U) bytes += static_cast<char>(rest | 0x80U);
        bytes += static_cast<char>(rest);
    }
    void put(bool value) { put(static_cast<int>(value)); }
    void put(Easing value) { put(static_cast<int>(value)); }
    void put(float value) {
        // The tags zero and one equal the values they stand for, and the Reader relies on that.
        // Negative zero compares equal to 0 and loses its sign.
        if (value == 0 || value == 1) return put(value == 0 ? int{zero} : int{one});
        put(int{spelt});
        word(std::bit_cast<std::uint32_t>(value));
    }
    void put(std::string& text) {
        put(static_cast<int>(text.size()));
        bytes += text;
    }
    template <class T>
    void put(std::optional<T>& value) {
        put(value.has_value());
        if (value) put(*value);
    }
    template <class T>
    void put(std::vector<T>& list) {
        put(static_cast<int>(list.size()));
        for (T& member : list) put(member);
    }
    // Takes what has no closer overload above, that is the records, and sends it back through its
    // layout, which in turn calls this writer for each field.
    void put(auto& record) { layout(*this, record); }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    void operator()(auto&... values) { (get(values), ...); }

    std::uint32_t word() {
        std::uint32_t bits = 0;
        for (unsigned shift = 0; shift < 32; shift += 8) bits |= byte() << shift;
        return bits;
    }

    std::string_view rest() const { return rest_; }

private:
    // All reading goes through here, so this one test keeps it inside the bytes. The result is a
    // view into the caller's bytes, not a copy.
    std::string_view take(std::size_t size) {
        if (size > rest_.size()) throw PackageError("it is cut short");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }
    std::uint32_t byte() { return static_cast<unsigned char>(take(1)[0]); }
    // Takes four groups of seven bits at most, so the result lies between 0 and 268435455. It is
    // never negative, which the casts to size_t rely on.
    int number() {
        std::uint32_t value = 0;
        for (unsigned shift = 0; shift < 28; shift += 7) {
            const std::uint32_t group = byte();
            value |= (group & 0x7FU) << shift;
            if (group < 0x80) return static_cast<int>(value);
        }
        throw PackageError("a number is too large");
    }

    void get(int& value) { value = number(); }
    void get(bool& value) { value = number() != 0; }
    // A number beyond the last easing is read as step, so ease gets no unknown value.
    void get(Easing& value) { value = static_cast<Easing>(std::min(number(), static_cast<int>(Easing::step))); }
    void get(float& value) {
        const int tag = number();
        // Apart from `spelt`, the tag is itself the value.
        value = tag == spelt ? std::bit_cast<float>(word()) : static_cast<float>(tag);
        // Infinities and not-a-number stop here, so the geometry starts from finite measures.
        if (!std::isfinite(value) || std::abs(value) > maxReal) throw PackageError("a measure is out of range");
    }
    void get(std::string& text) { text = take(static_cast<std::size_t>(number())); }
    template <class T>
    void get(std::optional<T>& value) {
        // An absent value takes just its flag and leaves the optional untouched, empty in a fresh
        // package.
        if (number() != 0) get(value.emplace());
    }
    template <class T>
    void get(std::vector<T>& list) {
        if (++depth_ > maxDepth) throw PackageError("its clips are nested too deeply");
        // The stated length is not used to reserve memory. Members are added one by one as they
        // are read, so a false length ends in an error at the end of the bytes or at the member
        // limit.
        for (int left = number(); left > 0; --left) {
            if (++members_ > maxListMembers) throw PackageError("it holds too many things");
            get(list.emplace_back());
        }
        // Skipped when something throws, which is harmless because decodePackage gives up the
        // reader then.
        --depth_;
    }
    void get(auto& record) { layout(*this, record); }

    std::string_view rest_;
    int depth_ = 0;
    int members_ = 0;
};

// The lower bound on density also rules out zero and negative values.
void check(const Picture& picture) {
    const auto fits = [](int side) { return side >= 1 && side <= Picture::maxSide; };
    if (!fits(picture.width) || !fits(picture.height) || picture.density < 0.01F || picture.extent.empty()) {
        throw PackageError("a picture has an impossible size");
    }
}

void check(const Node& node, const Package& package) {
    // As an unsigned number a negative index would be huge, so one comparison covers both ends.
    const auto known = [&](int picture) { return static_cast<std::size_t>(picture) < package.pictures.size(); };
    if (node.frames < 1 || node.frames > maxFrames) throw PackageError("a timeline has an impossible length");
    if (node.picture && !known(*node.picture)) throw PackageError("a clip names a picture outside the package");
    // Ten pictures, one for each digit: the drawing code indexes this list by the digit, and the
    // package's pictures by the result, without testing either.
    if (node.digits && (node.digits->pictures.size() != 10 || !std::ranges::all_of(node.digits->pictures, known))) {
        throw PackageError("a number names digits outside the package");
    }
    // The depth of this recursion is already bounded by maxDepth from the reading.
    for (const Node& child : node.children) check(child, package);
}

std::string readFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw PackageError(error.message());
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxFileSize) throw PackageError("it is too large to be a package");
    std::string bytes(size, '\0');
    // read fails if it gets fewer bytes than asked for, so a file that shrank since it was
    // measured is refused too.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw PackageError("it cannot be read");
    }
    return bytes;
}

}  // namespace

const Node* Node::find(std::string_view path) const {
    return findByPath(*this, path, &Node::children, &Node::name);
}

// Of views with the same name the first is found. The reference lives as long as the package.
const Node& Package::view(std::string_view name) const {
    const auto found = std::ranges::find(views, name, &Node::name);
    if (found == views.end()) throw PackageError("there is no view \"" + std::string(name) + '"');
    return *found;
}

std::shared_ptr<const Package> loadPackage(const std::filesystem::path& path) {
    try {
        return std::make_shared<const Package>(decodePackage(readFile(path)));
    } catch (const PackageError& error) {
        // The errors below do not know which file they concern, so the path is put in front here.
        throw PackageError(path.string() + ": " + error.what());
    }
}

// The signature takes 11 bytes and the checksum 4, so the contents begin at byte 15. The checksum
// covers the contents alone.
std::string sealPackage(std::string_view contents) {
    Writer header;
    header.bytes = signature;
    header.word(checksum(contents));
    return header.bytes.append(contents);
}

// Takes its own copy because the shared layouts need references they could write to.
std::string encodePackage(Package package) {
    Writer writer;
    writer(package);
    return sealPackage(writer.bytes);
}

Package decodePackage(std::string_view bytes) {
    if (!bytes.starts_with(signature)) throw PackageError("it is not a package of this game");
    Reader reader(bytes.substr(signature.size()));
    const std::uint32_t expected = reader.word();
    // Compared before anything is parsed; rest() is by now exactly what follows the checksum.
    if (expected != checksum(reader.rest())) throw PackageError("it is damaged or cut short");

    Package package;
    reader(package);
    // The reader vouches for the form alone. Sizes, timeline lengths and picture numbers are
    // checked here, with the whole list of pictures known, because clips use them later without
    // testing.
    for (const Picture& picture : package.pictures) check(picture);
    for (const Node& view : package.views) check(view, package);
    return package;
}

}  // namespace latchwick
