// The few ways of putting paint on an image that maps need.
#pragma once

#include <functional>

#include "bake/art/cairo_view.h"
#include "bake/maps/map.h"

namespace bake::maps {

/// All that any of its polygons covers.
using Region = std::vector<Polygon>;

class Canvas {
public:
    /// The image must outlive the canvas.
    explicit Canvas(Image& image);

    void fill(const Region& region, Paint paint);
    /// Draws the polygons' borders.
    void trace(const Region& region, Paint paint, double width);
    void ellipse(Vec centre, Vec radii, Paint paint);
    /// An ellipse that fades towards its rim.
    void haze(Vec centre, Vec radii, Paint paint);
    /// Tints the image towards its corners.
    void vignette(Paint paint);
    /// Draws an image so that it fills `bounds`, which are relative to the prop's foot, size and angle.
    void stamp(const Image& image, Plot bounds, const Prop& prop);
    /// Keeps what `paint` paints to where all of the regions overlap.
    void within(const std::vector<Region>& regions, const std::function<void()>& paint);

private:
    void addPath(const Region& region);
    void setPaint(Paint paint);
    void fillGradient(Vec centre, Vec radii, Paint paint, double clearAt, double fullAt);

    Vec size;
    Pen context;
    cairo_t* cairo;
};

}  // namespace bake::maps
