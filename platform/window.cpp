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
        if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
            // Without a graphics card the canvas goes straight into the window's own pixels, stretched on every core,
            // and only what changed is sent to the screen.
            renderer_.reset();
            const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
            ownPixels_ = surface && surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000U &&
                         surface->format->Gmask == 0xFF00U && surface->format->Bmask == 0xFFU;
            if (!ownPixels_) renderer_.reset(checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)));
        }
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
        SDL_Surface* surface = ownPixels_ ? SDL_GetWindowSurface(window_.get()) : nullptr;
        if (ownPixels_ && !surface) return;
        if (stale_ || !painter_) fitCanvas(surface);
        const Rect changed = painter_->paint(root);
        if (changed.empty() && !stale_) return;
        if (surface) {
            // With a margin, so that the edges of what changed blend as a whole frame's would.
            const Rect window{0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
            const Rect area = stale_ ? window : toScreen_(changed.grown(2)).roundedOut().intersected(window);
            stretch(surface, area);
            const SDL_Rect rect = sdlRect(area);
            SDL_UpdateWindowSurfaceRects(window_.get(), &rect, 1);
        } else {
            if (!changed.empty()) upload(changed);
            SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
            SDL_RenderPresent(renderer_.get());
        }
        stale_ = false;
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

    /// The canvas is the window's size, up to the art's own.
    void fitCanvas(const SDL_Surface* surface) {
        SDL_Point window{};
        if (surface) {
            window = {surface->w, surface->h};
        } else {
            SDL_GetRendererOutputSize(renderer_.get(), &window.x, &window.y);
        }
        const SDL_Point size{std::clamp(window.x, 1, largestCanvas.x), std::clamp(window.y, 1, largestCanvas.y)};
        toScreen_ = Matrix::scaling(static_cast<float>(window.x) / static_cast<float>(size.x),
                                    static_cast<float>(window.y) / static_cast<float>(size.y));
        if (painter_ && painter_->width() == size.x && painter_->height() == size.y) return;
        painter_.emplace(size.x, size.y);
        if (!surface) {
            texture_.reset(checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                                     SDL_TEXTUREACCESS_STREAMING, size.x, size.y)));
        }
    }

    /// This part of the window's own pixels, from the canvas: smoothly where the two differ in size.
    void stretch(SDL_Surface* surface, const Rect& area) {
        const Matrix toCanvas = toScreen_.inverse().value_or(Matrix{});
        const bool same = toCanvas.a == 1 && toCanvas.d == 1;
        const pixman_f_transform exact{{{toCanvas.a, 0, 0}, {0, toCanvas.d, 0}, {0, 0, 1}}};
        pixman_transform_t fixed;
        pixman_transform_from_pixman_f_transform(&fixed, &exact);
        auto* const pixels = const_cast<std::uint32_t*>(painter_->pixels().data());
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        const PixmanImage screen(pixman_image_create_bits(
            PIXMAN_x8r8g8b8, surface->w, surface->h, static_cast<std::uint32_t*>(surface->pixels), surface->pitch));
        inBands(area, [&](const Rect& band) {
            // A header each, since compositing may note things in the source's.
            const PixmanImage canvas(pixman_image_create_bits(PIXMAN_x8r8g8b8, painter_->width(), painter_->height(),
                                                              pixels, painter_->width() * 4));
            pixman_image_set_transform(canvas.get(), &fixed);
            pixman_image_set_filter(canvas.get(), same ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
            pixman_image_set_repeat(canvas.get(), PIXMAN_REPEAT_PAD);
            const SDL_Rect rect = sdlRect(band);
            pixman_image_composite32(PIXMAN_OP_SRC, canvas.get(), nullptr, screen.get(), rect.x, rect.y, 0, 0, rect.x,
                                     rect.y, rect.w, rect.h);
        });
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    }

    void upload(const Rect& changed) {
        const SDL_Rect area = sdlRect(changed);
        const std::uint32_t* first = &painter_->pixels()[static_cast<std::size_t>(area.y) * painter_->width() + area.x];
        SDL_UpdateTexture(texture_.get(), &area, first, painter_->width() * static_cast<int>(sizeof *first));
    }

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Handle<SDL_Texture, SDL_DestroyTexture> texture_;
    Handle<SDL_Cursor, SDL_FreeCursor> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    std::optional<Painter> painter_;
    Matrix toScreen_;         ///< from the canvas to the window's pixels
    bool stale_ = true;       ///< the window no longer shows the canvas
    bool ownPixels_ = false;  ///< the canvas goes into the window's own pixels, and no renderer is used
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
