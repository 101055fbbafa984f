// The way into the fortune game: loading art for a while, and the fortune game's flag.
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/UnderscoreMusic.h"
#include "host/Host.h"

namespace rw {
namespace {

// Entering the intro turns on inFortuneSpin, which the idle, spin and win cycle states read to
// change their exits. The body draws the loading art until loadingTime has passed and then opens
// the stake pick. The functions after the module are helpers that the other fortune states share.
void OnStateStart(FortuneState& self, State*) {
    Game& game = self.game;
    self.timer = game.Now();
    Fortune(game).inFortuneSpin = true;
    // The base game's coin-in music stays off until the fortune game is over.
    game.Event->Unregister("CoinIn:End", game.UnderscoreMusic->coinInEndHandler);
}

Ref<State> Body(FortuneState& self) {
    Game& game = self.game;
    game.Slot->DrawSprite("FortuneSpinLoading1", 0, 0, 7, std::nullopt, nullptr, 1, 1);
    game.Slot->DrawSprite("FortuneSpinLoadingTop1", 0, -game.host.GlassOffset, 7, std::nullopt, nullptr, 1, 1);
    game.Stage->DrawSprite("QuistrelBG", 0, 0, game.Layer("Quistrel"), std::nullopt, nullptr, 1, 1);
    return self.DeriveNextState(game.Now() - self.timer > self.loadingTime ? "fortuneSpinPickStake" : "invalid");
}

void Load(Game& game) {
    const Ref<FortuneState> intro = AddFortuneState(game, "fortuneSpinIntro");
    intro->OnStateStart = OnStateStart;
    intro->exec = Body;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainFortuneSpinIntro", Load};

}  // namespace

// The state is already in MainStates when it is returned, so a caller's Load fills in the hooks on
// the registered object.
Ref<FortuneState> AddFortuneState(Game& game, std::string_view name) {
    const Ref<FortuneState> state = game.Make<FortuneState>(name);
    game.MainStates.Add(state);
    return state;
}

// Calls the state's own Render hook, so a state that takes this as its TransitionCallback must set
// Render too.
void RenderUnderTransition(FortuneState& self) {
    self.Render();
}

// Fails on an unknown name instead of returning null, so the state must have been added before.
FortuneState& FortuneStateNamed(Game& game, std::string_view name) {
    const Ref<State> state = game.MainStates.Find(name);
    if (!state) Fail("there is no fortune state \"{}\"", name);
    return state->As<FortuneState>();
}

// Does nothing without a meta game. Leaving the stake pick passes 0, and the outro passes -1.
void SetBetCharmedChoice(Game& game, int choice) {
    if (game.host.metaGame) game.host.metaGame->SetBetCharmedChoice(choice);
}

}  // namespace rw
