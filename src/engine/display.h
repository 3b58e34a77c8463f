// The window that the game is drawn in, or its stand-in off screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

struct SDL_Window;

namespace engine {

class Canvas;

struct DisplayConfig {
    std::string title;
    std::string iconPath;
    Size size = kScreen;
    bool offscreen = false;
};

/// What was drawn, row by row from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// From the bottom left, like everything else.
    Color at(int x, int y) const { return pixels[(height - 1 - y) * width + x]; }
    [[nodiscard]] bool savePng(const std::string& path) const;
};

class Display {
public:
    /// Null, with the reason in `error`, when there is no display to be had.
    static std::unique_ptr<Display> open(const DisplayConfig& config, std::string& error);
    explicit Display(SDL_Window* window);
    ~Display();

    /// Shows what was drawn.
    void present();
    /// Reads back what was drawn; call it before `present`.
    Screenshot screenshot();
    /// Waits until every pixel is finished.
    void finish();

    /// From a share of the window's width and height, counted from its top left, to the design screen.
    Point toDesign(Point share) const;

    SDL_Window* window() const { return window_; }
    Canvas& canvas() { return *canvas_; }

private:
    SDL_Window* window_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace engine
