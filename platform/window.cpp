#include "platform/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/bands.hpp"
#include "platform/handle.hpp"
#include "platform/input.hpp"
#include "platform/painter.hpp"
#include "platform/picture_cache.hpp"

namespace latchwick {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The art is baked no finer than this.
constexpr SDL_Point largestCanvas{1600, 960};
constexpr SDL_Point smallestWindow{400, 240};
/// A tween is redrawn this often at most; waiting for the display's refresh makes up the rest.
constexpr Duration tweenStep = 4ms;
/// After a longer stall than this, animations carry on where they were instead of jumping to their end.
constexpr Duration longestLag = 250ms;

template <class T>
T* checked(T* handle) {
    if (handle == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return handle;
}

struct Video {
    Video() {
#if defined(__linux__) && !defined(__ANDROID__)
        // Left to itself SDL falls back on a display that nobody sees, and Wayland complains where it is not set up.
        const bool wayland = std::getenv("XDG_RUNTIME_DIR") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
#endif
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

/// The stage's own size, or half as large again where the desktop has room for that.
SDL_Point firstSize() {
    constexpr SDL_Point large{1200, 720};
    constexpr int margin = 80;
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    if (desktop.w >= large.x + margin && desktop.h >= large.y + margin) return large;
    return {static_cast<int>(stageRect.width), static_cast<int>(stageRect.height)};
}

/// Sleeps until there is an event, or for as long as neither the stage nor the idle threshold needs attention.
void awaitEvent(std::optional<Duration> stageDue, std::optional<Duration> idleDue) {
    if (stageDue == Duration::zero()) stageDue = tweenStep;
    if (!stageDue && !idleDue) {
        SDL_WaitEvent(nullptr);
        return;
    }
    const Duration due = std::min(stageDue.value_or(Duration::max()), idleDue.value_or(Duration::max()));
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(due).count()));
}

}  // namespace

/// SDL's side of the window: it shows the painter's canvas.
class Window::Display {
public:
    Display(const std::string& title, std::optional<std::pair<int, int>> wanted) {
        const SDL_Point size = wanted ? SDL_Point{wanted->first, wanted->second} : firstSize();
        window_.reset(checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                               size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)));
        SDL_SetWindowMinimumSize(window_.get(), smallestWindow.x, smallestWindow.y);
        renderer_.reset(checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)));
        SDL_RendererInfo info{};
        keepsFrame_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        SDL_StopTextInput();  // nothing is ever typed
    }

    SDL_Point size() const {
        SDL_Point size{};
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        return size;
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_RENDER_DEVICE_RESET) painter_.reset();
        if (event.type != SDL_WINDOWEVENT) return;
        stale_ |= event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    }

    void show(const Clip& root) {
        if (stale_ || !painter_) fitCanvas();
        const Rect changed = painter_->paint(root);
        if (changed.empty() && !stale_) return;
        if (keepsFrame_) {
            // Only what changed is stretched onto the window, with a margin so that its edges blend as a whole
            // frame's would; the rest of the window still shows the last frame.
            const Rect window{0, 0, static_cast<float>(screenSize_.x), static_cast<float>(screenSize_.y)};
            const Rect area = stale_ ? window : toScreen_(changed.grown(2)).roundedOut().intersected(window);
            if (screen_) stretch(area);
            upload(area);
            const SDL_Rect rect = sdlRect(area);
            SDL_RenderCopy(renderer_.get(), texture_.get(), &rect, &rect);
        } else {
            if (!changed.empty()) upload(changed);
            SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        }
        stale_ = false;
        SDL_RenderPresent(renderer_.get());
    }

    Painter& painter() { return painter_.value(); }

    void showHandCursor(bool hand) {
        SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
        if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
    }

private:
    static SDL_Rect sdlRect(const Rect& area) {
        return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                static_cast<int>(area.height)};
    }

    /// The canvas is the window's size, up to the art's own. A renderer that draws into the window itself is given
    /// the canvas stretched to the window, since its own stretching is slow and uses one core.
    void fitCanvas() {
        SDL_GetRendererOutputSize(renderer_.get(), &screenSize_.x, &screenSize_.y);
        const SDL_Point size{std::clamp(screenSize_.x, 1, largestCanvas.x),
                             std::clamp(screenSize_.y, 1, largestCanvas.y)};
        if (painter_ && painter_->width() == size.x && painter_->height() == size.y &&
            textureSize_.x == screenSize_.x && textureSize_.y == screenSize_.y)
            return;
        painter_.emplace(size.x, size.y);
        toScreen_ = Matrix::scaling(static_cast<float>(screenSize_.x) / static_cast<float>(size.x),
                                    static_cast<float>(screenSize_.y) / static_cast<float>(size.y));
        const bool stretched = keepsFrame_ && (size.x != screenSize_.x || size.y != screenSize_.y);
        textureSize_ = stretched ? screenSize_ : size;
        screenPixels_.assign(stretched ? static_cast<std::size_t>(screenSize_.x) * screenSize_.y : 0, 0);
        screen_.reset(stretched ? pixman_image_create_bits(PIXMAN_x8r8g8b8, screenSize_.x, screenSize_.y,
                                                           screenPixels_.data(), screenSize_.x * 4)
                                : nullptr);
        texture_.reset(checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                 textureSize_.x, textureSize_.y)));
    }

    /// This part of the window, from the canvas, smoothly.
    void stretch(const Rect& area) {
        const Matrix toCanvas = toScreen_.inverse().value_or(Matrix{});
        const pixman_f_transform exact{{{toCanvas.a, 0, 0}, {0, toCanvas.d, 0}, {0, 0, 1}}};
        pixman_transform_t fixed;
        pixman_transform_from_pixman_f_transform(&fixed, &exact);
        auto* const pixels = const_cast<std::uint32_t*>(painter_->pixels().data());
        inBands(area, [&](const Rect& band) {
            // A header each, since compositing may note things in the source's.
            const PixmanImage canvas(pixman_image_create_bits(PIXMAN_x8r8g8b8, painter_->width(), painter_->height(),
                                                              pixels, painter_->width() * 4));
            pixman_image_set_transform(canvas.get(), &fixed);
            pixman_image_set_filter(canvas.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
            pixman_image_set_repeat(canvas.get(), PIXMAN_REPEAT_PAD);
            const SDL_Rect rect = sdlRect(band);
            pixman_image_composite32(PIXMAN_OP_SRC, canvas.get(), nullptr, screen_.get(), rect.x, rect.y, 0, 0, rect.x,
                                     rect.y, rect.w, rect.h);
        });
    }

    /// Puts this part of the canvas, or of its stretched copy, in the texture.
    void upload(const Rect& area) {
        const SDL_Rect rect = sdlRect(area);
        const bool stretched = screen_ != nullptr;
        const std::uint32_t* pixels = stretched ? screenPixels_.data() : painter_->pixels().data();
        const int width = stretched ? screenSize_.x : painter_->width();
        SDL_UpdateTexture(texture_.get(), &rect, &pixels[static_cast<std::size_t>(rect.y) * width + rect.x],
                          width * static_cast<int>(sizeof *pixels));
    }

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Handle<SDL_Texture, SDL_DestroyTexture> texture_;
    Handle<SDL_Cursor, SDL_FreeCursor> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    std::optional<Painter> painter_;
    SDL_Point screenSize_{};  ///< the window's, in its pixels
    SDL_Point textureSize_{};
    Matrix toScreen_;  ///< from the canvas
    std::vector<std::uint32_t> screenPixels_;
    PixmanImage screen_;       ///< the canvas stretched to the window, where the renderer's own stretching is slow
    bool stale_ = true;        ///< the window no longer shows the texture
    bool keepsFrame_ = false;  ///< the renderer draws into the window itself, so what is not redrawn stays
};

Window::Window(const std::string& title, std::optional<std::pair<int, int>> size)
    : display_(std::make_unique<Display>(title, size)) {}

Window::~Window() = default;

void Window::show(const Stage& stage) {
    display_->show(stage.root());
}

Painter& Window::painter() {
    return display_->painter();
}

void Window::run(Stage& stage, const DeviceEvents& events) {
    Input input(stage, events);
    const SDL_Point size = display_->size();
    input.setWindowSize(size.x, size.y);

    auto last = Clock::now();
    const auto sinceLast = [&last] { return std::chrono::duration_cast<Duration>(Clock::now() - last); };
    while (open_) {
        show(stage);
        display_->showHandCursor(input.wantsHandCursor());

        const std::optional<Duration> due = stage.timeToNextChange();
        if (due) {
            // Drawing has used up some of the wait.
            awaitEvent(*due == Duration::zero() ? *due : std::max(*due - sinceLast(), Duration{1}), input.timeToIdle());
        } else if (input.pressing() || !painter().prepareAhead()) {
            awaitEvent(std::nullopt, input.timeToIdle());
        }

        const Duration elapsed = sinceLast();
        last += elapsed;
        stage.advance(std::min(elapsed, due.value_or(Duration::zero()) + longestLag));
        input.advance(elapsed);

        for (SDL_Event event; open_ && SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) close();
            display_->handle(event);
            input.handle(event);
            stage.advance(Duration::zero());  // timers without delay run before anything is drawn
        }
    }
}

}  // namespace latchwick
