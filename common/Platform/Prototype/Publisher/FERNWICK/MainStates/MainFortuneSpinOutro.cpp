// The way back to the base game: loading art for a while, normal games again and the base bet.
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "host/Host.h"

namespace rw {
namespace {

void OnStateStart(FortuneState& self, State*) {
    Game& game = self.game;
    self.timer = game.Now();
    SetBetCharmedChoice(game, -1);
    game.MainStage->SetBaseBet(50);
    Fortune(game).inFortuneSpin = false;
    // The fortune game's result is spent: a base spin that the host refuses must not find it and play it again.
    game.GameResults.erase("Main");
}

Ref<State> Body(FortuneState& self) {
    Game& game = self.game;
    game.Slot->DrawSprite("FortuneSpinLoading2", 0, 0, 7, std::nullopt, nullptr, 1, 1);
    game.Slot->DrawSprite("FortuneSpinLoadingTop2", 0, -game.host.GlassOffset, 7, std::nullopt, nullptr, 1, 1);
    game.Stage->DrawSprite("QuistrelBG", 0, 0, game.Layer("Quistrel"), std::nullopt, nullptr, 1, 1);
    return self.DeriveNextState(game.Now() - self.timer > self.loadingTime ? "idle" : "invalid");
}

void Load(Game& game) {
    const Ref<FortuneState> outro = AddFortuneState(game, "fortuneSpinOutro");
    outro->OnStateStart = OnStateStart;
    outro->exec = Body;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainFortuneSpinOutro", Load};

}  // namespace
}  // namespace rw
