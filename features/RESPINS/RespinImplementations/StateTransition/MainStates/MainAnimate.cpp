// The animate state of a respin act: a retrigger shows its pop-up and raises the meter once; an act whose every award is of a
// respin symbol goes straight on to the win cycle's exit, its win put on the meters without a roll-up.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/RollupPlayer.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

constexpr std::string_view Id = "MainStates.animate.Respins";

bool Retriggers(Game& game) {
    return InMainStage(game) && RespinsOf(game).InRespin && RespinsAwarded(game) > 0;
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    RespinAnimate& respin = self.Ext<RespinAnimate>();
    respin.AddSpins = !respin.retriggerCounted;
    game.Stage->RewindMovie("Retrigger");
    respin.Timer = game.Now();
}

Ref<State> AnimateFrame(State& self) {
    const Ref<State> next = self.Parent(Id).exec.Get()(self);
    if (Retriggers(self.game)) self.Ext<RespinAnimate>().DrawRespinRetriggerPopup();
    return next;
}

void DrawRespinRetriggerPopup(State& self) {
    Game& game = self.game;
    RespinAnimate& respin = self.Ext<RespinAnimate>();
    game.Stage->DrawMovie("Retrigger", 0, 0, respin.GetRetriggerPopupLayer(), 1, 1);
    if (respin.AddSpins && game.Now() - respin.Timer > respin.AddSpinsTimer) {
        MainRespins(game).NumberRespins += RespinsAwarded(game);
        respin.AddSpins = false;
        respin.retriggerCounted = true;
    }
}

int GetRetriggerPopupLayer(State& self) {
    return self.game.Layer("Bezel") - 1;
}

// A retrigger that ends before its delay still counts, once.
void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    RespinAnimate& respin = self.Ext<RespinAnimate>();
    if (respin.AddSpins && Retriggers(game)) {
        MainRespins(game).NumberRespins += RespinsAwarded(game);
        respin.retriggerCounted = true;
    }
    respin.AddSpins = false;
}

bool OnlyRespinSymbols(Game& game) {
    GameStage& stage = *game.Stage;
    for (const host::Award& award : game.CurrentAct().awards)
        if (award.type < 0 || !stage.CheckSymbolAttr(*award.type, "Respin")) return false;
    return true;
}

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    if (name != "winCycle" || !InMainStage(game) || !OnlyRespinSymbols(game)) return previous(self, name);
    StageUtility& utility = game.Utility();
    utility.allAwardsShown = true;
    const Ref<State> next = game.MainStates.winCycle->DeriveNextState("winCycle");
    // Staying in the win cycle is the usual road, whose start puts the act's win on the meters.
    if (!next || next->Name == "winCycle") return previous(self, name);
    // Leaving it, the win still reaches the meters, once however often a pop-up brings the act back: its roll-up starts and
    // ends at once.
    RespinAnimate& respin = self.Ext<RespinAnimate>();
    if (!std::exchange(respin.winCredited, true)) {
        (*utility.GoToWinCycle)();
        game.RollupPlayer->Slam();
    }
    return next;
}

// An act whose win went on the meters as it left comes back from a pop-up and stays: the win cycle starts without a second
// roll-up, which would credit the win again.
bool RollsUpInto(Previous<&Animate::RollsUpInto> previous, Animate& self, State* next) {
    return !self.Ext<RespinAnimate>().winCredited && previous(self, next);
}

void Load(Game& game) {
    game.MainStates.animate = extendWithId(game.MainStates.animate, Id);
    Animate& animate = *game.MainStates.animate;
    animate.exec = AnimateFrame;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.OnStateEnd.Wrap(OnStateEnd);
    animate.DeriveNextState.Wrap(DeriveNextState);
    animate.RollsUpInto.Wrap(RollsUpInto);
    RespinAnimate& respin = animate.Ext<RespinAnimate>();
    respin.DrawRespinRetriggerPopup = DrawRespinRetriggerPopup;
    respin.GetRetriggerPopupLayer = GetRetriggerPopupLayer;
    respin.AddSpinsTimer = LayoutScenes(game).GetSceneFloat("GAME_FEATURE.RESPINS", "ADD_SPINS_TIMER");
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
