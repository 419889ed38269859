#include "platform/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/handle.hpp"
#include "platform/input.hpp"
#include "platform/painter.hpp"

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
        if (!changed.empty()) upload(changed);
        if (changed.empty() && !stale_) return;
        if (stale_ || !keepsFrame_) {
            SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        } else {
            redraw(changed);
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
    void fitCanvas() {
        SDL_Point size{};
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
        size = {std::clamp(size.x, 1, largestCanvas.x), std::clamp(size.y, 1, largestCanvas.y)};
        if (painter_ && painter_->width() == size.x && painter_->height() == size.y) return;
        painter_.emplace(size.x, size.y);
        texture_.reset(checked(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y)));
    }

    /// Stretches only what changed onto the window, with a margin so that its edges blend as a whole frame's would.
    void redraw(const Rect& changed) {
        constexpr float margin = 2;
        const Rect canvas{0, 0, static_cast<float>(painter_->width()), static_cast<float>(painter_->height())};
        const Rect from = changed.grown(margin).intersected(canvas).roundedOut();
        SDL_Point window{};
        SDL_GetRendererOutputSize(renderer_.get(), &window.x, &window.y);
        const Matrix toWindow =
            Matrix::scaling(static_cast<float>(window.x) / canvas.width, static_cast<float>(window.y) / canvas.height);
        const Rect to = toWindow(from);
        const SDL_Rect source{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(from.width),
                              static_cast<int>(from.height)};
        const SDL_FRect target{to.x, to.y, to.width, to.height};
        SDL_RenderCopyF(renderer_.get(), texture_.get(), &source, &target);
    }

    void upload(const Rect& changed) {
        const SDL_Rect area{static_cast<int>(changed.x), static_cast<int>(changed.y), static_cast<int>(changed.width),
                            static_cast<int>(changed.height)};
        const std::uint32_t* first = &painter_->pixels()[static_cast<std::size_t>(area.y) * painter_->width() + area.x];
        SDL_UpdateTexture(texture_.get(), &area, first, painter_->width() * static_cast<int>(sizeof *first));
    }

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Handle<SDL_Texture, SDL_DestroyTexture> texture_;
    Handle<SDL_Cursor, SDL_FreeCursor> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    std::optional<Painter> painter_;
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
