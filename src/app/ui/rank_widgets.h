// The pieces that every ranking is made of. They need the sheets "flags" and "ui_play_2".
#pragma once

#include <string_view>

#include "app/game.h"

namespace game {

constexpr float kRankRowHeight = 90;
constexpr Size kAvatarSize{85, 85};

/// The middle of a row in a list of `rowCount`, which may keep empty rows at its end for an own card to cover.
[[nodiscard]] constexpr float rankRowY(int row, int rowCount, int emptyRows = 0) {
    return kRankRowHeight * (static_cast<float>(rowCount + emptyRows - row) - 0.5f);
}

/// The badge of a language code, or the one for all others.
[[nodiscard]] Ref<Sprite> nationFlag(std::string_view nation);
/// A medal for the ranks 1 to 3, else the number.
[[nodiscard]] Ref<Node> rankMark(int rank);
/// At most that wide, and to be placed by its left end. Rather than shrink past reading, at the scale that it is
/// shown at, a long name is cut and ends in "…".
[[nodiscard]] Ref<Label> rankName(std::string_view name, float maxWidth, float shownScale = 1);

[[nodiscard]] bool isGameAccount(std::string_view userId);
[[nodiscard]] bool isGuest(std::string_view userId);

/// At the avatars' size. Without a face the sprite stays as it is.
void showAsAvatar(Sprite& sprite, PictureRef face);
/// Downloads the social network's picture of that player into `sprite`, at the avatars' size.
void requestProfilePicture(Sprite& sprite, std::string_view userId);
/// The game's icon for its own account, the guest's face for a guest, and for anyone else their picture once it is
/// there.
[[nodiscard]] Ref<Sprite> rankAvatar(std::string_view userId);
[[nodiscard]] Ref<Sprite> ownAvatar();
/// On an empty tile, which holds its place until the picture has come.
[[nodiscard]] Ref<Node> framedAvatar(const Ref<Sprite>& avatar);

/// Where the player stands: a bar from first to last place, and over it a hopping marker with a card.
class StandingGauge : public Node {
public:
    /// The bar starts at (315, 70). `cardSlide` is how far the card shifts against the marker from end to end.
    StandingGauge(int rank, int total, float barWidth, float cardSlide);

    /// Spans (-56, 35) to (264, 175), and shows the rank. The owner adds who it is and the score.
    Node* card = nullptr;
    /// What the card holds is shown this much smaller.
    static constexpr float kCardScale = 0.7f;

private:
    static constexpr float kMarkerY = 75;
    static constexpr float kCardY = -22;
    static constexpr float kCardTop = 175;
    static constexpr float kHop = 5;

public:
    /// The highest that the card comes as it hops, over the gauge's origin: what lies above it stays uncovered.
    static constexpr float kTop = kMarkerY + kCardScale * (kCardY + kCardTop) + kHop;
};

/// An arrow that points down and hops that high for ever.
[[nodiscard]] Ref<Sprite> hoppingPointer(float height);

}  // namespace game
