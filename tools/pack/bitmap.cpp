/*
 * Keeps rectangles of pixels that lie on a common grid and turns them into WebP pictures. Pixels
 * arrive through data() or paste(), may be cropped or blurred, and stay premultiplied until
 * encode(), which converts a copy to the straight alpha that WebP stores. Rectangles are in grid
 * coordinates, while the pixel loops count columns and rows from the area's corner.
 */
#include "tools/pack/bitmap.hpp"

#include <webp/encode.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace latchwick::pack {
namespace {

constexpr float quality = 80;
constexpr int effort = 2;             // of libwebp's 0 to 6: beyond it the files shrink little and the build slows much
constexpr unsigned solidAlpha = 170;  // shadows and glows stay below it
constexpr unsigned opaqueAlpha = 250;

unsigned alphaOf(std::uint32_t pixel) {
    return pixel >> 24U;
}

// A channel of 64 under alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 would divide by zero; the
// minimum keeps a channel that exceeds its alpha from spilling into the next one.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const unsigned alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t result = alpha << 24U;
    for (const unsigned shift : {0U, 8U, 16U})
        result |= std::min(255U, ((pixel >> shift) & 255U) * 255 / alpha) << shift;
    return result;
}

}  // namespace

// index(0, height()) is one past the last pixel and so the number of pixels. It reads `area_`,
// which must stay declared before `pixels_`.
Bitmap::Bitmap(const Rect& area) : area_(area), pixels_(index(0, height())) {}

std::size_t Bitmap::index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(column);
}

void Bitmap::paste(const std::uint32_t* pixels, const Rect& from) {
    const Rect common = area_.intersected(from);
    const auto whole = [](float value) { return static_cast<std::ptrdiff_t>(value); };
    for (std::ptrdiff_t row = 0; row < whole(common.height); ++row) {
        // If this area starts at x = 10 and `from` at 4, each row skips 6 source columns and lands
        // in column 0. The source rows must follow each other without padding.
        std::copy_n(pixels + (whole(common.y - from.y) + row) * whole(from.width) + whole(common.x - from.x),
                    whole(common.width),
                    pixels_.data() + (whole(common.y - area_.y) + row) * width() + whole(common.x - area_.x));
    }
}

Bitmap Bitmap::cropped(const Rect& area) const {
    Bitmap result(area);
    result.paste(pixels_.data(), area_);
    return result;
}

// `right` and `bottom` lie one past the last match: columns 3 to 5 give left 3, right 6 and width
// 3. `right` stays 0 only when no pixel matches.
Rect Bitmap::boxOf(unsigned alpha) const {
    int left = width(), top = height(), right = 0, bottom = 0;
    for (int row = 0; row < height(); ++row) {
        for (int column = 0; column < width(); ++column) {
            if (alphaOf(pixels_[index(column, row)]) < alpha) continue;
            left = std::min(left, column);
            right = std::max(right, column + 1);
            top = std::min(top, row);
            bottom = row + 1;
        }
    }
    if (right == 0) return {};
    return {area_.x + static_cast<float>(left), area_.y + static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

void Bitmap::blur() {
    constexpr std::array<std::pair<int, unsigned>, 5> kernel{{{-2, 1}, {-1, 4}, {0, 6}, {1, 4}, {2, 1}}};
    constexpr std::uint32_t everyOtherChannel = 0x00FF00FF;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        // Each pass reads from a copy, or it would blur pixels already blurred in the same pass.
        const std::vector<std::uint32_t> before = pixels_;
        for (int row = 0; row < height(); ++row) {
            for (int column = 0; column < width(); ++column) {
                // Two channels share a word, 16 bits apart. The weights add up to 16, so a sum is
                // at most 255 * 16 + 8 = 4088 and cannot carry into its neighbour.
                std::uint32_t even = 0x00080008;  // rounds the division by 16
                std::uint32_t odd = even;
                for (const auto& [step, weight] : kernel) {
                    const std::uint32_t pixel = before[index(std::clamp(column + step * dx, 0, width() - 1),
                                                             std::clamp(row + step * dy, 0, height() - 1))];
                    even += (pixel & everyOtherChannel) * weight;
                    odd += ((pixel >> 8U) & everyOtherChannel) * weight;
                }
                pixels_[index(column, row)] =
                    ((even >> 4U) & everyOtherChannel) | (((odd >> 4U) & everyOtherChannel) << 8U);
            }
        }
    }
}

Picture Bitmap::encode(const Matrix& toUnits, float density) const {
    const bool opaque = std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return alphaOf(pixel) >= opaqueAlpha; });
    std::vector<std::uint32_t> straight = pixels_;
    for (std::uint32_t& pixel : straight) pixel = opaque ? pixel | 0xFF000000U : unpremultiplied(pixel);

    WebPConfig config;
    WebPPicture input;
    WebPMemoryWriter output;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&input)) throw std::runtime_error("libwebp is of another version");
    WebPMemoryWriterInit(&output);
    // What is shown enlarged shows its faults enlarged.
    config.quality = density <= 1 ? quality + 10 : quality;
    config.method = effort;
    input.use_argb = 1;
    input.width = input.argb_stride = width();
    input.height = height();
    // This stays the vector's memory: WebPPictureFree releases only what libwebp itself allocated.
    input.argb = straight.data();
    input.writer = WebPMemoryWrite;
    input.custom_ptr = &output;
    const bool encoded = WebPEncode(&config, &input) != 0;
    std::string webp(output.mem, output.mem + output.size);
    WebPPictureFree(&input);
    WebPMemoryWriterClear(&output);
    // Checked after both releases, so that the throw does not skip them.
    if (!encoded) throw std::runtime_error("a picture could not be encoded");
    return {width(), height(), density, opaque, toUnits(area_), toUnits(boxOf(solidAlpha)), std::move(webp)};
}

}  // namespace latchwick::pack
