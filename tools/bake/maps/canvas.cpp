/*
 * Paints shapes, gradients and images through a single cairo context. The shape methods lay down a
 * path, set a source and then fill or stroke, which also uses the path up, so the next call starts
 * from an empty one. Methods that move, turn or scale the coordinates do so between a save and a
 * restore, so callers keep working in image pixels.
 */
#include "bake/maps/canvas.h"

#include <numbers>

namespace bake::maps {

// `cairo` borrows the pointer that `context` owns, so `context` has to stay declared before it.
Canvas::Canvas(Image& image)
    : size{static_cast<double>(image.width), static_cast<double>(image.height)},
      context(penFor(image)),
      cairo(context.get()) {
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
}

void Canvas::fill(const Region& region, Paint paint) {
    addPath(region);
    setPaint(paint);
    cairo_fill(cairo);
}

void Canvas::trace(const Region& region, Paint paint, double width) {
    addPath(region);
    setPaint(paint);
    cairo_set_line_width(cairo, width);
    cairo_stroke(cairo);
}

void Canvas::ellipse(Vec centre, Vec radii, Paint paint) {
    cairo_save(cairo);
    cairo_translate(cairo, centre.x, centre.y);
    cairo_scale(cairo, radii.x, radii.y);
    cairo_arc(cairo, 0, 0, 1, 0, 2 * std::numbers::pi);
    setPaint(paint);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void Canvas::haze(Vec centre, Vec radii, Paint paint) {
    fillGradient(centre, radii, paint, 1, 0.1);
}

void Canvas::vignette(Paint paint) {
    // The middle stays clear up to 0.36 of the size along each axis. A corner lies at 0.5 / 0.72 *
    // 1.41 = 0.98 of the radii, so it gets nearly the full paint.
    fillGradient(size * 0.5, size * 0.72, paint, 0.5, 1);
}

void Canvas::stamp(const Image& image, Plot bounds, const Prop& prop) {
    cairo_save(cairo);
    // The last transform acts first: the image is fitted to `bounds`, then scaled and turned about
    // the foot, then moved to it.
    cairo_translate(cairo, prop.foot.x, prop.foot.y);
    cairo_rotate(cairo, prop.angle);
    cairo_scale(cairo, prop.size, prop.size);
    cairo_translate(cairo, bounds.corner.x, bounds.corner.y);
    cairo_scale(cairo, bounds.size.x / image.width, bounds.size.y / image.height);
    cairo_set_source_surface(cairo, surfaceOf(image).get(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void Canvas::within(const std::vector<Region>& regions, const std::function<void()>& paint) {
    // Clipping the finished group once is far cheaper than clipping each of a thousand dabs.
    cairo_push_group(cairo);
    paint();
    cairo_pop_group_to_source(cairo);
    // Each clip narrows the one before. They come after the pop, which brings back the state from
    // before the push; with no regions, nothing is cut off.
    for (const Region& region : regions) {
        addPath(region);
        cairo_clip(cairo);
    }
    cairo_paint(cairo);
    cairo_reset_clip(cairo);
}

void Canvas::addPath(const Region& region) {
    for (const Polygon& polygon : region) {
        // Without this, a line would run from the previous polygon to this one.
        cairo_new_sub_path(cairo);
        for (const Vec point : polygon) cairo_line_to(cairo, point.x, point.y);
        cairo_close_path(cairo);
    }
}

void Canvas::setPaint(Paint paint) {
    cairo_set_source_rgba(cairo, paint.red, paint.green, paint.blue, paint.opacity);
}

/// `clearAt` and `fullAt` are shares of the radii.
void Canvas::fillGradient(Vec centre, Vec radii, Paint paint, double clearAt, double fullAt) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(gradient, clearAt, paint.red, paint.green, paint.blue, 0);
    cairo_pattern_add_color_stop_rgba(gradient, fullAt, paint.red, paint.green, paint.blue, paint.opacity);
    cairo_save(cairo);
    cairo_translate(cairo, centre.x, centre.y);
    cairo_scale(cairo, radii.x, radii.y);
    // This has to follow the scaling: cairo ties a pattern to the coordinates in force when it is
    // set, and that stretches the unit circle into the ellipse.
    cairo_set_source(cairo, gradient);
    cairo_rectangle(cairo, -1, -1, 2, 2);
    cairo_fill(cairo);
    cairo_restore(cairo);
    cairo_pattern_destroy(gradient);
}

}  // namespace bake::maps
