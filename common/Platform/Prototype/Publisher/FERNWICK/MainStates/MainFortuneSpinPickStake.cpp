// The stake pick over the dimmed base game: up and down change the stake, confirm plays the fortune game at it, and the
// return button goes back to the base game.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

// The stake is looked up from currentBetLevel each time it is needed, so the amount drawn and the
// base bet set on leaving come from the same entry. The body waits for confirm, which leads to the
// wheel, or for the return button, which leads to the outro.
Money Stake(FortuneState& self) {
    return self.game.Ext<FortuneSpin>().bet[self.currentBetLevel];
}

// Draws the base game first, then the dim on layer 7, the panel on 8 and the play art and stake
// text on 10. It also serves as the picture under a transition.
void Render(FortuneState& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    (*stage.CommonRender)();
    (*stage.DrawSymbols)();
    SlotObject& slot = *game.Slot;
    slot.DrawSprite("BackgroundDim", 0, 0, 7, std::nullopt, nullptr, 1, 1);
    slot.DrawSprite("FortuneSpinsPanel", 0, 0, 8, std::nullopt, nullptr, 1, 1);
    slot.DrawSprite("FortuneSpinsPlay", 0, 0, 10, std::nullopt, nullptr, 1, 1);
    slot.DrawString("Meter_Font", Stake(self).ToText(), 835, 450, 10, Align::Center, std::nullopt, 1, 1);
}

void OnStateStart(FortuneState& self, State*) {
    self.game.Slot->PlaySound("EntryLoop", "loop");
}

Ref<State> Body(FortuneState& self) {
    Game& game = self.game;
    self.Render();
    const Area confirm = FernwickArea(game, "fortuneStakeConfirmButton");
    // Confirm is tested first, so it wins if both buttons are hit in the same run.
    if (game.ButtonPressed(&confirm)) {
        game.Slot->PlaySound("SelectGame");
        return self.DeriveNextState("fortuneSpinIdle");
    }
    const auto& buttons = FernwickUIOf(game).Buttons;
    const auto back = buttons.find("returnToGameButton");
    // A return button missing from the map counts as not clicked.
    if (back != buttons.end() && back->second->Clicked) {
        Fortune(game).inFortuneSpin = false;
        return self.DeriveNextState("fortuneSpinOutro");
    }
    return self.DeriveNextState("invalid");
}

// Runs for both exits, so the return button sets the stake as well; the outro sets its own choice
// of -1 and base bet of 50.
void OnStateEnd(FortuneState& self, State*) {
    Game& game = self.game;
    SetBetCharmedChoice(game, 0);
    game.MainStage->SetBaseBet(Stake(self));
    game.Slot->StopSound("EntryLoop");
}

void PrepareRendering(FortuneState& self) {
    FernwickUIOf(self.game).OnPickStakeStart();
}

void Load(Game& game) {
    const Ref<FortuneState> pick = AddFortuneState(game, "fortuneSpinPickStake");
    // Set once at load; OnStateStart does not reset it.
    pick->currentBetLevel = 1;
    pick->Render = Render;
    pick->OnStateStart = OnStateStart;
    pick->exec = Body;
    pick->OnStateEnd = OnStateEnd;
    pick->PrepareRendering = PrepareRendering;
    pick->TransitionCallback = RenderUnderTransition;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainFortuneSpinPickStake", Load};

}  // namespace
}  // namespace rw
