/*
 * Keeps a canvas in step with the stage by repainting only the rectangle that differs from the
 * last draw list. Painter::paint compares the new list with the stored one, replaces it, gathers
 * the pictures that touch the change as layers, and composites those from bottom to top, band by
 * band. Gathering alters the cache and must be over before the bands start, while drawing just
 * reads the layers. prepareAhead works from the stored list too, so it has nothing to do before
 * the first paint.
 */
#include "platform/painter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/bands.hpp"

namespace latchwick {
namespace {

constexpr float glowRadius = 5;  // stage units
constexpr float wideGlowRadius = 10;

// Both the repainted area and the stamps take their radius from here, so that the two stay in
// agreement. Zero means that the picture itself is drawn, not its outline.
float glowRadiusOf(const Sprite& sprite) {
    switch (sprite.mode) {
        case Sprite::Mode::glow:
            return glowRadius;
        case Sprite::Mode::wideGlow:
            return wideGlowRadius;
        default:
            return 0;
    }
}

// Pixman wants 16-bit channels already multiplied by alpha: white at alpha 0.45 gives 0.45 *
// 65535, cut to 29490, in all four. Arguments must lie between 0 and 1, or the product no longer
// fits.
PixmanImage flatColour(float red, float green, float blue, float alpha) {
    const auto channel = [&](float value) { return static_cast<std::uint16_t>(value * alpha * 0xFFFF); };
    const pixman_color_t colour{channel(red), channel(green), channel(blue), channel(1)};
    return PixmanImage(pixman_image_create_solid_fill(&colour));
}

// One offset serves source, mask and canvas, so a picture's transform is asked about canvas
// coordinates. The casts cut off fractions, which is why onCanvas rounds its areas outwards first.
void composite(pixman_op_t op, pixman_image_t* source, pixman_image_t* mask, pixman_image_t* canvas, const Rect& area) {
    const auto x = static_cast<int>(area.x);
    const auto y = static_cast<int>(area.y);
    pixman_image_composite32(op, source, mask, canvas, x, y, x, y, x, y, static_cast<int>(area.width),
                             static_cast<int>(area.height));
}

/// Makes `image` show where `toCanvas` puts its pixels. False when it has no area there.
bool place(pixman_image_t* image, Matrix toCanvas) {
    // A picture that fits the canvas's pixels to within one is copied as it is: that is sharpest, and fastest.
    const auto width = static_cast<float>(pixman_image_get_width(image));
    const auto height = static_cast<float>(pixman_image_get_height(image));
    // What counts is the stretch over a whole side: 200 pixels at a scale of 1.003 end up 0.6 off
    // and pass, while at 1.004 they are 0.8 off and do not.
    const bool fits = toCanvas.b == 0 && toCanvas.c == 0 && std::abs(toCanvas.a - 1) * width < 0.75F &&
                      std::abs(toCanvas.d - 1) * height < 0.75F;
    if (fits) {
        const Point centre = toCanvas(Point{width / 2, height / 2});
        toCanvas = Matrix::translation({std::round(centre.x - width / 2), std::round(centre.y - height / 2)});
    }

    // Pixman's transform leads from a canvas pixel back into the picture, hence the inverse. A
    // sprite squashed to nothing has none and is skipped.
    const auto m = toCanvas.inverse();
    if (!m) return false;
    const pixman_f_transform exact{{{m->a, m->c, m->e}, {m->b, m->d, m->f}, {0, 0, 1}}};
    pixman_transform_t fixed;
    if (!pixman_transform_from_pixman_f_transform(&fixed, &exact)) return false;
    pixman_image_set_transform(image, &fixed);
    pixman_image_set_filter(image, fits ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return true;
}

/// Nothing beneath such a sprite can be seen within `area`, which is in stage units.
bool hides(const Sprite& sprite, const Rect& area) {
    const Rect covered = sprite.toStage(sprite.picture->extent).intersected(sprite.window).grown(0.01F);
    return sprite.picture->opaque && sprite.opacity == 1 && sprite.mode == Sprite::Mode::normal &&
           sprite.toStage.b == 0 && sprite.toStage.c == 0 && covered.x <= area.x && covered.y <= area.y &&
           covered.right() >= area.right() && covered.bottom() >= area.bottom();
}

}  // namespace

// The canvas has no pixels of its own but writes into pixels_, so that vector must be built first
// and never resized. The cache needs toCanvas_ in the same way, so the order of the members
// matters.
Painter::Painter(int width, int height)
    : width_(width),
      height_(height),
      toCanvas_(
          Matrix::scaling(static_cast<float>(width) / stageRect.width, static_cast<float>(height) / stageRect.height)),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
      canvas_(pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, pixels_.data(), width * 4)),
      cache_({toCanvas_.a, toCanvas_.d}) {}

Rect Painter::onCanvas(const Sprite& sprite) const {
    const Rect drawn = sprite.toStage(sprite.picture->extent).grown(glowRadiusOf(sprite));
    const Rect whole{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    return toCanvas_(drawn.intersected(sprite.window)).roundedOut().intersected(whole);
}

// With A, B, C shown and A, C, D next, A matches at once, C is found beyond B, so B's area counts
// as gone, and D is not found, so its area counts as new. A sprite that only changed its depth
// counts too, since the search never goes back.
Rect Painter::changedSince(const DrawList& next) const {
    if (!shown_) return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    // Walks both lists in step; whatever is not found further on in the old one has come or moved.
    Rect changed;
    auto old = shown_->begin();
    for (const Sprite& sprite : next) {
        const auto same = std::find(old, shown_->end(), sprite);
        if (same == shown_->end()) {
            changed = changed.united(onCanvas(sprite));
            continue;
        }
        for (; old != same; ++old) changed = changed.united(onCanvas(*old));
        ++old;
    }
    for (; old != shown_->end(); ++old) changed = changed.united(onCanvas(*old));
    return changed;
}

Rect Painter::paint(const Clip& root) {
    DrawList next = drawList(root);
    const Rect changed = changedSince(next);
    shown_ = std::move(next);
    // Replacing the list may have let go of the last hold on an old package, so this has to come
    // after it.
    cache_.dropUnloaded();
    if (changed.empty()) return {};

    // The pictures are found first, in one thread: finding one may decode it, and push another out of the cache.
    const Rect onStage = toCanvas_.inverse().value_or(Matrix{})(changed);
    const auto cover = std::find_if(shown_->rbegin(), shown_->rend(), [&](auto& s) { return hides(s, onStage); });
    // The search ran from the top down, and a reverse iterator's base lies one past its sprite,
    // hence the step back. Sprites beneath are neither decoded nor drawn.
    const auto first = cover == shown_->rend() ? shown_->begin() : cover.base() - 1;
    std::vector<std::pair<std::shared_ptr<const Package>, const Picture*>> wanted;
    for (auto sprite = first; sprite != shown_->end(); ++sprite) {
        if (!onCanvas(*sprite).intersected(changed).empty()) wanted.emplace_back(sprite->package, sprite->picture);
    }
    cache_.prefetch(wanted);
    std::vector<Layer> layers;
    for (auto sprite = first; sprite != shown_->end(); ++sprite) {
        const Rect area = onCanvas(*sprite).intersected(changed);
        pixman_image_t* image = area.empty() ? nullptr : cache_.get(sprite->package, *sprite->picture);
        // The extra reference keeps the pixels alive if a later get pushes this picture out of the
        // cache.
        if (image) layers.push_back({&*sprite, PixmanImage(pixman_image_ref(image)), area});
    }

    // Each pixel sees the same layers in the same order, whichever band it lies in.
    inBands(changed, [&](const Rect& band) {
        composite(PIXMAN_OP_SRC, flatColour(0.02F, 0.016F, 0.06F, 1).get(), nullptr, canvas_.get(), band);
        for (const Layer& layer : layers) draw(layer, band);
    });
    return changed;
}

void Painter::draw(const Layer& layer, const Rect& within) const {
    const Sprite& sprite = *layer.sprite;
    const Rect area = layer.area.intersected(within);
    if (area.empty()) return;
    // A header of its own over the shared pixels, since placing it sets its transform and filter.
    pixman_image_t* const shared = layer.image.get();
    const PixmanImage own(pixman_image_create_bits(pixman_image_get_format(shared), pixman_image_get_width(shared),
                                                   pixman_image_get_height(shared), pixman_image_get_data(shared),
                                                   pixman_image_get_stride(shared)));
    pixman_image_t* const image = own.get();

    const Rect& extent = sprite.picture->extent;
    // Read from right to left: picture pixels to the extent's units, to its corner, to the stage,
    // to the canvas. The decoded size is what counts, as the cache may have shrunk the picture:
    // 100 pixels across an extent of 50 scale by 0.5.
    const Matrix toCanvas = toCanvas_ * sprite.toStage * Matrix::translation({extent.x, extent.y}) *
                            Matrix::scaling(extent.width / static_cast<float>(pixman_image_get_width(image)),
                                            extent.height / static_cast<float>(pixman_image_get_height(image)));
    // A backdrop must not fade out at its edges.
    const bool backdrop = hides(sprite, stageRect);
    pixman_image_set_repeat(image, backdrop ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);

    if (const float radius = glowRadiusOf(sprite); radius > 0) {
        // The picture's outline in a faint colour, stamped all round it: brightest where the stamps overlap.
        constexpr int stamps = 16;
        const bool yellow = sprite.mode == Sprite::Mode::wideGlow;
        const PixmanImage colour = flatColour(1, 1, yellow ? 0 : 1, 0.45F * sprite.opacity);
        for (int i = 0; i < stamps; ++i) {
            // Sixteen steps of 22.5 degrees, in turn at the full and at half the radius, fill the
            // ring as well as its rim. The picture serves as the mask that shapes the colour.
            const Point offset =
                Matrix::rotation(360.F * static_cast<float>(i) / stamps)(Point{i % 2 == 0 ? radius : radius / 2, 0});
            if (place(image, Matrix::translation(toCanvas_(offset)) * toCanvas)) {
                composite(PIXMAN_OP_OVER, colour.get(), image, canvas_.get(), area);
            }
        }
    } else if (place(image, toCanvas)) {
        const PixmanImage fade = sprite.opacity < 1 ? flatColour(1, 1, 1, sprite.opacity) : nullptr;
        const pixman_op_t op = sprite.mode == Sprite::Mode::light ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
        composite(op, image, fade.get(), canvas_.get(), area);
    }
}

bool Painter::prepareAhead() {
    if (!shown_) return false;
    const Package* tried = nullptr;
    for (const Sprite& sprite : *shown_) {
        // Neighbouring sprites of one package ask the cache just once between them. At most one
        // picture is decoded in a call, which keeps each idle moment short.
        if (std::exchange(tried, sprite.package.get()) != sprite.package.get() && cache_.prepareOne(sprite.package)) {
            return true;
        }
    }
    return false;
}

}  // namespace latchwick
