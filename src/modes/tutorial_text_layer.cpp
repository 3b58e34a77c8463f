/*
 * Plays the tutorial's dialogue line by line and reports each finished line to the field.
 * nextScene() has the box type a line, endText() marks it complete and calls the field's
 * actOnLine(), and then a tap or the script asks for the next. The field also reads and raises
 * lineIndex, so the index is shared state and not a private cursor.
 */
#include "modes/tutorial_text_layer.h"

#include "app/screen.h"
#include "app/ui/dialogue_box.h"
#include "battle/menu_layer.h"
#include "modes/tutorial_field_layer.h"

namespace game {
namespace {

/// How each hero looks out of the band: how much of the top of the figure, and how much smaller than a story's.
struct Bust {
    int character;
    float height;
    float shrink = 1;
};

/// Toto's hat is tall: a little smaller, its tip stays under the gold counter.
constexpr Bust kBusts[] = {
    {rules::kPandarinCharacter, 350}, {rules::kRobinCharacter, 350}, {rules::kTotoCharacter, 400, 0.88f}};

}  // namespace

Action blinking() {
    // The fades take no time, so the node switches between hidden and shown without passing
    // through half-tones.
    return forever(sequence(fadeTo(0, 0), wait(0.5f), fadeTo(0, kOpaque), wait(0.5f)));
}

Ref<Sprite> makePointer() {
    auto pointer = make<Sprite>("soul_st.png");
    pointer->run(blinking());
    return pointer;
}

TutorialTextLayer::TutorialTextLayer(TutorialFieldLayer& field)
    : box(add(make<DialogueBox>(33), {.at = {0, 420}, .z = 2})),
      pointer(add(makePointer(), {.z = 2, .visible = false})),
      field(field) {
    setTouchEnabled(true);
    loadPortraitSheets();
    // Has to come before nextScene(), which takes its first line from the list.
    loadTextData();
    nextScene();
}

void TutorialTextLayer::loadTextData() {
    const int heroKind = player().heroKind();
    const std::string name = TextList("strings_name")[heroKind];
    lines = readStoryLines("txtdata_tuto");
    for (rules::StoryLine& line : lines) {
        line.speaker = name;
        line.left.character = kBusts[heroKind].character;
    }
}

void TutorialTextLayer::nextScene() {
    isLineComplete = false;
    // With 30 lines, a call at index 28 leaves the tutorial, so index 29 is not spoken. The signed
    // size keeps the comparison right at the starting index of -1.
    if (lineIndex >= std::ssize(lines) - 2) return endScenario();
    box->say(lines[++lineIndex], [this] { endText(); });
    const Bust& bust = kBusts[player().heroKind()];
    box->leftPortrait->setScale(box->leftPortrait->scale() * bust.shrink);
    box->leftPortrait->cutToBust(bust.height);
}

void TutorialTextLayer::touchEnded(const Touch& /*touch*/) {
    if (isLineComplete) nextScene();
}

void TutorialTextLayer::endText() {
    isLineComplete = true;
    field.actOnLine(lineIndex);
}

void TutorialTextLayer::endScenario() {
    // No button may be pressed during the two seconds of fading, after which the exit is called.
    field.menuLayer->mainMenu->setEnabled(false);
    const auto leave = [this] { field.menuLayer->menuSlotExitCallback(); };
    add(make<ColorLayer>(kBlack, 0), {.z = 5})->run(sequence(fadeIn(2), call(leave)));
}

}  // namespace game
