// The bonus underscore starts inside the intro, at the layout's time; the retrigger pop-up shows the limit from 90 free games.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr std::string_view IntroId = "QIM097.TransitionIntro";
constexpr int FreeGamesLimit = 90;

// A member of the intro state: the underscore has started in this run of it.
struct EarlyUnderscore {
    bool playedBonusUnderscore = false;
};

void IntroStart(State& self, State* previous) {
    self.Ext<EarlyUnderscore>().playedBonusUnderscore = false;
    self.Parent(IntroId).OnStateStart.Get()(self, previous);
}

Ref<State> IntroFrame(State& self) {
    Game& game = self.game;
    bool& played = self.Ext<EarlyUnderscore>().playedBonusUnderscore;
    const double due = game.LYT.Number("PRESENTATION.INTRO_TRANSITION_CUSTOM_EVENT");
    if (!played && game.Now() - self.As<TransitionState>().StartTime > due) {
        game.BonusUtility->UnderscoreVoice = game.BonusStage->PlaySound("Underscore", "loop");
        played = true;
    }
    return self.Parent(IntroId).exec.Get()(self);
}

// Chosen as the retrigger starts, before the meter counts the spins it adds.
int RetriggerBranch(Game& game) {
    return game.BonusUtility->totalFreeSpinsMeter < FreeGamesLimit ? 1 : 2;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<State> intro = extendWithId("TransitionIntro", game.TransitionStates["TransitionIntro"], IntroId);
    intro->OnStateStart = IntroStart;
    intro->exec = IntroFrame;
    game.TransitionStates["TransitionIntro"] = intro;

    t.GetRetriggerBranch = RetriggerBranch;
    const Ref<ComponentList> popUp = game.Make<ComponentList>(Components{t.Movie("RetriggerPopup")});
    const Ref<ComponentList> limit = game.Make<ComponentList>(Components{t.Movie("FreeGamesLimit")});
    const Ref<ComponentList> never = game.Make<ComponentList>();
    game.TransitionStates["Retrigger"] =
        t.Retrigger(t.GetRetriggerBranch.Get(), popUp, limit, never, never, when.AssetComplete(1), when.TimeElapsed(1.5));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
