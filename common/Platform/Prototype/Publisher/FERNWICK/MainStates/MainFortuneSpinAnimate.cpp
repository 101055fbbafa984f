// The landing: the win frame and a burst over the wheel, then the prize decides the way on, always through a transition.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

constexpr double MostSeconds = 5;

void DrawWheel(Game& game) {
    (*game.MainUtility->Ext<FortuneDrawing>().DrawFortuneSpinSymbols)();
}

void Render(FortuneState& self) {
    self.game.Ext<FortuneSpin>().CommonRender();
    DrawWheel(self.game);
}

void OnStateStart(FortuneState& self, State*) {
    Game& game = self.game;
    self.timer = game.Now();
    game.Slot->RewindMovie("WinFrame");
    game.Slot->RewindMovie("ParticleBurst");
    game.Slot->PlaySound("SndLandAnim");
}

std::string GetFortuneSpinFeatureName(FortuneState& self, int symbol) {
    Game& game = self.game;
    for (const auto& [name, set] : game.Ext<FortuneSpin>().fortuneSpinFeatureReelSet)
        if (game.Symbol->Attr(symbol, name)) return name;
    return "";
}

std::string DetermineNextState(FortuneState& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    Act& act = game.CurrentAct();
    FortuneSpin& fortune = game.Ext<FortuneSpin>();
    const int symbol = fortune.visibleSymbols[self.captureSeg];
    const FortuneAct* const awarded = act.FindExt<FortuneAct>();
    std::string next = "idle";
    if (!act.pickedList.empty()) {
        next = "fortunePick";
    } else if (act.nextStageKey == "Bonus") {
        next = "freeSpinMeterRollup";
    } else if (awarded && awarded->RespinsAwarded) {
        Fortune(game).AddFortuneSpins(self.GetFortuneSpinFeatureName(symbol), *awarded->RespinsAwarded);
        ++stage.CurrentAct;
        next = "spin";
    }
    // Only the pick pays the wheel's act; credits on any other prize would reach the host's meter and never the player's.
    if (next != "fortunePick" && act.win != 0)
        Fail("the fortune wheel's act wins {}, but its prize leads to \"{}\": only the key-and-chest pick pays credits", act.win, next);
    fortune.currentFeature = game.Stage->GetSymbolAttr(symbol);
    const std::string transition = fortune.currentFeature.starts_with("FortuneBonus") ? "FortuneSpinIntoBonus" : "FortuneSpinFeature";
    // Only the bonus prize's transition swaps to the bonus stage, whose first state the bonus road names.
    if (next == "freeSpinMeterRollup" && transition != "FortuneSpinIntoBonus")
        Fail("the fortune wheel's act leads to the bonus, but its prize \"{}\" is no bonus", fortune.currentFeature);
    return Fortune(game).GoToFeatureTransition(next, fortune.currentFeature, transition);
}

Ref<State> Body(FortuneState& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    game.Platform->UI->Update();
    self.Render();
    DrawWheel(game);
    const int layer = game.Layer("SymbolAnimation");
    if (!slot.MovieIsDone("WinFrame")) slot.DrawMovie("WinFrame", 0, 0, layer, 1, 1, std::nullopt, nullptr);
    slot.DrawMovie("ParticleBurst", 0, 0, layer, 1, 1, std::nullopt, nullptr);
    // A burst that never reports its end does not hold the wheel.
    if (slot.MovieIsDone("ParticleBurst") || game.Now() - self.timer > MostSeconds) return self.DeriveNextState(self.DetermineNextState());
    return self.DeriveNextState("invalid");
}

void Load(Game& game) {
    const Ref<FortuneState> animate = AddFortuneState(game, "fortuneSpinAnimate");
    animate->captureSeg = 4;
    animate->Render = Render;
    animate->OnStateStart = OnStateStart;
    animate->exec = Body;
    animate->GetFortuneSpinFeatureName = GetFortuneSpinFeatureName;
    animate->DetermineNextState = DetermineNextState;
    animate->TransitionCallback = RenderUnderTransition;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainFortuneSpinAnimate", Load};

}  // namespace
}  // namespace rw
