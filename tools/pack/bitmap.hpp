#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/package.hpp"

namespace latchwick::pack {

/// Premultiplied ARGB pixels, covering `area` of an endless grid.
class Bitmap {
public:
    /// Clear. The area is in whole numbers.
    explicit Bitmap(const Rect& area);

    const Rect& area() const { return area_; }
    int width() const { return static_cast<int>(area_.width); }
    int height() const { return static_cast<int>(area_.height); }
    std::uint32_t* data() { return pixels_.data(); }

    /// Copies in rows of pixels that cover `from`, as far as they fall on this bitmap.
    void paste(const std::uint32_t* pixels, const Rect& from);
    Bitmap cropped(const Rect& area) const;
    /// The box round the pixels that are at least this opaque.
    Rect boxOf(unsigned alpha) const;
    /// By about one pixel.
    void blur();

    /// `toUnits` maps the grid to the units of the clip that will show it.
    Picture encode(const Matrix& toUnits, float density) const;

private:
    std::size_t index(int column, int row) const;

    Rect area_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace latchwick::pack
