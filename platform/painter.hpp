#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/picture_cache.hpp"
#include "stage/draw_list.hpp"

namespace latchwick {

/// Draws the stage into memory, stretched to the size of its canvas. The window, the rehearsals and the videos all
/// show what this paints.
class Painter {
public:
    Painter(int width, int height);

    /// Repaints what has changed since the last call, and gives that part of the canvas in whole pixels: empty when
    /// nothing has changed.
    Rect paint(const Clip& root);

    /// Decodes one more picture of the packages now on show, so that the next view finds it ready. For idle moments;
    /// false when there is nothing left to do.
    bool prepareAhead();

    int width() const { return width_; }
    int height() const { return height_; }
    /// Rows of 0xXXRRGGBB, without padding.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::size_t decodedBytes() const { return cache_.bytes(); }

private:
    /// A sprite to draw in this paint, with its picture held until it is drawn.
    struct Layer {
        const Sprite* sprite;
        PixmanImage image;
        Rect area;  ///< of the canvas
    };

    Rect onCanvas(const Sprite& sprite) const;
    Rect changedSince(const DrawList& next) const;
    void draw(const Layer& layer, const Rect& within) const;

    int width_;
    int height_;
    Matrix toCanvas_;
    std::vector<std::uint32_t> pixels_;
    PixmanImage canvas_;
    PictureCache cache_;
    std::optional<DrawList> shown_;
};

}  // namespace latchwick
