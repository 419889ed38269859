/*
 * Reads typed values out of the attributes of an element and writes elements back as XML. The
 * getters pass attribute text through parseNumbers or split, and text that does not fit ends in
 * fail, which throws a SourceError that names the element's place. A transform is read step by
 * step and multiplied into one Matrix, and toText writes a Matrix in a form that transform can
 * read again.
 */
#include "tools/pack/element.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace latchwick::pack {
namespace {

/// Reads numbers as SVG writes them, where "1-2.5.5" is three.
std::optional<std::vector<float>> parseNumbers(std::string_view text) {
    std::vector<float> numbers;
    while (true) {
        // When only separators are left the search gives npos, which std::min turns into the whole
        // size, so the text becomes empty and the loop ends. A plus sign counts as a separator
        // because std::from_chars does not accept one.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,+\t\r\n")));
        if (text.empty()) return numbers;
        // Parsing stops at the first character that cannot belong to the number, so "1-2.5.5"
        // yields 1, then -2.5, then .5 without any separator between them.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc{}) return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
}

// Gives nothing for an unknown name or a wrong number of arguments. Each branch checks the count
// before it indexes n.
std::optional<Matrix> transformStep(std::string_view name, const std::vector<float>& n) {
    const bool oneOrTwo = n.size() == 1 || n.size() == 2;
    if (name == "translate" && oneOrTwo) return Matrix::translation({n[0], n.size() == 2 ? n[1] : 0});
    // With one argument n.back() is n[0], so scale(2) is even in both directions, while a lone
    // translate argument leaves y at 0.
    if (name == "scale" && oneOrTwo) return Matrix::scaling(n[0], n.back());
    if (name == "rotate" && n.size() == 1) return Matrix::rotation(n[0]);
    if (name == "rotate" && n.size() == 3) {
        // Turns about the point n[1], n[2]: the rightmost factor acts first and moves that point
        // to the origin, and the leftmost moves it back.
        return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) * Matrix::translation({-n[1], -n[2]});
    }
    if (name == "skewX" && n.size() == 1) return Matrix::skewing(n[0], 0);
    if (name == "skewY" && n.size() == 1) return Matrix::skewing(0, n[0]);
    if (name == "matrix" && n.size() == 6) return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
    return std::nullopt;
}

// Uses numeric references, so '&' becomes "&#38;". The result fits both character data and
// attributes in double quotes.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '"') {
            result += "&#" + std::to_string(int{c}) + ';';
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

std::string Element::get(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : found->second;
}

std::string Element::take(std::string_view name) {
    std::string value = get(name);
    attributes.erase(std::string(name));
    return value;
}

float Element::number(std::string_view name, float otherwise) const {
    // The fallback serves only an absent attribute; one that is present but malformed still fails.
    return has(name) ? numbers(name, 1).front() : otherwise;
}

std::vector<float> Element::numbers(std::string_view name, std::size_t count) const {
    // An absent attribute reads as empty text and so as zero numbers, which fails for any count
    // above 0.
    const auto parsed = parseNumbers(get(name));
    if (!parsed || parsed->size() != count)
        fail(std::string(name) + " must be " + std::to_string(count) + " number(s)");
    return *parsed;
}

std::optional<Rect> Element::rect(std::string_view name) const {
    if (!has(name)) return std::nullopt;
    const auto n = numbers(name, 4);
    return Rect{n[0], n[1], n[2], n[3]};
}

Matrix Element::transform(std::string_view name) const {
    Matrix matrix;
    // Splitting "translate(1 2) scale(3)" at the closing bracket gives "translate(1 2" and "
    // scale(3"; each piece is then cut at its opening bracket.
    for (const std::string& step : split(get(name), ")")) {
        // Blanks or commas after the last bracket form a piece of their own, which is no step.
        if (split(step).empty()) continue;
        const auto halves = split(step, "(");
        const auto function = split(halves.front());
        const auto arguments = halves.size() == 2 && function.size() == 1 ? parseNumbers(halves[1]) : std::nullopt;
        const auto next = arguments ? transformStep(function.front(), *arguments) : std::nullopt;
        if (!next) fail("cannot read \"" + step + ")\" in " + std::string(name));
        // Multiplying on the right keeps the order of SVG, where the step written last acts on the
        // points first.
        matrix = matrix * *next;
    }
    return matrix;
}

bool Element::isClip() const {
    return std::ranges::any_of(attributes, [](const auto& attribute) { return isOurs(attribute.first); });
}

bool Element::holdsClips() const {
    // Looks at the descendants only; whether the element itself is a clip does not count.
    return std::ranges::any_of(children, [](const Element& child) { return child.isClip() || child.holdsClips(); });
}

void Element::fail(const std::string& what) const {
    throw SourceError(where + ": " + what);
}

bool isOurs(std::string_view name) {
    return name.starts_with("lw:");
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece end is npos, so substr takes all that remains and the next search
        // finds nothing, which ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<float> parseNumber(std::string_view text) {
    const auto numbers = parseNumbers(text);
    return numbers && numbers->size() == 1 ? std::optional(numbers->front()) : std::nullopt;
}

std::string toText(float number) {
    std::array<char, 32> digits{};
    // Without a precision std::to_chars writes the shortest digits that read back as the same
    // float, whatever the locale.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

std::string toText(const Matrix& m) {
    std::string text = "matrix(" + toText(m.a);
    for (const float value : {m.b, m.c, m.d, m.e, m.f}) text += ' ' + toText(value);
    return text + ')';
}

std::string toXml(const Element& element) {
    if (element.tag.empty()) return escaped(element.text);
    std::string xml = '<' + element.tag;
    for (const auto& [name, value] : element.attributes) {
        if (!isOurs(name)) xml += ' ' + name + "=\"" + escaped(value) + '"';
    }
    xml += '>';
    for (const Element& child : element.children) xml += toXml(child);
    return xml + "</" + element.tag + '>';
}

}  // namespace latchwick::pack
