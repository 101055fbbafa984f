// The way into the free games stops for a choice of its own: the player touches one of the four symbols, the choice goes to
// the host, which evaluates the bonus with it, and the chosen symbol's outro plays while the stages swap. The free games
// then play with that symbol's music, banner, background and frame; the base-game choice stays as it was.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"
#include "common/TransitionLookup.h"
#include "families/QIM196/QIM196.h"

namespace rw::QIM196 {
namespace {

// Seconds into the chosen outro at which the free games' stage comes in beneath it.
constexpr double SwapIntoBonusAfter = 1.5;

std::vector<Area> BonusBoxes(Game& game) {
    std::vector<Area> areas;
    for (const ChoiceBox& box : ChoiceSettingsOf(game).bonusTouch)
        areas.push_back({.x = box.x, .y = box.y, .width = box.width, .height = box.height});
    return areas;
}

void ClearBonusChoice(Game& game) {
    BonusChoice(game).Choice = 0;
}

void TakeBonusChoice(Game& game) {
    BonusChoice(game).Choice = game.MainUtility->pickChoice;
}

// The host evaluates the act again with the choice it has been sent.
void EvaluateAgain(Game& game) {
    game.MainStage->RedoChoiceEvaluation(game.MainUtility->CurrentAct);
}

// The first symbol's outro until a choice names another.
std::string ChosenOutro(Game& game) {
    return Cat("HP", std::max(BonusChoice(game).Choice, 1), "_PickOutro");
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    BuildChoiceChain(game, {.introMovie = "TransitionIntro",
                            .introSound = "TransitionIntro",
                            .loopMovie = "TransitionPickLoop",
                            .loopSound = "TransitionLoop",
                            .revealMovie = ChosenOutro,
                            .revealSound = ChosenOutro,
                            .atTransitionOffset = false,
                            .areas = BonusBoxes,
                            .onIntroStart = ClearBonusChoice,
                            .onChosen = TakeBonusChoice,
                            .onSent = EvaluateAgain,
                            .swapAfter = SwapIntoBonusAfter,
                            .revealSoundEndures = false});
    ClearBonusChoice(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM196
