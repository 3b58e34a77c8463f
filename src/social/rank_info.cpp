// What a ranked player made their score with: the team of a survival run, or the board of a puzzle round.
#include <algorithm>

#include "app/screen.h"
#include "app/ui/rank_widgets.h"
#include "app/ui/soul_figure.h"
#include "app/ui/soul_sheets.h"
#include "app/ui/team_formation.h"
#include "rules/puzzle.h"
#include "rules/score_codes.h"
#include "social/rank_layer.h"

namespace game {
namespace {

constexpr Point kHeroFeet{285, 150};
constexpr int kFrontZ = 640;
constexpr float kFaceScale = 1.2f;
constexpr float kFaceWidth = kAvatarSize.width * kFaceScale;

/// A hero's second animation.
struct HeroGesture {
    const char* framePattern;
    int lastFrame;
    int loops;
};

// Indexed by the hero's kind less `kFirstHero`, so the entries must keep the order of the hero
// kinds.
constexpr HeroGesture kHeroGestures[rules::kHeroKindCount] = {
    {"h0_skill1_%05d.png", 14, 1}, {"h1_skill_1_%05d.png", 14, 1}, {"h2_act2_%05d.png", 11, 2}};

// The sheet is added first, since the two animations are put together from its frames. They are
// stored under the names that belong to `kind`; the idle name is also what `loadTextureData` looks
// for.
void loadHeroSheet(rules::SoulKind kind) {
    const int hero = kind - rules::kFirstHero;
    const HeroGesture& gesture = kHeroGestures[hero];
    const std::string idle = idleAnimationName(kind);
    frames().addSheet(formatted("%s.plist", rules::heroSheetName(hero)));
    animations().add(idle, {frameRange(idle + "_%05d.png", 0, 22, 2), 0.05f});
    animations().add(attackAnimationName(kind),
                     {frameRange(gesture.framePattern, 0, gesture.lastFrame), 1.0f / 24, gesture.loops});
}

/// Picture, name, medals and score, from `corner` at the bottom left to `right`.
void addHeading(Node& sheet, const RankedPlayer& ranked, const PictureRef& face, std::string_view score, Point corner,
                float right) {
    // The plate reaches 14 beyond the content on either side. For the survival popup, from 14 to
    // 556, it is 570 wide and starts at x = 0.
    sheet.add(make<NinePatch>("base_4.png", Size{right - corner.x + 28, 170}),
              {.at = corner - Point{14, 14}, .anchor = {0, 0}});
    auto avatar = make<Sprite>();
    showAsAvatar(*avatar, face);
    sheet.add(framedAvatar(avatar), {.at = corner, .anchor = {0, 0}, .scale = kFaceScale});

    // The name gets what is left between the picture and the medals, less a gap of 30. With
    // `right` at 556 the first medal stands at 391, so the name must end by 361.
    const float nameX = corner.x + kFaceWidth + 5;
    const float firstMedalX = right - 165;
    sheet.add(textLabel(Player::cutId(ranked.name), 35, {.maxWidth = firstMedalX - 30 - nameX}),
              {.at = {nameX, corner.y + 65}, .anchor = {0, 0.5}});
    // Medals are stored by place from zero, so entry 0 gets the mark of rank 1. Each count hangs
    // 40 below its mark.
    for (int place = 0; place < std::ssize(ranked.medals); ++place) {
        const Point at{firstMedalX + 70 * static_cast<float>(place), corner.y + 114};
        sheet.add(rankMark(place + 1), {.at = at});
        shrinkToWidth(*sheet.add(berlinBlackLabel(std::to_string(ranked.medals[place])), {.at = at + Point{3, -40}}),
                      64, 0.5f);
    }
    shrinkToWidth(*sheet.add(berlinBlackLabel(score), {.at = {right, corner.y - 5}, .anchor = {1, 0}}), 215, 0.8f);
}

Ref<Label> levelLabel(rules::RankedHero hero) {
    return berlinBlackLabel(formatted("Lv.%d", hero.shownLevel));
}

/// The shadow is as wide as the figure when its picture is `shadowWidth` wide.
void stand(Node& sheet, const Ref<SoulFigure>& figure, Point at, float scale, float shadowWidth) {
    // The lower a figure stands, the further in front it is drawn: y = 150 gives z = 490, y = 200
    // gives 440.
    sheet.add(figure, {.at = at, .scale = scale, .z = kFrontZ - static_cast<int>(at.y)});
    // A figure 100 wide at scale 0.6 covers 60, so with a `shadowWidth` of 120 its shadow is
    // scaled to 0.5.
    sheet.add(figure->makeShadow(),
              {.at = at - Point{0, figure->height() * scale / 3}, .scale = figure->width() * scale / shadowWidth});
}

}  // namespace

/// Returns the node to lay out on, whose bottom left corner is at `origin` on the screen.
Node* RankLayer::openInfoPopup(Point origin) {
    // The lock set here is released in `menuTmpBackCallback`, so the popup must be closed through
    // that method and not just removed.
    player().inputLocked = true;
    infoPopup = addBlocker(TouchBlocker::kDim, kInfoZ);
    // This button fills the screen and the sheet laid over it holds none of its own, so a touch
    // anywhere closes the popup.
    infoPopup->add(make<Menu>())
        ->add(make<Button>(kScreen, [this](Button&) { menuTmpBackCallback(); }), {.at = kScreenCenter});
    return infoPopup->add(make<Node>(), {.at = origin});
}

void RankLayer::menuTmpBackCallback() {
    player().inputLocked = false;
    std::exchange(infoPopup, nullptr)->removeFromParent();
}

void RankLayer::loadTextureData(rules::SoulKind kind) {
    // The idle animation serves as the sign that a kind is loaded. Only kinds loaded right here
    // are noted in `borrowedSheets`, each once; those that were already present are not counted as
    // borrowed.
    if (animations().contains(idleAnimationName(kind))) return;
    rules::isHero(kind) ? loadHeroSheet(kind) : loadSoulSheet(kind);
    borrowedSheets.push_back(kind);
}

// Loading comes first, so the animations of `kind` are there when its figure is made.
Ref<SoulFigure> RankLayer::makeFigure(rules::SoulKind kind) {
    loadTextureData(kind);
    return make<SoulFigure>(kind);
}

// Survival

void RankLayer::menuInfoCallback(const RankedPlayer& ranked, const PictureRef& face) {
    const rules::RankedHero hero = rules::readHeroLevelCode(ranked.info);
    const rules::RankedTeam team = rules::readTeamCode(ranked.info);
    Node& sheet = *openInfoPopup({195, 82.5});

    addHeading(sheet, ranked, face, scoreText(ranked.score, RankSubjectSurvival), {14, 311}, 556);
    const Node* heroName =
        sheet.add(textLabel(texts[formatted("hero_%d", hero.kind)], 27, {.outline = 3, .maxWidth = 115}),
                  {.at = {kFaceWidth + 19, 326}, .anchor = {0, 0.45}});
    // Placed by the measured width of the hero's name, so it follows directly after a short name
    // as well as a long one.
    sheet.add(levelLabel(hero), {.at = {kFaceWidth + heroName->width() + 26, 311}, .anchor = {0, 0}, .scale = 0.5f});
    // The piece cut from the picture is 720 wide; at 19/24 that makes 570, the same width as the
    // heading's plate.
    sheet.add(make<Sprite>("result_back.png"), {.at = {285, 177.5}, .scale = 19.0f / 24})
        ->setSheetRect({6, 582.5, 720, 298});

    addTeamAuras(sheet, team.auras, kHeroFeet);
    addTeamMember(sheet, rules::kFirstHero + hero.kind, kHeroFeet);
    // The hero stands at `kHeroFeet` itself, so the souls begin with entry 1 of the formation,
    // which must have an entry for each of them.
    for (std::size_t place = 0; place < team.souls.size(); ++place) {
        addTeamMember(sheet, team.souls[place], kHeroFeet + kTeamFormation[1 + place]);
    }
}

void RankLayer::addTeamMember(Node& sheet, rules::SoulKind kind, Point base) {
    const Ref<SoulFigure> figure = makeFigure(kind);
    // `base` is where the feet belong, while the figure is placed higher by 0.275 of its unscaled
    // height: 55 for a figure 200 high.
    stand(sheet, figure, base + Point{0, 0.275f * figure->height()}, rules::isHero(kind) ? 0.7f : 0.6f, 120);
    figure->dress();
    figure->idle({.hopsIfSmall = true});
}

// The puzzle

void RankLayer::menuPuzzleInfoCallback(const RankedPlayer& ranked, const PictureRef& face) {
    constexpr int kColumnHeight = 5;
    Node& sheet = *openInfoPopup({0, 0});
    addHeading(sheet, ranked, face, scoreText(ranked.score, RankSubjectPuzzle), {264, 473}, 696);
    sheet.add(levelLabel(rules::readHeroLevelCode(ranked.info)),
              {.at = {kFaceWidth + 272, 473}, .anchor = {0, 0}, .scale = 0.45f});
    sheet.add(make<NinePatch>("base_4.png", Size{460, 420}), {.at = {480, 247}});
    // A score of zero leaves the plate empty, and the board code is not read at all.
    if (ranked.score == 0) return;

    const rules::RankedBoard played = rules::readPuzzleBoardCode(ranked.info);
    for (int cell = 0; cell < rules::kPuzzleCellCount; ++cell) {
        // Cells are numbered row by row from the top left: cell 0 lies at (315, 405), the next 110
        // to its right, and each new row 100 lower. Empty cells are skipped but keep their place.
        const Point at{315 + 110 * (cell % rules::kPuzzleColumns), 405 - 100 * (cell / rules::kPuzzleColumns)};
        if (played.cells[cell]) addPuzzleSoul(sheet, *played.cells[cell], at, true);
    }
    int onLeft = 0;
    int onRight = 0;
    for (const rules::SoulKind kind : played.topSouls) {
        // Zintar and the special souls gather left of the board, all others right of it, each side
        // with its own count. A column holds five: place 4 is at y = 85, and place 5 starts again
        // at 405 in a column 90 further out.
        const bool goesLeft = kind == rules::kZintarSoul || rules::isSpecialSoul(kind);
        const int place = goesLeft ? onLeft++ : onRight++;
        const int outwards = 90 * (place / kColumnHeight);
        addPuzzleSoul(sheet, kind, {goesLeft ? 205 - outwards : 755 + outwards, 405 - 80 * (place % kColumnHeight)},
                      false);
    }
}

void RankLayer::addPuzzleSoul(Node& sheet, rules::SoulKind kind, Point at, bool isOnBoard) {
    constexpr float kTallest = 140;
    const Ref<SoulFigure> figure = makeFigure(kind);
    // Only figures over 140 high are reduced. One of 200 gets the factor 0.7, so on the board its
    // scale is about 0.583 instead of 0.833.
    stand(sheet, figure, at, (isOnBoard ? 0.833f : 0.6f) * std::min(1.0f, kTallest / figure->height()), 140);

    // On the board the haze has one fixed size, and the argument counts only for the souls at the
    // sides. Its z lies above that of the figures, which is `kFrontZ` less their height on the
    // screen, so it covers them.
    const auto addHaze = [&](float scaleAmongTopSouls) {
        return sheet.add(make<Sprite>("fire.png"),
                         {.at = at, .scale = isOnBoard ? 6.5f : scaleAmongTopSouls, .z = kFrontZ});
    };
    if (rules::isSpecialSoul(kind)) {
        figure->glow();
        addHaze(3.5f)->setOpacity(230);
    } else if (rules::isDarkSoul(kind)) {
        addHaze(4)->setColor(kBlack);
    } else if (kind == rules::kBlackSoul) {
        figure->setColor(kBlackSoulColor);
    }
}

}  // namespace game
