/*
 * Paints a stage into a canvas that is kept between saves, repacks the pixels as RGB bytes and has
 * libpng write them to a file.
 */
#include "tools/snapshot.hpp"

#include <png.h>

namespace latchwick {

void Snapshots::save(const Stage& stage, const std::filesystem::path& path) {
    painter_.paint(stage.root());
    std::vector<std::uint8_t> rgb;
    rgb.reserve(painter_.pixels().size() * 3);
    for (const std::uint32_t pixel : painter_.pixels()) {
        // Red comes first and the top byte is dropped: 0x00112233 becomes 11, 22, 33.
        for (const unsigned shift : {16U, 8U, 0U}) rgb.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }

    // A bare file name has no parent, and so no folder to make.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(painter_.width()),
                    .height = static_cast<png_uint_32>(painter_.height()),
                    .format = PNG_FORMAT_RGB,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The zero stride tells libpng that rows are packed without gaps. On failure it returns 0 and
    // leaves the reason in image.message.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        throw std::runtime_error(path.string() + ": " + std::data(image.message));
    }
}

}  // namespace latchwick
