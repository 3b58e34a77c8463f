/*
 * Builds the three cards and the four offers below them, and carries a gamble from the tap to the
 * prize. menuGambleCallback() checks that there is room and money, takes the payment and starts an
 * AuraAnimation. Its script calls back twice: first to show what is left of the currencies, then
 * to roll the prize, which one of the award() overloads gives and shows. The prize is thus not
 * known until the reveal, long after it was paid for.
 */
#include "shop/aura_making_window.h"

#include "app/screen.h"
#include "shop/aura_animation.h"
#include "shop/aura_widgets.h"
#include "shop/shop_hero_layer.h"
#include "shop/shop_item_layer.h"
#include "shop/shop_scene.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

using rules::GambleKind;

struct Card {
    /// For `Player::getTextColor`.
    int textColor;
    /// Of the circles that drift past on it.
    int leastGrade;
    int bestGrade;
};

// A card's index also picks its texts, as in "gamble_0" and "gamble_0s", and its place from the
// left. The circles' endless actions keep references to these entries, so the table has to outlive
// the window.
constexpr Card kCards[] = {
    {.textColor = rules::kElementCount, .leastGrade = rules::GradeD, .bestGrade = rules::GradeC},
    {.textColor = 2, .leastGrade = rules::GradeC, .bestGrade = rules::GradeA},
    {.textColor = 0, .leastGrade = rules::GradeA, .bestGrade = rules::GradeS},
};

struct Offer {
    GambleKind kind;
    const char* textKey;
    const char* icon;
    float iconScale;
    float x;
};

// The first two offers share the left card: 90 and 240 lie evenly about its middle at 165. The two
// for gems have the same caption and icon, so the price is what tells them apart.
constexpr Offer kOffers[] = {
    {GambleKind::Tickets, "gamble_ticket", "ticket.png", 0.65f, 90},
    {GambleKind::Gold, "gamble_gold", "gold.png", 0.65f, 240},
    {GambleKind::FewGems, "gamble_gem", "gem.png", 0.65f, 480},
    {GambleKind::ManyGems, "gamble_gem", "gem.png", 0.6f, 795},
};
constexpr float kOfferY = 140;

constexpr int kAnalyticsGamble = 3;
constexpr int kAnalyticsItemPrize = 1234;

void circleAnimation(Sprite& circle, const Card& card) {
    // The 1 lets bestGrade itself be drawn. Without it, a card whose two grades are neighbours
    // would show only the lesser one.
    const int grade = card.leastGrade + randomBelow(card.bestGrade - card.leastGrade + 1);
    circle.setPicture(formatted("circle_%d.png", grade));
    circle.setColor(shopAuraColor(randomBelow(rules::kAuraTypeCount)));
}

/// Two circles take turns, and each changes while it can't be seen.
void addChangingCircles(Node& parent, const Card& card) {
    constexpr int kBrightest = 200;
    for (const bool startsHidden : {true, false}) {
        auto* circle =
            parent.add(make<Sprite>(), {.at = {152.5f, 190}, .scale = 0.5f, .opacity = startsHidden ? 0 : kBrightest});
        // Both circles need a picture now, since the first change comes only at the end of a
        // vanish: after 3 seconds for the visible one, after 6 for the hidden one.
        circleAnimation(*circle, card);
        const Action appear = fadeTo(3, kBrightest);
        const Action vanish = sequence(fadeTo(3, 0), call([circle, &card] { circleAnimation(*circle, card); }));
        // Both rounds last 6 seconds but start with opposite halves, so one circle brightens while
        // the other fades. The picture changes at the end of the vanishing half, at opacity 0.
        circle->run(forever(startsHidden ? sequence(appear, vanish) : sequence(vanish, appear)));
    }
}

}  // namespace

AuraMakingWindow::AuraMakingWindow(ShopScene& shop, ShopHeroLayer& tab) : shop(shop), tab(tab) {
    auto* menu = add(make<Menu>(), {.z = 1});
    menu->add(helpButton([this] { menuAuraTutorialCallback(); }), {.at = {35, 527.5f}});
    menu->add(imageButton("cancel.png", [this] { menuBackCallback(); }), {.at = {920, 535}});
    ticketLabel = add(textLabel("", 50, {.outline = 4}), {.at = {880, 530}, .anchor = {1, 0.5f}});
    refreshCurrencies();
    for (int card = 0; card < std::ssize(kCards); ++card) addCard(card);
    addOffers(*menu);
}

void AuraMakingWindow::addCard(int index) {
    const std::string key = formatted("gamble_%d", index);
    const Color color = Player::getTextColor(kCards[index].textColor);
    // The middles lie 315 apart, at 165, 480 and 795, which leaves 10 between cards that are 305
    // wide.
    auto* card = add(make<NinePatch>("base_1.png", Size{305, 400}), {.at = {165 + 315 * index, 295}});
    card->add(make<NinePatch>("base_4.png", Size{292, 260}), {.at = {152.5f, 81.5f}, .anchor = {0.5f, 0}});
    addChangingCircles(*card, kCards[index]);
    card->add(textLabel(shop.texts[key], 32, {.color = color, .outline = 3, .maxWidth = 285}), {.at = {152.5f, 368}});
    // One line between the frame's edges and above the circles: a long one is narrowed before it is made smaller.
    const TextStyle detailStyle{.color = color, .outline = 3, .maxWidth = 270, .narrowest = 0.8f};
    card->add(textLabel(shop.texts[key + "s"], 25, detailStyle), {.at = {152.5f, 313}});
}

void AuraMakingWindow::addOffers(Menu& menu) {
    for (const Offer& offer : kOffers) {
        const auto gamble = [this, kind = offer.kind](Button& button) { menuGambleCallback(button, kind); };
        auto* button = menu.add(
            priceButton(shop.texts[offer.textKey], offer.icon, offer.iconScale, rules::gamblePrice(offer.kind), gamble),
            {.at = {offer.x, kOfferY}});
        // Decided once, when the window is built; menuGambleCallback() ends the hopping.
        if (offer.kind == GambleKind::Tickets) hopIfTicketsSuffice(*button, 3);
    }
}

void AuraMakingWindow::refreshCurrencies() {
    ticketLabel->setText(formatted("%s %d%s", shop.texts["ticket"], player().tickets, shop.texts["ticket_s"]));
    // Takes no gold. It is called for the shop's display, because payForGamble() changes the
    // player without going through the shop.
    shop.consumeGold(0);
    shop.refreshGems();
}

void AuraMakingWindow::menuBackCallback() {
    if (player().inputLocked) return;
    playClick();
    tab.closeWindow();
}

void AuraMakingWindow::menuAuraTutorialCallback() {
    if (player().inputLocked) return;
    playClick();
    shop.showTutorial(ShopTutorialPage::AuraDetails, true);
}

void AuraMakingWindow::menuGambleCallback(Button& offer, GambleKind kind) {
    if (!shop.acceptsInput()) return;
    playClick();
    // Room for an aura is required for every kind of gamble, even if the prize turns out to be
    // gold or an item, because the roll comes only after the payment.
    if (!rules::hasEmptyAuraBox(player())) return shop.warningMessage(shop.texts["warning_aura"]);
    if (!rules::canAffordGamble(player(), kind)) return refuse(kind);

    // The ticket offer may be caught in mid-hop, so it is put back at its resting height. It then
    // stays still, even if there are tickets left for another gamble.
    offer.stopAllActions();
    offer.setY(kOfferY);
    // Paid before the animation is made, because its constructor may start the upload that reports
    // the payment.
    rules::payForGamble(player(), kind);
    // Gambles for gems can't be skipped, so their fade runs to its end. The kind is captured by
    // value, as the reveal comes long after this call has returned.
    const AuraAnimation::Script script = {
        .title = shop.texts["gambling"],
        .isSkippable = !rules::isPaidInGems(kind),
        .settled = [this] { refreshCurrencies(); },
        .reveal = [this, kind](AuraAnimation& show) { stopCircleAnimation(show, kind); },
    };
    add(make<AuraAnimation>(script), {.z = AuraAnimation::kZ});
}

void AuraMakingWindow::refuse(GambleKind kind) {
    if (rules::isPaidInGems(kind)) return shop.needGem();
    if (kind == GambleKind::Gold) return shop.needGold();
    // Only tickets are left here, as both gem kinds and gold have returned above.
    shop.warningMessage(shop.texts["warning_ticket"]);
}

void AuraMakingWindow::stopCircleAnimation(AuraAnimation& show, GambleKind kind) {
    playEffectIfEnabled("snd_move_ok.mp3");
    show.showTitle(shop.texts["gamble_result"]);
    // The roll yields one of several prize types, and the type selects the award() overload. Each
    // overload returns an int, as std::visit needs one common result type.
    const int reported =
        std::visit([&](auto prize) { return award(show, prize); }, rules::rollGamble(kind, randomBelow));
    // Saved after award(), so that the prize is part of what is saved.
    player().saveGameData();
    Player::checkAnalystic(0, kAnalyticsGamble, reported);
}

int AuraMakingWindow::award(AuraAnimation& show, rules::AuraId aura) {
    rules::storeAura(player(), aura);
    tab.refreshAuras();
    show.showCircle(aura);
    show.add(auraTitle(shop.texts, aura, 32, 250), {.at = {480, 230}});
    // The last digit is the grade and the digits before it are the type: grade 3 of type 2 gives
    // 23.
    return rules::auraGradeOf(aura) + 10 * rules::auraTypeOf(aura);
}

int AuraMakingWindow::award(AuraAnimation& show, rules::ItemId item) {
    shop.grantItem(item);
    show.showPicture(itemKey(item) + ".png", 185);
    show.add(textLabel(shop.texts[itemKey(item) + "d"], 32, {.color = {0, 216, 255}, .outline = 3, .maxWidth = 250}),
             {.at = {480, 250}});
    // Every item reports this same number, so the analytics don't tell which one it was.
    return kAnalyticsItemPrize;
}

int AuraMakingWindow::award(AuraAnimation& show, rules::GoldPrize gold) {
    // A negative charge adds gold: a prize of 500 consumes -500.
    shop.consumeGold(-gold.amount);
    show.showPicture(formatted("coin_%d.png", gold.coin), 165);
    show.add(make<Sprite>("gold.png"), {.at = {430, 250}});
    scaleToHeight(*show.add(berlinBlackLabel(std::to_string(gold.amount)), {.at = {460, 252}, .anchor = {0, 0.5f}}),
                  40);
    return gold.amount;
}

}  // namespace game
