// Five of a kind: before the win animation of an act whose win reaches the last reel, a full-screen movie with its sound.
#include "common/Library/ShadowState.h"

#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {

// Each stage's copy keeps its own flag: whether the presentation runs in this visit.
struct FiveOfAKindState : Kind<FiveOfAKindState, InsertedState> {
    FiveOfAKindState(Game& game, std::string_view name) : Kind(game, name) {}
    bool FiveOfAKind = false;
};

namespace {

constexpr std::string_view Name = "FiveOfAKind";

// Only the last reel is looked at: one winning cell there is enough, whatever the other reels
// hold. Without symbol attributes, or without cells for that reel, the answer is no.
bool LastReelWins(Game& game) {
    StageUtility& stage = game.Utility();
    if (!stage.HasSymbolAttr()) return false;
    const int reel = game.Stage->GetReelCount();
    const Grid<SymbolCell>& cells = stage.SymbolAttr();
    if (!cells.Has(reel)) return false;
    for (const SymbolCell& cell : cells[reel])
        if (cell.win) return true;
    return false;
}

void OnStateStart(FiveOfAKindState& self, State* last) {
    Game& game = self.game;
    game.Print("Entering {} from {}", self.Name, last ? last->Name : "");
    // An act that leads on to another stage gets no presentation, even when its win reaches the
    // last reel.
    if (LastReelWins(game) && !game.CurrentAct().nextStageKey) {
        self.FiveOfAKind = true;
        game.Slot->PlaySound(Name);
    }
    // The movie goes back to its start on every entry, so an earlier play that ran to its end does
    // not count as done in the first frame.
    game.Slot->RewindMovie(Name);
}

Ref<State> Body(FiveOfAKindState& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    (*stage.CommonRender)();
    (*stage.DrawSymbols)();
    // Without the flag the state passes straight on in its first frame. Otherwise the end of the
    // movie or a spin press ends it, and movie, sound and flag are all reset for the next visit.
    if (!self.FiveOfAKind || game.Slot->MovieIsDone(Name) || game.Platform->Input->SpinPressed()) {
        game.Slot->RewindMovie(Name);
        game.Slot->StopSound(Name);
        self.FiveOfAKind = false;
        return self.DeriveNextState(self.GetNextState());
    }
    game.Slot->DrawMovie(Name, 0, 0, game.Layer("SymbolAnimation"), 1, 1, std::nullopt, nullptr);
    return self.DeriveNextState(self.Name);
}

void OnStateEnd(FiveOfAKindState& self, State* next) {
    self.game.Print("Going to {}", next ? next->Name : "");
}

void Load(Game& game) {
    // The state stands before the animate state, and Body gives way to whatever GetNextState
    // names.
    const Ref<FiveOfAKindState> state = game.ShadowState->InsertBefore<FiveOfAKindState>({"animate"}, BothStages, Name, Body);
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/ShadowState", Load};

}  // namespace
}  // namespace rw
