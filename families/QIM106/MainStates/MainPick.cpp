// The main stage's pick module: the state `pickOutro`, in which the bonus stage begins when it is prepared while no
// transition runs, as when the host plays the way into the bonus itself. It shows the reveal of the option chosen, where
// the shared assets have it, and then goes on to the state that the preparation named, so the free games still start.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM106/QIM106.h"

namespace rw {
namespace {

int ChosenOption(Game& game) {
    const int choice = game.MainUtility->pickChoice;
    return choice != 0 ? choice : game.MainUtility->Ext<PickUtility>().PickedIndex;
}

Ref<State> ShowOutro(State& self) {
    Game& game = self.game;
    const std::string movie = Cat("PickOutro", ChosenOption(game));
    const bool playing = game.Slot->DrawMovie(movie, 0, 0, TransitionLayer(game, "TransitionIntoBonus"), 1, 1, {}, nullptr);
    return self.DeriveNextState(playing ? std::string_view("invalid") : std::string_view(self.Ext<PickOutroNext>().next));
}

void RewindOutro(State& self, State*) {
    self.game.Slot->RewindMovie(Cat("PickOutro", ChosenOption(self.game)));
}

void Load(Game& game) {
    const Ref<State> outro = game.Make<State>("pickOutro");
    outro->exec = ShowOutro;
    outro->OnStateStart = RewindOutro;
    game.MainStates["pickOutro"] = outro;
    game.BonusStates["pickOutro"] = outro;
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw
