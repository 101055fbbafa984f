// The intro into the free spins plays the movie and sound made for the number of spins awarded, and swaps the stages at
// 1.5 s; the other transitions are the framework's.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/TransitionState.h"
#include "families/QIM002/QIM002.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

SpinCountIntro& IntroOf(Game& game) {
    return game.TransitionStates.Slot<TransitionState>("TransitionIntro")->Ext<SpinCountIntro>();
}

std::string SpinCountAsset(Game& game) {
    return Cat("TransitionIntro", IntroOf(game).BonusSpins);
}

// The transition's own start resets the components first, so that it rewinds the movie of the count the last intro showed,
// which stood at its end; the count is stored after it.
void StoreSpinCount(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    previous(self, from);
    const host::Act* const act = game.FindCurrentAct("Main");
    self.Ext<SpinCountIntro>().BonusSpins = act ? act->nextStageSpins : 0;
    game.Stage->StopSound("BOBonus");
    game.Stage->StopSound("BODBonus");
}

void Load(Game& game) {
    game.Load("TransitionLookup");
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro =
        t.IntoBonus({t.Movie(SpinCountAsset), t.EnduringSound(SpinCountAsset)}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    intro->Ext<SpinCountIntro>();
    intro->OnStateStart.Wrap(StoreSpinCount);
    game.TransitionStates["TransitionIntro"] = intro;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
