// Nodes that show a picture. All are placed by their centre.
#pragma once

#include "engine/node.h"
#include "engine/pictures.h"

namespace engine {

class Sprite : public Node {
public:
    /// Empty, and of no size until it is given a picture.
    Sprite();
    /// A loaded frame, or else a picture file.
    explicit Sprite(std::string_view name);
    explicit Sprite(PictureRef picture);

    const PictureRef& picture() const { return picture_; }
    /// Takes the picture's size too.
    void setPicture(PictureRef picture);
    void setPicture(std::string_view name);
    /// Shows only that part of the present picture, counted from its top left corner, and takes the part's size.
    void crop(Rect part);
    /// Shows that rectangle of the present picture's whole sheet, counted from the sheet's top left corner.
    void setSheetRect(Rect pixels);

    /// Mirrors the picture within its own box; children are not affected.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    PictureRef picture_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// A picture stretched to any size, whose corners keep theirs.
class NinePatch : public Sprite {
public:
    NinePatch(std::string_view name, Size size, float inset = 10);

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    float inset_;
};

/// Shows a share of its picture: a clockwise sweep from twelve o'clock, or a bar.
class ProgressTimer : public Sprite {
public:
    enum class Shape { Radial, FromLeft, FromRight, FromTop };

    /// Starts at 0 %.
    ProgressTimer(std::string_view name, Shape shape);

    float percent() const { return percent_; }
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    Shape shape_;
    float percent_ = 0;
};

/// Holds many sprites of one picture file at one depth, and keeps that file loaded. The canvas joins neighbouring
/// sprites into one draw call anyway, so its children may be any nodes.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(std::string_view file);

    const PictureRef& picture() const { return picture_; }

private:
    PictureRef picture_;
};

}  // namespace engine
