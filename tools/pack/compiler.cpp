/*
 * Turns a source of views and one shared set into a package of node trees and baked pictures. For
 * each view, addChildren() joins runs of still drawings into layers and passes clips to
 * compileClip(), which reads the node and then bakes its drawing or goes down into its children. A
 * Context gathers placement, style and focus on the way down, and from it bake() tells at what
 * size and how far out a drawing is needed. Nodes refer to pictures by number; the oven hands over
 * the pictures at the end.
 */
#include "tools/pack/compiler.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/pack/oven.hpp"
#include "tools/pack/timeline.hpp"

namespace latchwick::pack {
namespace {

// Pixels per stage unit. A room has a dozen close-ups, which would otherwise take most of its size and baking time.
constexpr float fullDensity = 2;
constexpr float closeUpDensity = 1.5F;

constexpr Rect aboveStrip{0, 0, 800, 418};
constexpr float movingReach = 400;  // how far off the stage a layer with keys may be drawn

constexpr int pockets = 14;
// The centre of pocket 1; pocket n lies 57 * (n - 1) further right, so the last is at 29.5 + 741 =
// 770.5.
constexpr Point firstPocket{29.5F, 450};
constexpr float pocketPitch = 57;
constexpr float pocketDrawing = 46;
constexpr Rect pocketArea{-28, -28, 56, 56};

enum class Shot {
    flat,     ///< a view's own children
    wide,     ///< the set, whole
    closeUp,  ///< the set through a camera
};

/// What an element takes over from those around it.
struct Context {
    std::string view;
    Shot shot = Shot::flat;
    Matrix camera;
    // From the drawing's units to the set, or to the stage in a flat view, with the clips' largest
    // key scales multiplied in.
    Matrix toSet;
    // Attributes of the groups around, which come apart into nodes; bake() puts these on each
    // layer instead.
    Attributes style;
    // Length of the timeline that keys and presence are read against: that of the nearest named
    // clip around, if there is one.
    int frames = 1;
    float detail = 1;
    bool focused = true;
    bool keyed = false;
    bool named = false;

    bool soft() const { return shot == Shot::closeUp && !focused; }
};

// Between 1 and 2: keys of 0.5 and 1.5 give 1.5, a key of 3 gives 2. compileClip() asks for that
// much more detail, so that a clip stays sharp when its keys enlarge it.
float largestScale(const std::vector<Keyframe>& keys) {
    float scale = 1;
    for (const Keyframe& key : keys) scale = std::max({scale, std::abs(key.pose.scaleX), std::abs(key.pose.scaleY)});
    return std::min(scale, 2.F);
}

Matrix readCamera(const Element& view) {
    const auto n = view.numbers("camera", 3);
    // "300 200 4" brings (300, 200) to the centre (400, 209), four times enlarged.
    const Matrix camera =
        Matrix::translation(aboveStrip.centre()) * Matrix::scaling(n[2], n[2]) * Matrix::translation({-n[0], -n[1]});
    const Rect seen = camera(stageRect).grown(1);
    // With "10 10 2" the left edge of the set would show at 400 - 10 * 2 = 380, which fails. The
    // margin of 1 forgives rounding.
    if (seen.x > 0 || seen.y > 0 || seen.right() < aboveStrip.right() || seen.bottom() < aboveStrip.bottom()) {
        view.fail("the camera of " + view.get("name") + " looks past the edge of the set");
    }
    return camera;
}

class Compiler {
public:
    Compiler(const Source& source, const std::filesystem::path& cache) : source_(source), oven_(cache) {
        // All names are gathered before any view is compiled, since a focus or only list may name
        // a later view.
        for (const Element& view : source.views()) {
            if (!view.has("name") || !viewNames_.insert(view.get("name")).second)
                view.fail("a view needs a name of its own");
        }
    }

    Package run() {
        Package package;
        for (const Element& view : source_.views()) package.views.push_back(compileView(view));
        package.pictures = oven_.finish();
        return package;
    }

private:
    Node compileView(const Element& view) {
        Node node{.name = view.get("name"),
                  .frames = readFrames(view),
                  .hit = view.rect("lw:hit"),
                  .solid = view.has("lw:solid")};
        node.sounds = readSounds(view, node.frames);
        if (view.has("camera")) {
            const bool wide = view.get("camera") == "wide";
            const Context context{.view = node.name,
                                  .shot = wide ? Shot::wide : Shot::closeUp,
                                  .camera = wide ? Matrix{} : readCamera(view),
                                  .focused = false};
            Node set{.transform = context.camera};
            addChildren(source_.set(), context, set);
            // Drops what the camera leaves out, but keeps live clips, which can be looked up by
            // name though nothing of them shows.
            std::erase_if(set.children,
                          [&](const Node& thing) { return !seen(thing, context.camera) && !live(thing); });
            node.children.push_back(std::move(set));
        }
        addChildren(view, {.view = node.name, .frames = node.frames}, node);
        return node;
    }

    // Tries the node at rest and in the pose of its last key, so that a thing that ends in view is
    // kept though it starts outside.
    bool seen(const Node& node, const Matrix& parentToStage) const {
        const Matrix toStage = parentToStage * node.transform;
        const auto showsIn = [&](const Pose& pose) {
            const Matrix posed = toStage * pose.about(node.pivot);
            return (node.picture && posed(oven_.picture(*node.picture).extent).overlaps(aboveStrip)) ||
                   std::ranges::any_of(node.children, [&](const Node& child) { return seen(child, posed); });
        };
        return showsIn({}) || (!node.keys.empty() && showsIn(node.keys.back().pose));
    }

    static bool live(const Node& node) {
        return (!node.name.empty() && !node.inert) || std::ranges::any_of(node.children, live);
    }

    bool lists(const Element& element, std::string_view attribute, const std::string& view) const {
        const auto names = split(element.get(attribute));
        for (const std::string& name : names) {
            if (!viewNames_.contains(name)) element.fail("there is no view \"" + name + '"');
        }
        return std::ranges::count(names, view) > 0;
    }

    /// Each run of still drawings becomes one layer, and each clip a node.
    void addChildren(const Element& parent, const Context& context, Node& node) {
        std::vector<Element> still;
        // Called before each clip and at the end, which keeps the stacking: drawing, clip, drawing
        // gives layer, clip, layer.
        const auto endLayer = [&] {
            if (const auto picture = bake(std::exchange(still, {}), context))
                node.children.push_back({.picture = picture});
        };
        int frame = 0;
        for (const Element& child : parent.children) {
            // Counts children left out by lw:only too, so in a swap the third child belongs to
            // frame 3 in each view.
            ++frame;
            if (!parent.has("lw:swap") && !child.isClip() && !child.holdsClips()) {
                still.push_back(child);
                continue;
            }
            endLayer();
            if (child.has("lw:only") && !lists(child, "lw:only", context.view)) continue;
            Node clip = compileClip(child, context);
            if (parent.has("lw:swap")) clip.presence = {{frame, frame}};
            if (!clip.name.empty() || clip.picture || clip.hit || !clip.children.empty())
                node.children.push_back(std::move(clip));
        }
        endLayer();
    }

    Node compileClip(Element element, Context context) {
        // Comes before `context.frames` changes below: a clip's keys and presence count the frames
        // of the clip around it, not its own.
        Node node = readNode(element, context);
        context.toSet =
            context.toSet * node.transform * Matrix::scaling(largestScale(node.keys), largestScale(node.keys));
        context.keyed = context.keyed || !node.keys.empty();
        context.detail *= element.number("lw:density", 1);
        if (!node.name.empty()) {
            context.frames = node.frames;
            context.named = true;
        }
        // The node carries these two itself; left on the drawing they would count twice.
        element.take("transform");
        element.take("opacity");

        if (element.has("lw:pocket")) {
            fitIntoPocket(std::move(element), context, node);
        } else if (element.has("lw:digits")) {
            bakeDigits(std::move(element), context, node);
        } else if (!element.holdsClips() && !element.has("lw:swap")) {
            node.picture = bake({std::move(element)}, context);
        } else {
            if (element.tag != "g") element.fail("only a group can hold clips, not <" + element.tag + '>');
            for (const auto& [name, value] : element.attributes) {
                // These work on the group as one image, which is no longer there once its children
                // are separate nodes.
                if (name == "filter" || name == "mask" || name == "clip-path")
                    element.fail(name + " cannot act on a group that holds clips");
                if (!isOurs(name) && name != "id" && value != "inherit") context.style[name] = value;
            }
            addChildren(element, context, node);
        }
        return node;
    }

    /// Reads what the element says of itself, and notes in `context` whether it comes into focus.
    Node readNode(const Element& element, Context& context) const {
        // lists() stands first so that a wrong view name is reported even where focus is
        // inherited.
        context.focused = lists(element, "lw:focus", context.view) || context.focused ||
                          (element.has("lw:only") && context.shot == Shot::closeUp);
        Node node{.name = element.get("lw:name"),
                  .transform = element.transform(),
                  .opacity = element.number("opacity", 1),
                  .presence = readPresence(element, context.frames),
                  .keys = readKeys(element, context.frames),
                  .hit = element.rect("lw:hit"),
                  .window = element.rect("lw:window"),
                  .inert = !context.focused,
                  .solid = element.has("lw:solid"),
                  .additive = element.has("lw:blend")};
        if (node.additive && element.get("lw:blend") != "add") element.fail("lw:blend can only be \"add\"");
        if (element.has("lw:pivot")) {
            const auto pivot = element.numbers("lw:pivot", 2);
            node.pivot = {pivot[0], pivot[1]};
        }
        if (node.name.empty()) {
            for (const char* name : {"lw:frames", "lw:sound", "lw:mirror", "lw:digits", "lw:pocket"}) {
                if (element.has(name)) element.fail(std::string(name) + " needs an lw:name beside it");
            }
            return node;
        }
        node.frames = readFrames(element);
        node.sounds = readSounds(element, node.frames);
        // The wide view's copy goes under its mirror name and is live there though out of focus.
        if (element.has("lw:mirror") && context.shot == Shot::wide) {
            node.name = element.get("lw:mirror");
            node.inert = false;
        }
        return node;
    }

    void fitIntoPocket(Element drawing, Context context, Node& node) {
        const float pocket = drawing.number("lw:pocket", 0);
        const Rect box = oven_.measure(source_.standalone(drawing));
        if (pocket < 1 || pocket > pockets || box.empty()) drawing.fail("a slot is a drawing in one of the 14 pockets");
        const float scale = pocketDrawing / std::max(box.width, box.height);
        drawing.attributes["transform"] =
            toText(Matrix::scaling(scale, scale) * Matrix::translation(Point{} - box.centre()));
        // Replaces the transform read before: the pocket alone decides the place, for instance x =
        // 29.5 + 57 * 2 = 143.5 for pocket 3.
        context.toSet = node.transform = Matrix::translation(firstPocket + Point{pocketPitch * (pocket - 1), 0});
        node.picture = bake({std::move(drawing)}, context);
        node.hit = pocketArea;
    }

    void bakeDigits(Element text, const Context& context, Node& node) {
        const std::string anchor =
            text.has("text-anchor") ? text.get("text-anchor") : Element{.attributes = context.style}.get("text-anchor");
        Digits digits{.pitch = text.number("lw:digits", 0),
                      .anchor = anchor == "end"      ? 1
                                : anchor == "middle" ? 0.5F
                                                     : 0};
        node.transform = node.transform * Matrix::translation({text.number("x", 0), text.number("y", 0)});
        text.take("x");
        text.take("y");
        // Each digit is drawn centred on the origin; the wanted anchor was read above and goes
        // into `digits`, and x and y went into the node.
        text.attributes["text-anchor"] = "middle";
        for (char digit = '0'; digit <= '9'; ++digit) {
            text.children = {{.text = {digit}}};
            const auto picture = bake({text}, context);
            if (!picture) text.fail("lw:digits belongs on a <text> that can be seen");
            digits.pictures.push_back(*picture);
        }
        node.digits = std::move(digits);
    }

    std::optional<int> bake(std::vector<Element> drawings, const Context& context) {
        if (drawings.empty()) return std::nullopt;
        const Element layer{.tag = "g", .attributes = context.style, .children = std::move(drawings)};
        const bool enlarged = context.shot == Shot::closeUp && context.focused;
        // Out of focus in a close-up, a drawing is baked at the size of the wide view, without the
        // camera, and then softened.
        const Matrix toStage = enlarged ? context.camera * context.toSet : context.toSet;
        Oven::Order order{.svg = source_.standalone(layer),
                          .density = (enlarged ? closeUpDensity : fullDensity) * context.detail,
                          .magnification = toStage.magnification()};
        try {
            // Outside a set, the game's own code may move any named clip but a backdrop.
            const bool mayBeMoved = context.shot == Shot::flat && context.named &&
                                    toStage(oven_.measure(order.svg)).grown(1).intersected(stageRect) != stageRect;
            // The limit cuts off what cannot come into view. It is given in the drawing's own
            // units, hence the inverse; where there is none, no limit is set. Keys may bring in
            // parts from up to 400 units away, and a drawing that the game may move gets no limit.
            const Rect onShow = enlarged ? aboveStrip.grown(2) : stageRect;
            if (const auto back = toStage.inverse(); back && !mayBeMoved)
                order.limit = (*back)(onShow.grown(context.keyed ? movingReach : 0));
            const auto picture = oven_.bake(order);
            return picture && context.soft() ? oven_.soften(*picture) : picture;
        } catch (const std::runtime_error& error) {
            layer.children.front().fail(error.what());
        }
    }

    const Source& source_;
    Oven oven_;
    std::set<std::string> viewNames_;
};

}  // namespace

Package compile(const Source& source, const std::filesystem::path& cache) {
    return Compiler(source, cache).run();
}

}  // namespace latchwick::pack
