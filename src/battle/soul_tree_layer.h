// The soul chart: every recipe of the game in one picture that pans and zooms. It lies over a paused battle, is a tab
// of the shop, where souls are registered, and stands beside the puzzle's board.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/ui/soul_chart_shop.h"
#include "app/ui/texts.h"
#include "rules/soul_chart.h"

namespace game {

class FieldLayer;
class SoulFigure;

enum class SoulTreeUse { Battle, Shop, Puzzle };

/// Its pop-ups go to its parent's parent: the battle's scene, or the shop around its clipping layer.
class SoulTreeLayer : public Layer {
public:
    /// Over a paused battle, as a child of its controls.
    explicit SoulTreeLayer(FieldLayer& field);
    explicit SoulTreeLayer(SoulChartShop& shop);
    /// Beside the puzzle's board, only to be looked at.
    SoulTreeLayer();

    [[nodiscard]] bool isSoulMakable(rules::SoulKind kind) const;

    /// Glides to a kind, as the puzzle shows it, and lets its element's connectors blink.
    void setCamera(rules::SoulKind kind);
    /// Zooms out at once.
    void setResetCamera();

    bool wantsTouch(const Touch& touch) override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

    /// The shop disables it while its own dialogs are open.
    Menu* soulMenu = nullptr;

private:
    /// Ahead of the shop's top bar, which lies under the details.
    static constexpr int kPopupPriority = kMenuPriority - 2;
    static constexpr int kConnectorOpacity = 90;
    /// A soul that is not registered yet.
    static constexpr Color kUnregistered{100, 100, 100};

    struct Entry {
        Button* button = nullptr;
        Node* ingredients = nullptr;
        Sprite* lock = nullptr;
    };

    explicit SoulTreeLayer(SoulTreeUse use);

    // The picture (soul_tree_layer.cpp)
    void addSouls();
    /// Returns the height of the button.
    float addSoul(rules::SoulKind kind, float x, float base);
    void addConnectors(int element, float railsY);
    void showStates();
    void showState(rules::SoulKind kind, const Entry& entry) const;
    void menuBackCallback();
    [[nodiscard]] Node& screen() const { return *parent()->parent(); }
    [[nodiscard]] bool isCovered() const;

    // Panning and zooming (soul_tree_camera.cpp)
    void glideTo(Point position, float zoom);
    /// Where the chart lies when its top row is just in view.
    [[nodiscard]] float lowestY(float zoom) const;
    void lookAt(const Button& button);
    void highlightGroup(int element);
    void panTo(Point position);
    void zoomAbout(Point onScreen, float zoom);
    void tapAt(Point onScreen);
    void updateScrollBar();

    // The details of one kind (soul_tree_details.cpp)
    void menuSelectedCallback(rules::SoulKind kind);
    [[nodiscard]] Ref<TextLabel> nameLabel(rules::SoulKind kind, float fontSize, float maxWidth) const;
    [[nodiscard]] std::string attackText(rules::SoulKind kind) const;
    void addFacts(Node& panel, rules::SoulKind kind) const;
    void addPortrait(Node& panel, rules::SoulKind kind) const;
    void addDetailButtons(Node& panel, rules::SoulKind kind);
    void menuCancelCallback(rules::SoulKind kind);

    // Registering a kind in the shop (soul_tree_registration.cpp)
    void menuUpgradeCallback(rules::SoulKind kind);
    [[nodiscard]] bool checkPrerequisites(rules::SoulKind kind);
    [[nodiscard]] bool payForRegistration(rules::SoulKind kind);
    void freeSoulAnimation(rules::SoulKind kind);
    void endFreeSoulAnimation(SoulFigure& figure);
    void slideInFacts(rules::SoulKind kind);
    void endUpgradeCallback(rules::SoulKind kind);
    void menuUpgradeBackCallback(rules::SoulKind kind);

    SoulTreeUse use;
    FieldLayer* field = nullptr;
    SoulChartShop* shop = nullptr;
    Texts texts;
    rules::SoulChart chart;

    /// All that pans and zooms.
    Layer* chartNode = nullptr;
    float chartHeight = 0;
    std::array<Node*, rules::kElementCount> groupNodes{};
    std::map<rules::SoulKind, Entry> entries;
    NinePatch* scrollBar = nullptr;
    /// The open pop-up, if any.
    Layer* detailLayer = nullptr;

    int highlightedGroup = -1;
    /// Where the first two fingers last were, while they are down.
    std::array<std::optional<Point>, 2> touchStart;
    bool isPinching = false;
    /// A first tap waits for a second.
    bool doubleTapState = false;
};

}  // namespace game
