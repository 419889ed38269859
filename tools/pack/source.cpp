/*
 * Reads a scene file and its includes into one tree of elements, then turns that tree into a set
 * and a list of views. The constructor's order matters: ids are checked as written, generators are
 * expanded, definitions are indexed, references are checked against them, and then props are
 * copied into place. The lookups that follow use `at` and rely on the reference check having
 * passed. Still drawings keep their `<use>`, and `standalone` later gathers the definitions they
 * need.
 */
#include "tools/pack/source.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "tools/pack/generators.hpp"

namespace latchwick::pack {
namespace {

// Steps into a child and through a `<use>` both count, so plain nesting has to fit within this
// too.
constexpr int maxDepth = 100;

// `convert` refuses any name of ours that is missing from these two lists, so a new element or
// attribute must be added here first.
constexpr std::array ourElements{"lw:include", "lw:set", "lw:view", "lw:place", "lw:area", "lw:blocks", "lw:scatter"};
constexpr std::array ourAttributes{"lw:name",  "lw:frames", "lw:sound",  "lw:hit",    "lw:solid",  "lw:on",
                                   "lw:keys",  "lw:pivot",  "lw:swap",   "lw:window", "lw:blend",  "lw:density",
                                   "lw:focus", "lw:only",   "lw:mirror", "lw:pocket", "lw:digits", "lw:repeat",
                                   "lw:step",  "lw:first",  "lw:at"};
/// What a prop passes to the clip that uses it.
constexpr std::array propDefaults{"lw:frames", "lw:sound", "lw:hit"};

bool among(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

class Parser {
public:
    // The whole text is kept because `where` counts line breaks in it up to the offsets that
    // pugixml reports.
    explicit Parser(const std::filesystem::path& path) : name_(path.string()) {
        std::ifstream file(path);
        if (!file) throw SourceError(name_ + ": cannot be read");
        std::ostringstream text;
        text << file.rdbuf();
        text_ = text.str();
    }

    Element parse() {
        pugi::xml_document document;
        const auto result = document.load_buffer(text_.data(), text_.size());
        if (!result) throw SourceError(where(result.offset) + ": " + result.description());
        return convert(document.document_element());
    }

private:
    /// Offsets only ever grow.
    std::string where(std::ptrdiff_t offset) {
        offset = std::clamp(offset, counted_, std::ssize(text_));
        line_ += std::count(text_.begin() + counted_, text_.begin() + offset, '\n');
        counted_ = offset;
        return name_ + ':' + std::to_string(line_);
    }

    Element convert(const pugi::xml_node& node) {
        // The place is taken before the children are converted, which keeps the offsets growing.
        // Text nodes come through with an empty tag and their words in `text`.
        Element element{.tag = node.name(), .text = node.value(), .where = where(node.offset_debug())};
        if (isOurs(element.tag) && !among(ourElements, element.tag)) element.fail("unknown element " + element.tag);
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const std::string name = attribute.name();
            if (isOurs(name) && !among(ourAttributes, name)) element.fail("unknown attribute " + name);
            // pugixml lets a repeated attribute through, and `emplace` would silently keep the
            // first.
            if (!element.attributes.emplace(name, attribute.value()).second) element.fail(name + " is given twice");
        }
        for (const pugi::xml_node& child : node.children()) element.children.push_back(convert(child));
        return element;
    }

    std::string name_;
    std::string text_;
    std::ptrdiff_t counted_ = 0;
    std::ptrdiff_t line_ = 1;
};

// `seen` maps an id to the place of its first use, so the error can point at both.
void checkIdsAreUnique(const Element& element, std::map<std::string, std::string>& seen) {
    if (element.has("id")) {
        const auto [first, fresh] = seen.emplace(element.get("id"), element.where);
        if (!fresh) element.fail("the id \"" + first->first + "\" is already used at " + first->second);
    }
    for (const Element& child : element.children) checkIdsAreUnique(child, seen);
}

std::vector<std::string> referencesOf(const Element& element) {
    constexpr std::string_view opening = "url(#";
    std::vector<std::string> ids;
    for (const auto& [name, value] : element.attributes) {
        if (name == "href" && !value.starts_with('#')) element.fail("the href \"" + value + "\" must begin with #");
        if (name == "href") ids.push_back(value.substr(1));
        // One value may hold several references: "url(#a) url(#b)" yields a and b. If the bracket
        // is never closed, the id runs to the end of the value.
        for (std::size_t at = value.find(opening); at != std::string::npos; at = value.find(opening, at)) {
            at += opening.size();
            ids.push_back(value.substr(at, value.find(')', at) - at));
        }
    }
    return ids;
}

/// Puts the fillings into the places of those names, and notes which were used.
void fillPlaces(Element& element, const std::vector<Element>& fillings, std::set<std::string>& filled) {
    // Children go first, so the fillings put in below are not themselves searched for places.
    for (Element& child : element.children) fillPlaces(child, fillings, filled);
    if (element.tag != "lw:place") return;
    const std::string name = element.take("name");
    std::vector<Element> contents;
    // Each filling is copied, as several places may share a name. Its lw:at comes off because
    // `placeProps` rejects an element that still has one.
    for (Element filling : fillings) {
        if (filling.take("lw:at") == name) contents.push_back(std::move(filling));
    }
    // A place without fillings keeps its own children as the default.
    if (!contents.empty()) element.children = std::move(contents);
    element.tag = "g";
    filled.insert(name);
}

}  // namespace

Source::Source(const std::filesystem::path& path) {
    Element all;
    load(path, all.children);
    std::map<std::string, std::string> ids;
    checkIdsAreUnique(all, ids);
    // Expansion comes before indexing so that the definitions hold the expanded elements.
    expandGenerators(all);
    index(all);
    checkReferences(all);

    for (Element& element : all.children) {
        if (element.tag == "defs") continue;
        placeProps(element, 0);
        if (element.tag == "lw:set") {
            // Several lw:set elements merge into one, in the order they were loaded.
            std::ranges::move(element.children, std::back_inserter(set_.children));
        } else if (element.tag == "lw:view") {
            views_.push_back(std::move(element));
        } else {
            element.fail("<" + element.tag + "> must be inside defs, lw:set or lw:view");
        }
    }
}

void Source::load(const std::filesystem::path& path, std::vector<Element>& into) {
    // The file is noted before it is parsed, so a repeated or circular include adds nothing and
    // ends here.
    if (!files_.insert(std::filesystem::weakly_canonical(path)).second) return;
    for (Element& element : Parser(path).parse().children) {
        if (element.tag != "lw:include") {
            into.push_back(std::move(element));
            continue;
        }
        // The path is relative to the including file: "../props/b.svg" in "scenes/a.svg" means
        // "props/b.svg".
        const auto included = (path.parent_path() / element.get("href")).lexically_normal();
        // Checked here so that the error carries the line of the include.
        if (!std::filesystem::is_regular_file(included)) element.fail("there is no file " + included.string());
        load(included, into);
    }
}

void Source::index(const Element& element) {
    if (element.has("id")) definitions_.emplace(element.get("id"), element);
    for (const Element& child : element.children) index(child);
}

void Source::checkReferences(const Element& element) const {
    if (element.tag == "use" && !element.has("href")) element.fail("<use> needs an href");
    for (const std::string& id : referencesOf(element)) {
        if (!definitions_.contains(id)) element.fail("nothing has the id \"" + id + '"');
    }
    for (const Element& child : element.children) checkReferences(child);
}

void Source::collectReferences(const Element& element, std::set<std::string>& ids) const {
    for (const std::string& id : referencesOf(element)) {
        // An id already in the set is not followed again, which also ends circular references.
        if (ids.insert(id).second) collectReferences(definitions_.at(id), ids);
    }
    for (const Element& child : element.children) collectReferences(child, ids);
}

std::string Source::standalone(const Element& drawing) const {
    std::set<std::string> ids;
    collectReferences(drawing, ids);
    // The set is sorted, so the definitions come out in a fixed order whatever order the drawing
    // names them in.
    std::string xml = "<defs>";
    for (const std::string& id : ids) xml += toXml(definitions_.at(id));
    return xml + "</defs>" + toXml(drawing);
}

const Element& Source::propOf(const Element& use) const {
    return definitions_.at(use.get("href").substr(1));
}

/// Whether there is more to it than a still drawing, which the renderer can resolve by itself.
bool Source::moves(const Element& element, int depth) const {
    if (depth > maxDepth) element.fail("\"" + element.get("href") + element.get("id") + "\" uses itself");
    if (element.isClip() || isOurs(element.tag)) return true;
    // The prop behind a `<use>` counts as part of it, so a still wrapper round a clip moves too.
    if (element.tag == "use" && moves(propOf(element), depth + 1)) return true;
    return std::ranges::any_of(element.children, [&](const Element& child) { return moves(child, depth + 1); });
}

void Source::placeProps(Element& element, int depth) const {
    if (depth > maxDepth) element.fail("\"" + element.get("href") + element.get("id") + "\" uses itself");
    // Places in a used prop have become `g` by now and its fillings have lost lw:at, so whatever
    // is left was written in the wrong spot.
    if (element.tag == "lw:place" || element.has("lw:at"))
        element.fail("lw:place belongs in a prop, and lw:at in its <use>");
    // A still `<use>` stays as it is for the renderer, unless it has fillings to hand over.
    if (element.tag == "use" && (moves(element, depth) || !element.children.empty())) {
        Element prop = propOf(element);
        std::set<std::string> filled;
        fillPlaces(prop, element.children, filled);
        for (const Element& filling : element.children) {
            if (!filled.contains(filling.get("lw:at"))) {
                filling.fail(element.get("href") + " has no place \"" + filling.get("lw:at") + '"');
            }
        }
        // The copy drops its id because the same prop may be placed many times; `definitions_`
        // keeps the original.
        prop.take("id");
        for (const char* name : propDefaults) {
            // A prop with its own lw:name is a clip itself and keeps these. Otherwise they pass to
            // a named `<use>`, whose own values win: 12 frames on the prop and 20 on the `<use>`
            // give 20. An unnamed `<use>` drops them.
            if (!prop.has(name) || prop.has("lw:name")) continue;
            const std::string value = prop.take(name);
            if (element.has("lw:name")) element.attributes.emplace(name, value);
        }

        // SVG applies x and y inside the transform, so under scale(2) an x of 10 shifts the prop
        // by 20.
        const Matrix offset = Matrix::translation({element.number("x", 0), element.number("y", 0)});
        element.attributes["transform"] = toText(element.transform() * offset);
        // A leftover href would make `collectReferences` pull the prop into the definitions again.
        for (const char* name : {"href", "x", "y"}) element.take(name);
        element.tag = "g";
        element.children = {std::move(prop)};
    }
    // This reaches into the prop just placed, so props within props are expanded in turn, and one
    // that contains itself runs into `maxDepth`.
    for (Element& child : element.children) placeProps(child, depth + 1);
}

}  // namespace latchwick::pack
