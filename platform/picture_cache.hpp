#pragma once

#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/handle.hpp"
#include "stage/package.hpp"

namespace latchwick {

using PixmanImage = Handle<pixman_image_t, pixman_image_unref>;

/// Decoded pictures, no larger than the canvas shows them. Those longest unused make way when the budget is spent.
class PictureCache {
public:
    static constexpr std::size_t budget = 46U << 20U;

    /// `scale` is the canvas's pixels per stage unit, across and down.
    explicit PictureCache(Point scale) : scale_(scale) {}

    /// Valid until the next call. Null for a picture that cannot be decoded, which is reported once.
    pixman_image_t* get(const std::shared_ptr<const Package>& package, const Picture& picture);
    /// Decodes those of these pictures that are missing, side by side, so that getting them then finds them ready.
    void prefetch(const std::vector<std::pair<std::shared_ptr<const Package>, const Picture*>>& wanted);
    /// Decodes one picture of the package that is still missing, if that pushes no other out.
    bool prepareOne(const std::shared_ptr<const Package>& package);
    /// Forgets the pictures of packages that have been unloaded.
    void dropUnloaded();

    std::size_t bytes() const { return bytes_; }

private:
    struct Size {
        int width;
        int height;

        std::size_t bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
    };
    struct Entry {
        std::weak_ptr<const Package> package;
        PixmanImage image;
        std::size_t bytes;
        std::uint64_t lastUse;
    };

    Size decodedSize(const Picture& picture) const;
    /// Makes room for a picture of this size by forgetting those longest unused.
    void makeRoom(const Size& size);
    pixman_image_t* keep(const std::shared_ptr<const Package>& package, const Picture& picture, PixmanImage image);

    Point scale_;
    std::map<const Picture*, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

/// Premultiplied ARGB of the given size, or null when the data is damaged.
PixmanImage decodePicture(const Picture& picture, int width, int height);

}  // namespace latchwick
