/*
 * Renders SVG fragments into cropped, encoded pictures, and does so once for each distinct recipe.
 * bake measures a drawing, settles its scale and limit and renders it, while soften derives a
 * blurred picture of low density from one already baked. Both go through remembered, which looks
 * in memory, then in the cache folder, and only then does the work; the number it gives is an
 * index into pictures_. finish comes last: it clears stale cache files and hands the pictures
 * over.
 */
#include "tools/pack/oven.hpp"

#include <librsvg/rsvg.h>

#include <cmath>
#include <fstream>

#include "platform/handle.hpp"
#include "platform/picture_cache.hpp"
#include "tools/pack/bitmap.hpp"
#include "tools/pack/element.hpp"

namespace latchwick::pack {
namespace {

/// Changes whenever the same recipe would bake differently.
constexpr std::string_view ovenVersion = "3";

constexpr unsigned faintAlpha = 2;
constexpr float edgeMargin = 8;  // pixels; lighting filters go wrong at the edge of what they are given
constexpr float softDensity = 1;

// Takes ownership of the error. The exception copies the message before the handle frees it, and a
// failure that set no error still throws.
void check(bool succeeded, GError* error) {
    if (succeeded) return;
    const Handle<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "librsvg failed");
}

using Document = Handle<RsvgHandle, g_object_unref>;

// Wraps the fragment in a document of its own, with the transform on a group around it, so that
// scaling happens to the shapes and not to pixels.
Document parse(const std::string& svg, const Matrix& transform) {
    const std::string document =
        R"(<svg xmlns="http://www.w3.org/2000/svg"><g transform=")" + toText(transform) + "\">" + svg + "</g></svg>";
    GError* error = nullptr;
    Document handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    check(handle != nullptr, error);
    return handle;
}

Bitmap render(const std::string& svg, float scale, const Rect& area) {
    // Tested before the bitmap is allocated.
    if (area.width > Picture::maxSide || area.height > Picture::maxSide) {
        throw std::runtime_error("this layer is too large: split it, or lower its lw:density");
    }
    Bitmap bitmap(area);
    // Scales first, then shifts the corner of the area to the origin: at scale 2 and area.x 100, a
    // point at x 60 goes to 120 and lands on pixel 20.
    const auto handle = parse(svg, Matrix::translation({-area.x, -area.y}) * Matrix::scaling(scale, scale));
    // Cairo draws straight into the bitmap's memory, so the bitmap must outlive the surface. A row
    // is four bytes for each pixel.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width(), bitmap.height(), bitmap.width() * 4));
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, area.width, area.height};
    GError* error = nullptr;
    const bool rendered = rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    check(rendered, error);
    // Makes sure that all drawing has reached the bitmap before its pixels are read.
    cairo_surface_flush(surface.get());
    return bitmap;
}

/// How far the drawing's filters may reach beyond its shapes, in its own units.
float likelySpill(const std::string& svg) {
    constexpr std::string_view blur = "stdDeviation=\"";
    float spill = 0;
    for (std::size_t at = svg.find(blur); at != std::string::npos; at = svg.find(blur, at + 1)) {
        // A deviation of 4 gives 2 + 4.5 * 4 = 20. The widest blur counts, not the sum, and this
        // is only a first guess: renderWhole widens its margin when it falls short.
        spill = std::max(spill, 2 + 4.5F * std::strtof(&svg[at + blur.size()], nullptr));
    }
    return spill;
}

/// The renderer would run the filters even to measure.
std::string withoutFilters(std::string svg) {
    constexpr std::string_view filter = " filter=";
    // The insertion turns " filter=" into " data-filter=", an attribute the renderer ignores. With
    // no space before the word any more, the search cannot find the same place again.
    for (std::size_t at = svg.find(filter); at != std::string::npos; at = svg.find(filter, at))
        svg.insert(++at, "data-");
    return svg;
}

/// Renders with a margin round the shapes, and with a wider one for as long as a blur reaches its edge.
std::optional<Bitmap> renderWhole(const std::string& svg, float scale, const Rect& shapes, const Rect& limit) {
    for (float margin = std::ceil(2 + likelySpill(svg) * scale);; margin *= 3) {
        const Rect padded = shapes.grown(margin);
        // Rendering goes a little past the limit so that wrong pixels from filters fall outside
        // it; the intersection with the limit below cuts them off.
        const Rect area = padded.intersected(limit.grown(edgeMargin));
        if (area.empty()) return std::nullopt;
        const Bitmap bitmap = render(svg, scale, area);
        const Rect marked = bitmap.boxOf(faintAlpha).intersected(limit);
        if (marked.empty()) return std::nullopt;
        // True when the marks reach the outermost pixel of the padding, which means that something
        // may have been cut off. It ends at the latest when the padding extends beyond the limit,
        // since marked never leaves the limit.
        if (marked.united(padded.grown(-1)) != padded.grown(-1)) continue;
        // libwebp gets the colours wrong when it scales a picture that is only a pixel or two across.
        return bitmap.cropped(std::min(marked.width, marked.height) < 4 ? marked.grown(2) : marked);
    }
}

}  // namespace

Oven::Oven(std::filesystem::path cache) : cache_(std::move(cache)) {
    if (!cache_.empty()) std::filesystem::create_directories(cache_);
}

Rect Oven::measure(const std::string& svg) {
    // Each drawing is measured once: try_emplace inserts an empty entry for a new one and leaves a
    // known one alone.
    const auto [known, fresh] = measured_.try_emplace(svg);
    if (fresh) {
        const RsvgRectangle viewport{0, 0, stageRect.width, stageRect.height};
        RsvgRectangle ink{};
        GError* error = nullptr;
        // Measures without filters, so the result covers the shapes alone; room for blurs is added
        // later by renderWhole.
        const bool measured = rsvg_handle_get_geometry_for_layer(parse(withoutFilters(svg), {}).get(), nullptr,
                                                                 &viewport, &ink, nullptr, &error);
        check(measured, error);
        known->second = {static_cast<float>(ink.x), static_cast<float>(ink.y), static_cast<float>(ink.width),
                         static_cast<float>(ink.height)};
    }
    return known->second;
}

std::optional<int> Oven::bake(const Order& order) {
    constexpr float steps = 1000;  // so that rounding errors do not tell equal sizes apart
    constexpr float farthestSpill = 150;
    // A product of 0.6666 becomes 667 / 1000 = 0.667. The lower bound of one step keeps the scale
    // above zero, so 1 / scale stays finite.
    const float scale = std::max(1.F, std::round(order.density * order.magnification * steps)) / steps;
    const Matrix toPixels = Matrix::scaling(scale, scale);
    const Rect shapes = toPixels(measure(order.svg)).roundedOut();
    if (shapes.empty()) return std::nullopt;

    // A limit that cuts nothing stays out of the recipe, so that copies in different places share one picture.
    Rect limit = shapes.grown(farthestSpill);
    if (order.limit) {
        const Rect seen = toPixels(*order.limit).roundedOut();
        // The union equals seen only if the shapes and their margin lie wholly inside it;
        // otherwise the limit does cut and has to count.
        if (seen.united(shapes.grown(edgeMargin)) != seen) limit = limit.intersected(seen);
    }
    // Borrows the Matrix form just to write six numbers as text. Whatever changes the pixels must
    // be in the recipe, or two different pictures would share a key.
    const std::string recipe = toText({scale, order.density, limit.x, limit.y, limit.width, limit.height}) + order.svg;
    return remembered(recipe, [&]() -> std::optional<Picture> {
        // The limit is empty when the shapes, with their spill, lie wholly out of sight.
        const auto bitmap = limit.empty() ? std::nullopt : renderWhole(order.svg, scale, shapes, limit);
        if (!bitmap) return std::nullopt;
        // The matrix leads from pixels back to the units of the drawing.
        return bitmap->encode(Matrix::scaling(1 / scale, 1 / scale), order.density);
    });
}

int Oven::soften(int picture) {
    const Picture sharp = this->picture(picture);
    // A picture already below the soft density is used as it is, under its own index.
    if (sharp.density < softDensity) return picture;
    // The leading zero keeps these recipes apart from those of bake, which begin with a scale of
    // at least 0.001.
    const std::string recipe =
        toText({0, 0, sharp.extent.x, sharp.extent.y, sharp.extent.width, sharp.extent.height}) + sharp.webp;
    return remembered(
               recipe,
               [&] {
                   const auto shrunk = [&](int side) {
                       // Rounds up: a side of 101 pixels at density 4 becomes 25.25 and so 26.
                       return std::ceil(static_cast<float>(side) * softDensity / sharp.density);
                   };
                   const Rect area{0, 0, shrunk(sharp.width), shrunk(sharp.height)};
                   const auto image = decodePicture(sharp, static_cast<int>(area.width), static_cast<int>(area.height));
                   // An opaque picture as wide as the stage gets no border, so its edges do not
                   // fade into transparency. Others get two pixels all round for the blur to
                   // spread into.
                   const bool backdrop = sharp.opaque && area.width >= stageRect.width * softDensity;
                   Bitmap bitmap(area.grown(backdrop ? 0 : 2));
                   bitmap.paste(pixman_image_get_data(image.get()), area);
                   bitmap.blur();
                   const Rect& extent = sharp.extent;
                   // Divides the extent by the rounded size instead of using the density, so that
                   // the soft picture covers exactly the place of the sharp one.
                   Picture soft = bitmap.encode(
                       {extent.width / area.width, 0, 0, extent.height / area.height, extent.x, extent.y}, softDensity);
                   soft.solid = sharp.solid;
                   return soft;
               })
        .value();
}

std::optional<int> Oven::remembered(const std::string& recipe, const std::function<std::optional<Picture>()>& make) {
    // Only digits and hyphens, which finish relies on to know the oven's own files. A new
    // ovenVersion changes every key, so older files are no longer found.
    const std::string key = std::string(ovenVersion) + '-' + std::to_string(std::hash<std::string>{}(recipe));
    if (const auto known = baked_.find(key); known != baked_.end()) return known->second;

    // A cached picture is a package of its own, without pictures if the drawing left no mark.
    Package entry;
    try {
        entry = *loadPackage(cache_ / key);
    } catch (const PackageError&) {
        // A PackageError means that there is no usable entry, so the picture is made now and,
        // given a folder, stored. A drawing without marks is stored as well, to spare the next run
        // the rendering.
        if (auto picture = make()) entry.pictures.push_back(std::move(*picture));
        if (!cache_.empty()) std::ofstream(cache_ / key, std::ios::binary) << encodePackage(entry);
    }
    // The empty result is remembered too, so the same blank drawing is not tried again.
    if (entry.pictures.empty()) return baked_[key] = std::nullopt;
    pictures_.push_back(std::move(entry.pictures.front()));
    return baked_[key] = static_cast<int>(pictures_.size()) - 1;
}

std::vector<Picture> Oven::finish() {
    if (!cache_.empty()) {
        for (const auto& file : std::filesystem::directory_iterator(cache_)) {
            const std::string name = file.path().filename().string();
            const bool ours = name.find_first_not_of("0123456789-") == std::string::npos;
            // Removes entries that this run did not ask for. Two sources therefore need separate
            // folders, or each would delete the other's pictures.
            if (ours && !baked_.contains(name)) std::filesystem::remove(file);
        }
    }
    // The indices given out earlier point into the returned vector. The oven's own list is moved
    // away, so this is called once, after the last bake or soften.
    return std::move(pictures_);
}

}  // namespace latchwick::pack
