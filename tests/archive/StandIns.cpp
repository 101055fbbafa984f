// The older generation's state machine, layout table, drawing, roll-up, system text, symbol attributes and money format come with their own
// modules; until each has one, the test layer "tests/archive-flow" stands in for it, and gives a member only where the older
// generation's module of the path has not. The stand-ins do what the transitions and the bonus states ask of them and no more.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Layout.h"
#include "common/Library/State.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw::test {
namespace {

// A change of state ends the state left and starts the one entered, after the stage's timer is set; then the body runs.
Ref<State> Step(StateMachine& self, State& called, State& running) {
    Game& game = self.game;
    const Ref<State> keep = running;
    if (self.lastState.get() != &running && !IsNamed(self.lastState.get(), running.Name)) {
        if (self.lastState) self.lastState->OnStateEnd(&running);
        game.Utility().timer = game.Now();
        running.OnStateStart(self.lastState.get());
    }
    Ref<State> next = called.exec.Get()(running);
    game.Event->Update();
    self.lastState = keep;
    return next;
}

// The stage's own states, then the transitions, then the main stage's; "invalid" stays.
Ref<State> Resolve(State& self, std::string_view name) {
    Game& game = self.game;
    const std::string_view target = name == "invalid" ? std::string_view(self.Name) : name;
    if (Ref<State> state = game.States().Find(target)) return state;
    if (Ref<State> state = game.TransitionStates.Find(target)) return state;
    return game.MainStates.Find(target);
}

void StateMachineStandIn(Game& game) {
    if (game.SlotState) return;
    game.SlotState = game.Make<StateMachine>();
    game.SlotState->Step = Step;
    game.SlotState->DeriveNextState = Resolve;
}

void LayoutStandIn(Game& game) {
    if (game.LoadLYT) return;
    game.LoadLYT = [](Game& game) { LoadLayoutTable(game); };
    game.LoadLYT();
}

void DrawSymbolsStandIn(Game& game) {
    if (game.MainUtility->DrawSymbols) return;
    game.MainUtility->DrawSymbols = game.Make<DrawSymbols>();
    game.MainUtility->DrawSymbols->exec = [](DrawSymbols& self, std::optional<double>) { self.game.Print("DrawSymbols"); };
}

void SystemTextStandIn(Game& game) {
    if (game.SystemText) return;
    game.SystemText = game.Make<SystemText>();
    game.SystemText->Update = game.Make<SystemTextUpdate>();
}

void RollupPlayerStandIn(Game& game) {
    if (game.RollupPlayer) return;
    game.RollupPlayer = game.Make<RollupPlayer>();
    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return false; };
}

void VisibleSymbolAttrStandIn(Game& game) {
    if (!game.VisibleSymbolAttr) game.VisibleSymbolAttr = game.Make<VisibleSymbolAttr>();
}

void FinishActStandIn(Game& game) {
    if (game.MainUtility->finishAct) return;
    game.MainUtility->finishAct = game.Make<FinishAct>();
    game.MainUtility->finishAct->exec = [](FinishAct&, bool) { return std::string("idle"); };
}

void FormattingStandIn(Game& game) {
    if (!game.MONETARY_FORMAT) game.MONETARY_FORMAT = [](Game&, const Amount& amount, bool) { return Cat("$", amount.Written()); };
}

const Module modules[] = {
    {"tests/archive-flow", "Library/State", StateMachineStandIn},
    {"tests/archive-flow", "Library/Layout", LayoutStandIn},
    {"tests/archive-flow", "MainUtility/MainDrawSymbols", DrawSymbolsStandIn},
    {"tests/archive-flow", "SystemText", SystemTextStandIn},
    {"tests/archive-flow", "RollupPlayer", RollupPlayerStandIn},
    {"tests/archive-flow", "VisibleSymbolAttr", VisibleSymbolAttrStandIn},
    {"tests/archive-flow", "MainUtility/MainFinishAct", FinishActStandIn},
    {"tests/archive-flow", "Library/Formatting", FormattingStandIn},
};

}  // namespace
}  // namespace rw::test
