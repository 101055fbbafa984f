// The hairpin-stop state: the hairpin just taken away plays its removal movie and sound, "FGEEWin" sounds once the removal
// is done, its parting movie follows, and then the next free game or the transition that the act asks for starts.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "families/QIM135/QIM135.h"

namespace rw {
namespace {

// Whether "FGEEWin" has sounded for this visit of the state.
struct EEWinNote {
    bool played = false;
};

int TakenHairpin(Game& game) {
    return HairpinsOf(game).PinDisplayCount + 1;
}

void OnStateStart(State& self, State*) {
    self.Ext<EEWinNote>().played = false;
    self.game.Stage->PlaySound(Cat("HairpinDisapper", TakenHairpin(self.game)));
}

std::string AfterRemoval(Game& game) {
    StageUtility& utility = game.Utility();
    if (const std::optional<std::string>& next = game.CurrentAct().nextStageKey)
        return utility.finishAct->HandleTransition(game.TransitionLookup(game.StageName(), *next));
    return (*utility.newBet)();
}

Ref<State> Frame(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const int hairpin = TakenHairpin(game);
    const std::string removal = Cat("HairpinDisapper", hairpin), parting = Cat("PartingMovie", hairpin);
    stage.DrawMovie(removal, 0, 0, game.Layer("HairPin"), 1, 1);
    if (!stage.MovieIsDone(removal)) return self.DeriveNextState("invalid");
    if (!self.Ext<EEWinNote>().played) game.Event->Trigger("PlayEEWinSound");
    stage.DrawMovie(parting, 0, 0, game.Layer("Retrigger"), 1, 1);
    if (!stage.MovieIsDone(parting)) return self.DeriveNextState("invalid");
    return self.DeriveNextState(AfterRemoval(game));
}

void PlayEEWinSound(Game& game, const EventArgs&) {
    game.Stage->PlaySound("FGEEWin");
    if (const Ref<State> state = game.BonusStates.Find("hairpinStop")) state->Ext<EEWinNote>().played = true;
}

void Load(Game& game) {
    const Ref<State> state = game.Make<State>("hairpinStop");
    state->exec = Frame;
    state->OnStateStart = OnStateStart;
    game.BonusStates.Add(state);
    game.Event->New("PlayEEWinSound");
    game.Event->Register("PlayEEWinSound", PlayEEWinSound);
}

const Module module{"BonusStates/BonusHairPinStop", Load};

}  // namespace
}  // namespace rw
