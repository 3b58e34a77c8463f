#include "engine/sprite.h"

#include <algorithm>

#include "engine/canvas.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5, 0.5});
}

Sprite::Sprite(std::string_view name) : Sprite(engine::picture(name)) {}

Sprite::Sprite(PictureRef picture) : Sprite() {
    setPicture(std::move(picture));
}

void Sprite::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    setSize(picture_ ? picture_->size : Size{});
}

void Sprite::setPicture(std::string_view name) {
    setPicture(engine::picture(name));
}

void Sprite::crop(Rect part) {
    if (picture_) setPicture(std::make_shared<Picture>(picture_->cut(part)));
}

void Sprite::setSheetRect(Rect pixels) {
    if (!picture_) return;
    const Size whole = picture_->texture->size();
    const Picture sheet{picture_->name, picture_->texture, {{}, whole}, {}, whole};
    setPicture(std::make_shared<Picture>(sheet.cut(pixels)));
}

void Sprite::draw(Canvas& canvas, const Transform& toScreen) {
    if (!picture_) return;
    const Rect area{flippedX_ ? width() : 0, flippedY_ ? height() : 0, flippedX_ ? -width() : width(),
                    flippedY_ ? -height() : height()};
    canvas.draw(*picture_, area, toScreen, paintOf(*this));
}

NinePatch::NinePatch(std::string_view name, Size size, float inset) : Sprite(name), inset_(inset) {
    setSize(size);
}

void NinePatch::draw(Canvas& canvas, const Transform& toScreen) {
    if (!picture()) return;
    const auto lines = [this](float length) {
        const float inset = std::min(inset_, length / 2);
        return std::array{0.0f, inset, length - inset, length};
    };
    const auto sourceX = lines(picture()->size.width), sourceY = lines(picture()->size.height);
    const auto x = lines(width()), y = lines(height());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                            sourceY[row + 1] - sourceY[row]};
            const Rect area{x[column], height() - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]};
            canvas.draw(picture()->cut(part), area, toScreen, paintOf(*this));
        }
    }
}

namespace {

/// The part of a box that a hand sweeps on its way clockwise from twelve, as a fan about the centre.
std::vector<Point> sweep(Rect box, float share) {
    const auto rim = [&](float turn) {
        const Point hand{std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)};
        const Point onSquare = hand / std::max(std::abs(hand.x), std::abs(hand.y));
        return box.center() + Point{onSquare.x * box.width / 2, onSquare.y * box.height / 2};
    };
    std::vector<Point> fan{box.center(), rim(0)};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < share) fan.push_back(rim(corner));
    }
    fan.push_back(rim(share));
    return fan;
}

}  // namespace

ProgressTimer::ProgressTimer(std::string_view name, Shape shape) : Sprite(name), shape_(shape) {}

void ProgressTimer::setPercent(float percent) {
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressTimer::draw(Canvas& canvas, const Transform& toScreen) {
    if (!picture() || percent_ <= 0) return;
    const Picture& whole = *picture();
    const float share = percent_ / 100;
    if (shape_ == Shape::Radial) {
        const Rect inked{{whole.trim.x, whole.size.height - whole.trim.y - whole.source.height}, whole.source.size()};
        return canvas.drawFan(whole, sweep(inked, share), toScreen, paintOf(*this));
    }

    Rect shown{{}, whole.size};
    (shape_ == Shape::FromLeft || shape_ == Shape::FromRight ? shown.width : shown.height) *= share;
    if (shape_ == Shape::FromRight) shown.x = whole.size.width - shown.width;
    if (shape_ == Shape::FromTop) shown.y = whole.size.height - shown.height;
    canvas.draw(whole.cut({{shown.x, whole.size.height - shown.top()}, shown.size()}), shown, toScreen, paintOf(*this));
}

SpriteBatch::SpriteBatch(std::string_view file) : picture_(textures().load(file)) {}

}  // namespace engine
