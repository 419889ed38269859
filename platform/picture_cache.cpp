/*
 * Decodes WebP pictures straight into pixman images and keeps them under a byte budget, keyed by
 * the address of the picture. A lookup either refreshes an entry's lastUse or makes room, decodes
 * and stores; prefetch does the decoding for several pictures in parallel but stores them one
 * after another. The byte count must change together with the entries, since every decision about
 * room rests on it.
 */
#include "platform/picture_cache.hpp"

#include <webp/decode.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iostream>

#include "platform/bands.hpp"

namespace latchwick {

PixmanImage decodePicture(const Picture& picture, int width, int height) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(picture.webp.data());
    WebPDecoderConfig config;
    // The header must agree with the size the package states, because the scaled size was worked
    // out from that.
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, picture.webp.size(), &config.input) != VP8_STATUS_OK ||
        config.input.width != picture.width || config.input.height != picture.height) {
        return nullptr;
    }
    const auto format = picture.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    PixmanImage image(pixman_image_create_bits_no_clear(format, width, height, nullptr, 0));
    if (!image) return nullptr;

    config.options.use_scaling = width != picture.width || height != picture.height;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
    // Pixman's pixels are 32-bit words with alpha in the top byte, which little-endian memory
    // holds as B, G, R, A. The capital A in these modes asks for colours premultiplied by alpha.
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    config.output.is_external_memory = 1;
    WebPRGBABuffer& rows = config.output.u.RGBA;
    rows.rgba = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image.get()));
    rows.stride = pixman_image_get_stride(image.get());
    rows.size = static_cast<std::size_t>(rows.stride) * static_cast<std::size_t>(height);
    return WebPDecode(data, picture.webp.size(), &config) == VP8_STATUS_OK ? std::move(image) : nullptr;
}

PictureCache::Size PictureCache::decodedSize(const Picture& picture) const {
    const auto side = [&](int pixels, float scale) {
        // Pictures are shrunk but never enlarged: at density 2 and scale 1.5 a side of 301 pixels
        // becomes 225.75, rounded to 226, while at scale 3 it stays 301.
        const float shrink = std::min(1.F, scale / picture.density);
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * shrink)));
    };
    return {side(picture.width, scale_.x), side(picture.height, scale_.y)};
}

pixman_image_t* PictureCache::get(const std::shared_ptr<const Package>& package, const Picture& picture) {
    if (const auto entry = entries_.find(&picture); entry != entries_.end()) {
        entry->second.lastUse = ++uses_;
        return entry->second.image.get();
    }
    const Size size = decodedSize(picture);
    makeRoom(size);
    // A picture larger than the whole budget is not decoded. Like a failed one it is stored as
    // null, so later calls find the entry and do not try again.
    return keep(package, picture, size.bytes() <= budget ? decodePicture(picture, size.width, size.height) : nullptr);
}

void PictureCache::prefetch(const std::vector<std::pair<std::shared_ptr<const Package>, const Picture*>>& wanted) {
    std::vector<std::pair<std::shared_ptr<const Package>, const Picture*>> missing;
    std::size_t bytes = 0;
    for (const auto& one : wanted) {
        const std::size_t size = decodedSize(*one.second).bytes();
        const bool known = entries_.contains(one.second) ||
                           std::ranges::any_of(missing, [&](const auto& each) { return each.second == one.second; });
        // No more than the budget holds at once, so that nothing decoded here pushes out another of them.
        if (known || bytes + size > budget / 2) continue;
        missing.push_back(one);
        bytes += size;
    }
    // A single picture gains nothing from running in parallel, so it is left to get.
    if (missing.size() < 2) return;
    std::vector<PixmanImage> decoded(missing.size());
    // Each job writes only its own slot and leaves the entries alone. Storing waits for the loop
    // below, because makeRoom and keep change the shared map and counters.
    inParallel(missing.size(), [&](std::size_t job) {
        const Size size = decodedSize(*missing[job].second);
        decoded[job] = decodePicture(*missing[job].second, size.width, size.height);
    });
    for (std::size_t job = 0; job < missing.size(); ++job) {
        makeRoom(decodedSize(*missing[job].second));
        keep(missing[job].first, *missing[job].second, std::move(decoded[job]));
    }
}

void PictureCache::makeRoom(const Size& size) {
    // The test for an empty map ends the loop when the new picture alone exceeds the budget.
    while (!entries_.empty() && bytes_ + size.bytes() > budget) {
        const auto oldest = std::ranges::min_element(entries_, {}, [](auto& held) { return held.second.lastUse; });
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

pixman_image_t* PictureCache::keep(const std::shared_ptr<const Package>& package, const Picture& picture,
                                   PixmanImage image) {
    if (!image) std::cerr << "latchwick: a damaged picture is left out\n";
    // Has to be worked out before the image is moved into the entry. A null image counts as no
    // bytes, so dropping it later takes nothing off the total.
    const std::size_t bytes = image ? decodedSize(picture).bytes() : 0;
    bytes_ += bytes;
    Entry& entry = entries_.emplace(&picture, Entry{package, std::move(image), bytes, 0}).first->second;
    entry.lastUse = ++uses_;
    return entry.image.get();
}

bool PictureCache::prepareOne(const std::shared_ptr<const Package>& package) {
    const auto next = std::ranges::find_if(package->pictures, [&](const Picture& picture) {
        return !entries_.contains(&picture) && bytes_ + decodedSize(picture).bytes() <= budget;
    });
    if (next == package->pictures.end()) return false;
    get(package, *next);
    // True even if decoding failed: the null entry now marks the picture as known, so the next
    // call moves on to another.
    return true;
}

// Entries hold their package weakly and do not keep it loaded. They must go once it has, since a
// later package could place a picture at the same address and be given the old image.
void PictureCache::dropUnloaded() {
    std::erase_if(entries_, [&](const auto& entry) {
        if (!entry.second.package.expired()) return false;
        bytes_ -= entry.second.bytes;
        return true;
    });
}

}  // namespace latchwick
