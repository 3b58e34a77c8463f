/*
 * Opens an SDL window with a renderer, gives the renderer to a Canvas, and shows or reads back
 * what was drawn. A Display holds the window and one start of SDL's video subsystem, and its
 * destructor gives back canvas, window and subsystem in that order. When opening fails at some
 * step, the caller gets null and SDL's error text. Builds with the address sanitizer also replace
 * two hooks at the end.
 */
#include "engine/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/canvas.h"

namespace engine {
namespace {

static_assert(sizeof(Color) == 3, "screenshots are read straight into colours");

/// Left to itself, SDL falls back on drivers that show nothing.
bool isBlind(std::string_view driver) {
    // A driver named in the environment was chosen on purpose and is accepted, even one that shows
    // nothing.
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

// The hints come before the start, as SDL reads the driver and signal hints while starting. Off
// screen, signals keep their usual effect, so an interrupt ends the program at once. Touches do
// not come a second time as mouse events, and the click that brings the window to the front counts
// as a click.
bool startVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The override priority wins even over a driver set in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (offscreen || !isBlind(SDL_GetCurrentVideoDriver())) return true;
    // The start itself succeeded, so it is undone here, as no Display will exist to do it. The
    // error text is set last, so that shutting down cannot replace it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("there is no desktop to show it on");
    return false;
}

void setIcon(SDL_Window* window, const std::string& path) {
    if (SDL_Surface* icon = IMG_Load(path.c_str())) {
        // SDL makes its own copy of the icon, so the surface can be freed at once.
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

}  // namespace

bool Screenshot::savePng(const std::string& path) const {
    // SDL wants writable memory and the surface merely borrows it, so the copy has to outlive the
    // surface.
    std::vector<Color> copy = pixels;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

std::unique_ptr<Display> Display::open(const DisplayConfig& config, std::string& error) {
    if (!startVideo(config.offscreen)) {
        error = SDL_GetError();
        return nullptr;
    }
    // The Display is made even if the window is null, so that on each failure below its destructor
    // stops the video subsystem again. The error is copied out before that happens.
    auto display = std::make_unique<Display>(SDL_CreateWindow(
        config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(config.size.width),
        static_cast<int>(config.size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Renderer* renderer =
        display->window_
            ? SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    display->canvas_ = std::make_unique<Canvas>(renderer);
    SDL_SetWindowMinimumSize(display->window_, 240, 160);
    if (!config.iconPath.empty()) setIcon(display->window_, config.iconPath);
    return display;
}

Display::Display(SDL_Window* window) : window_(window) {}

Display::~Display() {
    // The canvas owns the renderer, which belongs to the window and has to go before it.
    canvas_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::present() {
    SDL_RenderPresent(canvas_->renderer());
}

Screenshot Display::screenshot() {
    // The size is the one from the last beginFrame. Rows are packed without padding: at a width of
    // 500 each takes 1500 bytes.
    Screenshot shot{static_cast<int>(canvas_->pixelSize().width), static_cast<int>(canvas_->pixelSize().height)};
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
    SDL_RenderReadPixels(canvas_->renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shot.pixels.data(), shot.width * 3);
    return shot;
}

void Display::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    // Reading back a single pixel forces the device to complete the drawing queued before it; the
    // value itself is dropped.
    SDL_RenderReadPixels(canvas_->renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

Point Display::toDesign(Point share) const {
    // Shares spare the caller the difference between window units and device pixels on dense
    // displays. The middle, 0.5 and 0.5, of an output of 1600 by 1200 is pixel 800, 600.
    return canvas_->toDesign({share.x * canvas_->pixelSize().width, share.y * canvas_->pixelSize().height});
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep a little memory for good. Once they are unloaded it would look like a leak, so they never are.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}

// The leak checker misjudges the size of a loaded driver's thread-local storage now and then, and crashes scanning it.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
