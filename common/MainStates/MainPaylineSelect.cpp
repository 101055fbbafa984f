// "paylineSelect": the game after a change of lines or bet, until a spin, a replay, the pay table or its time-out.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/PaylineSelect.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainNewBet.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

// Decides once, on entry, whether Select draws the paylines; a change to any of these conditions
// during the state has no effect until it is entered again.
void OnStateStart(PaylineSelect& self, State*) {
    Game& game = self.game;
    game.VisibleSymbolAttr->ShowAll();
    const StageUtility& stage = game.Utility();
    const bool lineGame = !stage.CheckFeature("Ways") && !stage.CheckFeature("ScatterOnly") && !stage.CheckFeature("GroupPays");
    // Without a meta game this is false, and so no paylines are drawn.
    const bool realMoney = game.host.metaGame && game.host.metaGame->RAZ();
    self.shouldDraw = lineGame && !game.PROGRESSIVE_ENABLED && game.LYT.IsSet("PRESENTATION.PAYLINE_SELECT_DRAW") && realMoney;
}

void OnStateEnd(PaylineSelect& self, State*) {
    self.game.MainUtility->BetLevelChanged = false;
}

// The first that applies: a spin, a replay, the pay table, the time-out.
std::string NextState(PaylineSelect& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    if (game.Platform->Input->SpinPressed()) {
        // The development host takes no bet that the credits do not cover.
        const bool covered = !game.IsPrototype() || self.SpinCovered();
        // newBet does the betting and returns the name of the state to go to. Outside the
        // prototype host, covered is true without SpinCovered being asked.
        if (covered) return stage.newBet();
        // Holding here skips the replay, pay table and time-out checks for this frame. Without the
        // hold, a refused spin falls through to them.
        if (self.holdOnRefusedSpin) return "paylineSelect";
    }
    if (ReplayRequested(game)) return stage.newBet->Replay();
    if (game.PENDING_PAYTABLE_STATE_REQUEST) {
        game.PAYTABLE_INDEX = 1;
        // The request is cleared as it is taken, so one request opens the pay table once.
        game.PENDING_PAYTABLE_STATE_REQUEST = false;
        return "paytable";
    }
    // A duration of 0 means no time-out. With the timer at 10 and a duration of 5, the state still
    // holds at 15 and goes to idle just after.
    if (self.Duration > 0 && game.Now() > stage.timer + self.Duration) return "idle";
    return "paylineSelect";
}

bool SpinCovered(PaylineSelect& self) {
    return BetCovered(self.game);
}

void DrawPaylineWithShader(PaylineSelect& self, int payline) {
    Game& game = self.game;
    const std::string key = Cat("PAYLINE_OBJ", payline);
    host::Material* const material = game.Stage->FindRenderAttrs(key);
    if (!material) return;
    // The overflow pushes the shaded band's top past 1: an overflow of 0.2 and a tail length of
    // 0.5 give 1.2 for the top and 0.7 for the lower end.
    const double top = 1 + game.LYT.Number("PRESENTATION.PRESHOW.TAIL_OVERFLOW");
    // The constant has to be set before the draw call that uses this material.
    material->PSSetFloat3(top, top - game.LYT.Number("PRESENTATION.PRESHOW.TAIL_LENGTH"), 0, "shadelen", false);
    game.Stage->DrawPaylineWithProps(payline, key);
}

Ref<State> Select(PaylineSelect& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    stage.CommonRender();
    stage.DrawSymbols();
    if (self.shouldDraw)
        for (int payline = 1; payline <= game.Stage->GetActivePaylines(); ++payline) {
            // Paylines count from 1. One with render attributes under its key goes through the
            // shader; the others get the plain line.
            if (game.Stage->FindRenderAttrs(Cat("PAYLINE_OBJ", payline)))
                self.DrawPaylineWithShader(payline);
            else
                game.Stage->DrawPayline(payline);
        }
    game.Gaffe->Update();
    // The development platform's bet keys act here too, and a further line change starts the time-out again.
    if (game.IsPrototype()) {
        if (game.Bet->CheckLineChange()) stage.timer = game.Now();
        game.Bet->CheckLevelChange();
    }
    // Runs after the bet keys, so a line change on the frame when the time would run out restarts
    // the timer first and the state stays.
    const std::string next = NextState(self);
    return self.DeriveNextState(next);
}

void Load(Game& game) {
    const Ref<PaylineSelect> state = game.Make<PaylineSelect>("paylineSelect");
    state->exec = Select;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->DrawPaylineWithShader = DrawPaylineWithShader;
    state->SpinCovered = SpinCovered;
    // A layout without this entry gives 0, which leaves the state waiting for the player.
    state->Duration = game.LYT.Number("PRESENTATION.PAYLINE_SELECT_DURATION", 0);
    game.MainStates.paylineSelect = state;
}

const Module module{"MainStates/MainPaylineSelect", Load};

}  // namespace
}  // namespace rw
