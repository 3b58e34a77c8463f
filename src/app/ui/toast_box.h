// The game's one modal message box: a dimmed screen, a message, and one or two buttons.
#pragma once

#include <string_view>

#include "app/ui/touch_blocker.h"

namespace game {

class ToastBox;

class ToastBoxDelegate {
public:
    /// `index` is 0 for the first caption (the right button, or the only one) and 1 for the second (the left one).
    /// The box's tag tells which question it was. The box is removed afterwards.
    virtual void clickedButtonAtIndex(ToastBox& box, int index) = 0;

protected:
    ~ToastBoxDelegate() = default;
};

/// Locks the input until it is answered.
class ToastBox : public TouchBlocker {
public:
    /// An empty `caption1` gives a single button.
    ToastBox(std::string_view message, std::string_view caption0, std::string_view caption1 = {});

    /// May be null. It must outlive the box, as the screen that shows it does.
    ToastBoxDelegate* delegate = nullptr;

private:
    void menuButtonCallback(int index);
};

/// Opens a box over everything else in `parent`.
ToastBox* showToast(Node& parent, std::string_view message, std::string_view caption0, std::string_view caption1 = {},
                    ToastBoxDelegate* delegate = nullptr, int tag = kNoTag);

}  // namespace game
