// The transition into the free games is a choice of bonus variants: the intro, the choice screen that sends the touched
// option to the host and waits for the answer however long it takes, and the chosen variant's reveal while the stages swap.
// Games hear of the intro's start and of the choice through the family's events.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"

namespace rw {
namespace {

// The first CHOICE_COUNT areas of the settings, read at every touch. A count beyond the areas defined is a layout error.
std::vector<Area> CountedAreas(Game& game) {
    std::vector<Area> areas = SettingsChoiceAreas(game);
    const int count = LayoutScenes(game).GetSceneInt("FEATURE", "CHOICE_COUNT");
    if (const int defined = static_cast<int>(areas.size()); count > defined)
        throw LayoutError("FEATURE.CHOICE_COUNT",
                          Cat("FEATURE.CHOICE_COUNT is ", count, ", but the settings define ", defined, " choice areas"));
    areas.resize(std::max(0, count));
    return areas;
}

void AnnounceIntro(Game& game) {
    game.Event->Trigger("FakeStartTransitionCalled");
}

void AnnounceChoice(Game& game) {
    game.Event->Trigger("PickChoiceSelected");
}

void PlayOutro(Game& game) {
    game.Slot->PlaySound(WithChoice(game, "PickOutro"));
}

std::string RevealMovie(Game& game) {
    return WithChoice(game, "TransitionIntro");
}

void Load(Game& game) {
    BuildChoiceChain(game, {.introMovie = "TransitionIntro",
                            .introSound = "PickIntro",
                            .loopMovie = "TransitionLoop",
                            .loopSound = "PickLoop",
                            .revealMovie = RevealMovie,
                            .revealSound = "TransitionIntro",
                            .holdAct = false,
                            .areas = CountedAreas,
                            .onIntroStart = AnnounceIntro,
                            .onChosen = AnnounceChoice,
                            .onAnswer = PlayOutro});
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
