#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.hpp"

namespace latchwick::pack {

/// Its message begins with the file and the line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Attributes = std::map<std::string, std::string, std::less<>>;

/// An XML element of a source, as a plain value. Character data is an element without a tag.
struct Element {
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
    std::string text;
    std::string where;  ///< file:line

    bool has(std::string_view name) const { return attributes.contains(name); }
    /// Empty when it is absent.
    std::string get(std::string_view name) const;
    /// Removes the attribute, and gives what it was.
    std::string take(std::string_view name);

    float number(std::string_view name, float otherwise) const;
    /// Fails unless the attribute is exactly `count` numbers.
    std::vector<float> numbers(std::string_view name, std::size_t count) const;
    std::optional<Rect> rect(std::string_view name) const;
    Matrix transform(std::string_view name = "transform") const;

    /// Whether it has an attribute of ours, and so becomes a clip.
    bool isClip() const;
    bool holdsClips() const;

    [[noreturn]] void fail(const std::string& what) const;
};

bool isOurs(std::string_view name);
/// Splits at any of the separators, and leaves out empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\t\r\n");
std::optional<float> parseNumber(std::string_view text);
std::string toText(float number);
std::string toText(const Matrix& matrix);
/// Plain SVG: our own attributes are left out.
std::string toXml(const Element& element);

}  // namespace latchwick::pack
