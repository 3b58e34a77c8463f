/*
 * Reads story lines and shows them one at a time. readStoryLines joins a data file with the text
 * list of the same name and the list of speakers' names. For each line, say first lays out the
 * name and the text around the portraits, then hands the portraits, the name and the words to the
 * child nodes that show them.
 */
#include "app/ui/dialogue_box.h"

#include "app/player.h"
#include "app/ui/labels.h"
#include "app/ui/texts.h"

namespace game {
namespace {

using rules::PortraitMode;

constexpr int kBandDepth = DialogueBox::kEffectDepth + 1;
constexpr int kTextDepth = 4;

/// The stretch of the band that is free for words.
struct Column {
    float left;
    float width;
};

constexpr Column kWholeBand{20, 920};
constexpr Column kBesideLeftPortrait{250, 700};
constexpr Column kBesideRightPortrait{10, 700};

Column columnFor(const rules::StoryLine& line) {
    // The left portrait is looked at first, so with a small one on both sides the text still
    // starts at 250. The right one counts only while the left is hidden; otherwise the words get
    // the whole band.
    if (line.left.mode == PortraitMode::Small) return kBesideLeftPortrait;
    if (line.left.mode == PortraitMode::Hidden && line.right.mode == PortraitMode::Small) return kBesideRightPortrait;
    return kWholeBand;
}

}  // namespace

std::vector<rules::StoryLine> readStoryLines(std::string_view file) {
    return rules::parseStoryLines(readAsset(formatted("%s.dat", file)), TextList(file).all(),
                                  TextList("strings_name").all());
}

DialogueBox::DialogueBox(float fontSize)
    : leftPortrait(add(make<Portrait>(Portrait::Side::Left))),
      rightPortrait(add(make<Portrait>(Portrait::Side::Right))),
      nameLabel(add(textLabel("", 32), {.z = kTextDepth})),
      typewriter(add(make<Typewriter>(fontSize), {.anchor = {0, 1}, .z = kTextDepth})) {
    add(make<ColorLayer>(kBlack, 200, Size{kScreen.width, 170}), {.z = kBandDepth});
    add(make<ColorLayer>(kWhite, kOpaque, Size{kScreen.width, 3}), {.at = {0, 115}, .z = kBandDepth});
    setVisible(false);
}

void DialogueBox::say(const rules::StoryLine& line, std::function<void()> onTyped) {
    setVisible(true);
    // Comes before the typing, so that the line is wrapped to its own column and not to that of
    // the line before.
    layOutAround(line);
    leftPortrait->present(line.left);
    rightPortrait->present(line.right);
    nameLabel->setText(line.speaker);
    typewriter->type(line.text, std::move(onTyped));
}

void DialogueBox::layOutAround(const rules::StoryLine& line) {
    const Column column = columnFor(line);
    typewriter->setWrapWidth(column.width);
    typewriter->setPosition({column.left, 110});

    // The name goes to the right end of the column when only the right portrait is shown. Beside a
    // small one that is 10 + 700 = 710, and the name's right edge sits there.
    const bool speaksFromRight = line.left.mode == PortraitMode::Hidden && line.right.mode != PortraitMode::Hidden;
    nameLabel->setAnchor({speaksFromRight ? 1 : 0, 0.5f});
    nameLabel->setPosition({column.left + (speaksFromRight ? column.width : 0), 143});
}

}  // namespace game
