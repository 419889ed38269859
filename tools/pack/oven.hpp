#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "stage/package.hpp"

namespace latchwick::pack {

/// Bakes still drawings into pictures. The same drawing at the same size is baked and stored once.
class Oven {
public:
    struct Order {
        std::string svg;
        float density = 1;          ///< pixels per stage unit
        float magnification = 1;    ///< stage units per unit of the drawing
        std::optional<Rect> limit;  ///< in the drawing's units: what lies outside is never seen
    };

    /// Keeps what it bakes in `cache` for the next run, unless that is empty.
    explicit Oven(std::filesystem::path cache);

    /// The picture's number, or nothing for a drawing that leaves no mark.
    std::optional<int> bake(const Order& order);
    /// The same picture out of focus.
    int soften(int picture);
    /// The box round the drawing's shapes, in its own units. Filters may spill beyond it.
    Rect measure(const std::string& svg);

    const Picture& picture(int number) const { return pictures_.at(static_cast<std::size_t>(number)); }
    /// Hands over the pictures, and clears the cache of those no longer wanted.
    std::vector<Picture> finish();

private:
    std::optional<int> remembered(const std::string& recipe, const std::function<std::optional<Picture>()>& make);

    std::filesystem::path cache_;
    std::vector<Picture> pictures_;
    std::map<std::string, std::optional<int>> baked_;
    std::map<std::string, Rect> measured_;
};

}  // namespace latchwick::pack
