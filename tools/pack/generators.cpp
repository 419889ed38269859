/*
 * Replaces generator elements in a source tree by the plain groups and paths they stand for.
 * expandGenerators works from the innermost elements outwards, and the function for each generator
 * tag ends by turning its element into a g. Repeats are handled after that, so a repeated
 * generator is expanded once and its result copied. Random choices come from a Dice seeded by the
 * element itself, so the order in which values are drawn is part of the result: adding or moving a
 * draw changes the drawing.
 */
#include "tools/pack/generators.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace latchwick::pack {
namespace {

/// The same on every machine, which the standard distributions are not.
class Dice {
public:
    // The seed loses its sign and its fraction, so -3 and 3.7 both act as 3.
    explicit Dice(const Element& element) : engine_(static_cast<unsigned>(std::abs(element.number("seed", 1)))) {}

    // Moves in thousandths of the range: a draw of 2500 leaves 500, which is halfway, and the
    // largest fraction is 0.999.
    float between(float low, float high) { return std::lerp(low, high, static_cast<float>(engine_() % 1000) / 1000); }
    // The list must not be empty, since the remainder would divide by zero; both callers test
    // their fills first.
    const std::string& pick(const std::vector<std::string>& from) { return from[engine_() % from.size()]; }

private:
    std::mt19937 engine_;
};

/// Maps the unit square onto a quadrilateral as a camera would.
class Perspective {
public:
    // Takes eight numbers, the images of (0,0), (1,0), (1,1) and (0,1) in that order.
    explicit Perspective(const std::vector<float>& corners)
        : p_{{{corners[0], corners[1]}, {corners[2], corners[3]}, {corners[4], corners[5]}, {corners[6], corners[7]}}} {
        const auto cross = [](Point a, Point b) { return a.x * b.y - a.y * b.x; };
        const Point side1 = p_[1] - p_[2];
        const Point side2 = p_[3] - p_[2];
        // Zero for a parallelogram, which makes both depths zero and the mapping a plain affine
        // one. The corners 0,0 10,0 10,10 0,10 give 0 - 10 + 10 - 0 in x.
        const Point slant = p_[0] - p_[1] + p_[2] - p_[3];
        // These two terms of the divisor are solved so that (1,1) lands on the third corner; the
        // other three fit by construction. The second, third and fourth corners must not lie on
        // one line, or cross(side1, side2) is zero.
        depth_ = {cross(slant, side2) / cross(side1, side2), cross(side1, slant) / cross(side1, side2)};
    }

    Point operator()(float u, float v) const {
        const auto along = [&](float Point::*axis) {
            const float across = p_[1].*axis * (1 + depth_.x) - p_[0].*axis;
            const float down = p_[3].*axis * (1 + depth_.y) - p_[0].*axis;
            return (across * u + down * v + p_[0].*axis) / (depth_.x * u + depth_.y * v + 1);
        };
        return {along(&Point::x), along(&Point::y)};
    }

    /// The outline of a cell of the square, drawn in by half the gap on every side.
    std::string outline(const Rect& cell, float gap) const {
        const auto length = [](Point p) { return std::hypot(p.x, p.y); };
        const Point middle = cell.centre();
        // The gap is in drawing units but the cell is in units of the square, so the cell is first
        // measured as it will appear, along its middle lines.
        const float width = length((*this)(cell.right(), middle.y) - (*this)(cell.x, middle.y));
        const float height = length((*this)(middle.x, cell.bottom()) - (*this)(middle.x, cell.y));
        // A gap of 2 on a cell that appears 20 wide keeps 0.9 of it, which is 1 off each side. A
        // gap wider than the cell shrinks it to nothing instead of turning it inside out.
        const float u = cell.width / 2 * std::max(0.F, 1 - gap / width);
        const float v = cell.height / 2 * std::max(0.F, 1 - gap / height);
        std::string path = "M";
        for (const Point corner : {Point{-u, -v}, Point{u, -v}, Point{u, v}, Point{-u, v}}) {
            const Point p = (*this)(middle.x + corner.x, middle.y + corner.y);
            path += toText(p.x) + ' ' + toText(p.y) + ' ';
        }
        return path + 'Z';
    }

private:
    std::array<Point, 4> p_;
    Point depth_;
};

// Multiplies each channel by the brightness and caps it at 255: "#804020" at 0.5 becomes
// rgb(64,32,16).
std::string shaded(const Element& element, const std::string& colour, float brightness) {
    const bool isHex =
        colour.starts_with('#') && colour.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!isHex || (colour.size() != 4 && colour.size() != 7)) element.fail("\"" + colour + "\" is not #rgb or #rrggbb");
    // Integer division: a size of 4 gives one digit for each channel, and 7 gives two.
    const std::size_t digits = colour.size() / 3;
    std::string result = "rgb(";
    for (std::size_t channel = 0; channel < 3; ++channel) {
        // A single digit stands for itself twice, so f is 15 * 17 = 255, the same as ff.
        const int value = std::stoi(colour.substr(1 + channel * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
        result += std::to_string(std::min(255L, std::lround(static_cast<float>(value) * brightness)));
        result += channel < 2 ? ',' : ')';
    }
    return result;
}

// The spent attributes are the generator's own parameters and go away; whatever else the element
// carries, such as a transform or lw:repeat, stays on the group.
void becomeGroup(Element& element, std::vector<Element> children, std::initializer_list<const char*> spent) {
    element.tag = "g";
    element.children = std::move(children);
    for (const char* name : spent) element.take(name);
}

void expandBlocks(Element& element) {
    const Perspective perspective(element.numbers("corners", 8));
    const auto fills = split(element.get("fills"));
    const auto rows = static_cast<int>(element.number("rows", 1));
    // The mean block length as a share of the row. The test below limits it to 0.001 to 1, so
    // columns may run from 1 to 1000, and 0 is refused because it gives infinity.
    const float length = 1 / element.number("columns", 1);
    // Staying at or below 0.9 keeps each block at least a tenth of the mean length, so the loop
    // along the row always advances.
    const float jitter = std::clamp(element.number("jitter", 0.3F), 0.F, 0.9F);
    const float shade = element.number("shade", 0.08F);
    if (fills.empty() || rows < 1 || length < 0.001F || length > 1)
        element.fail("lw:blocks needs fills, rows and columns");

    Dice dice(element);
    std::vector<Element> blocks;
    const float height = 1 / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        // Odd rows start left of the edge, by half a block unless stagger says otherwise, so that
        // the joints of neighbouring rows do not line up.
        float start = row % 2 == 0 ? 0 : -length * element.number("stagger", 0.5F);
        while (start < 1) {
            float end = start + length * dice.between(1 - jitter, 1 + jitter);
            // With four columns the length is 0.25, so an end at 0.95 passes 0.9375 and is moved
            // to 1. This also cuts the last block at the edge and ends the row.
            if (end > 1 - length / 4) end = 1;  // no sliver at the edge
            const float left = std::max(0.F, start);
            const Rect cell{left, height * static_cast<float>(row), end - left, height};
            const std::string& fill = dice.pick(fills);
            // In a staggered row a short first block may end before the edge, leaving no width to
            // draw. Its fill has been drawn from the dice all the same.
            if (!cell.empty()) {
                blocks.push_back({"path",
                                  {{"d", perspective.outline(cell, element.number("gap", 2))},
                                   {"fill", shaded(element, fill, dice.between(1 - shade, 1 + shade))}}});
            }
            start = end;
        }
    }
    becomeGroup(element, std::move(blocks),
                {"corners", "fills", "rows", "columns", "jitter", "shade", "stagger", "gap", "seed"});
}

void expandScatter(Element& element) {
    const auto box = element.numbers("box", 4);
    const auto scale = element.has("scale") ? element.numbers("scale", 2) : std::vector{1.F, 1.F};
    const auto turn = element.has("turn") ? element.numbers("turn", 2) : std::vector{0.F, 0.F};
    const auto fills = split(element.get("fills"));

    Dice dice(element);
    // A negative count gives no places, and a fraction is dropped.
    std::vector<Point> places(static_cast<std::size_t>(std::max(0.F, element.numbers("count", 1).front())));
    // The braces fix the order of evaluation, so x is drawn before y with every compiler.
    for (Point& place : places) place = {box[0] + dice.between(0, box[2]), box[1] + dice.between(0, box[3])};
    // SVG paints later elements over earlier ones, so copies lower in the box overlap those higher
    // up. Size, turn and fill are drawn after the sort, in this order.
    std::ranges::stable_sort(places, {}, &Point::y);

    std::vector<Element> copies;
    for (const Point place : places) {
        const float size = dice.between(scale[0], scale[1]);
        // Each copy is scaled and turned about its own origin, and only then moved to its place.
        const Matrix matrix =
            Matrix::translation(place) * Matrix::rotation(dice.between(turn[0], turn[1])) * Matrix::scaling(size, size);
        Element copy{.tag = "g",
                     .attributes = {{"transform", toText(matrix)}},
                     .children = element.children,
                     .where = element.where};
        // One pick sets both, so shapes that inherit their fill and shapes that use currentColor
        // get the same colour.
        if (!fills.empty()) copy.attributes["color"] = copy.attributes["fill"] = dice.pick(fills);
        copies.push_back(std::move(copy));
    }
    becomeGroup(element, std::move(copies), {"box", "scale", "turn", "fills", "count", "seed"});
}

void expandArea(Element& element) {
    if (!element.has("name")) element.fail("lw:area needs a name");
    // The plain attributes are copied to their lw: forms before becomeGroup removes them. The
    // group has no children, so it draws nothing itself.
    element.attributes["lw:name"] = element.get("name");
    element.attributes["lw:hit"] = toText(element.number("x", 0)) + ' ' + toText(element.number("y", 0)) + ' ' +
                                   element.get("width") + ' ' + element.get("height");
    becomeGroup(element, {}, {"name", "x", "y", "width", "height"});
}

// Takes the element by value, since it strips the repeat attributes before copying; otherwise each
// copy would carry them too.
void appendCopies(Element element, std::vector<Element>& siblings) {
    const auto count = static_cast<int>(element.number("lw:repeat", 1));
    const auto first = static_cast<int>(element.number("lw:first", 1));
    const Matrix step = element.transform("lw:step");
    for (const char* name : {"lw:repeat", "lw:first", "lw:step"}) element.take(name);

    Matrix placing = element.transform();
    // The step goes in front of the element's own transform and so works in the parent's units:
    // with a step of translate(10 0) and a transform of scale(2), the third copy is shifted by 20,
    // not 40. The first copy stays where the element was.
    for (int i = 0; i < count; ++i, placing = step * placing) {
        Element& copy = siblings.emplace_back(element);
        copy.attributes["transform"] = toText(placing);
        // Only the first # is replaced: "lamp#" with lw:first 3 gives lamp3, lamp4 and so on.
        // Names further inside the copy stay as they are.
        if (const std::size_t mark = copy.get("lw:name").find('#'); mark != std::string::npos) {
            copy.attributes["lw:name"].replace(mark, 1, std::to_string(first + i));
        }
    }
}

}  // namespace

void expandGenerators(Element& parent) {
    std::vector<Element> expanded;
    for (Element& element : parent.children) {
        // Children come first, because expandScatter copies them into each place and must find
        // them already expanded.
        expandGenerators(element);
        if (element.tag == "lw:blocks") expandBlocks(element);
        if (element.tag == "lw:scatter") expandScatter(element);
        if (element.tag == "lw:area") expandArea(element);
        // The expanders leave lw:repeat on the group, so this test also holds for an element that
        // was a generator a moment ago.
        if (element.has("lw:repeat")) {
            appendCopies(std::move(element), expanded);
        } else {
            expanded.push_back(std::move(element));
        }
    }
    parent.children = std::move(expanded);
}

}  // namespace latchwick::pack
