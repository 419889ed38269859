/*
 * Flattens a clip tree into sprites, back to front. Each visit gets its parent's style by value,
 * folds in the clip's own opacity, matrix and window, and passes the result to the picture, the
 * digits and then the children, so siblings do not affect each other. A glowing clip is walked
 * twice, the glow first, so that it lies behind the whole clip.
 */
#include "stage/draw_list.hpp"

#include <algorithm>

namespace latchwick {

class DrawListBuilder {
public:
    /// `inherited` is how a picture of the clip's parent would show.
    void visit(const Clip& clip, Sprite inherited) {
        if (!clip.visible() || !clip.present()) return;
        const Node& node = clip.node_;
        inherited.opacity *= std::clamp(node.opacity * clip.pose().opacity, 0.F, 1.F);
        inherited.toStage = inherited.toStage * clip.toParent();
        if (node.window) inherited.window = inherited.window.intersected(inherited.toStage(*node.window));
        if (inherited.opacity <= 0 || inherited.window.empty()) return;
        if (node.additive) {
            // Light casts no glow, so additive parts are left out of the glow pass.
            if (inherited.mode == Sprite::Mode::glow || inherited.mode == Sprite::Mode::wideGlow) return;
            inherited.mode = Sprite::Mode::light;
        }

        if (clip.glowing()) {
            Sprite glow = inherited;
            glow.mode = clip.glow() == Glow::yellow ? Sprite::Mode::wideGlow : Sprite::Mode::glow;
            contents(clip, glow);
        }
        contents(clip, inherited);
    }

    DrawList sprites;

private:
    void contents(const Clip& clip, const Sprite& style) {
        if (clip.node_.picture) add(clip, *clip.node_.picture, style);
        if (clip.node_.digits) addNumber(clip, *clip.node_.digits, style);
        for (const auto& child : clip.children()) visit(*child, style);
    }

    void addNumber(const Clip& clip, const Digits& digits, const Sprite& style) {
        // Digit pictures are centred on their own origin, hence the half pitch. With pitch 10,
        // "123" stands at 5, 15, 25 for anchor 0 and at -25, -15, -5 for anchor 1.
        float x = digits.pitch * (0.5F - digits.anchor * static_cast<float>(clip.text().size()));
        for (const char digit : clip.text()) {
            Sprite sprite = style;
            sprite.toStage = style.toStage * Matrix::translation({x, 0});
            // Other characters draw nothing but still take up a pitch.
            if (digit >= '0' && digit <= '9') add(clip, digits.pictures[static_cast<std::size_t>(digit - '0')], sprite);
            x += digits.pitch;
        }
    }

    void add(const Clip& clip, int picture, Sprite sprite) {
        sprite.package = clip.package_;
        sprite.picture = &clip.picture(picture);
        if (sprite.toStage(sprite.picture->extent).overlaps(sprite.window)) sprites.push_back(std::move(sprite));
    }
};

DrawList drawList(const Clip& root) {
    DrawListBuilder builder;
    builder.visit(root, {});
    // A member is not moved implicitly on return; without std::move the list would be copied.
    return std::move(builder.sprites);
}

}  // namespace latchwick
