#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "tools/pack/element.hpp"

namespace latchwick::pack {

/// A scene file with all that it includes: checked, its generators expanded and its props put in their places.
class Source {
public:
    /// Throws SourceError.
    explicit Source(const std::filesystem::path& path);

    /// Childless when the source has none.
    const Element& set() const { return set_; }
    const std::vector<Element>& views() const { return views_; }
    const std::set<std::filesystem::path>& files() const { return files_; }

    /// The drawing as SVG, after a `defs` of just those things that it refers to.
    std::string standalone(const Element& drawing) const;

private:
    void load(const std::filesystem::path& path, std::vector<Element>& into);
    void index(const Element& element);
    void checkReferences(const Element& element) const;
    void collectReferences(const Element& element, std::set<std::string>& ids) const;
    const Element& propOf(const Element& use) const;
    bool moves(const Element& element, int depth) const;
    void placeProps(Element& element, int depth) const;

    Element set_;
    std::vector<Element> views_;
    std::set<std::filesystem::path> files_;
    std::map<std::string, Element, std::less<>> definitions_;
};

}  // namespace latchwick::pack
