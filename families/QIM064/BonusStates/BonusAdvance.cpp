// Before the bonus win cycle: after a pause, the meter steps up one level per advance symbol of the spin, each step once the
// meter movie of the level before has played, and then a pop-up shows the level reached. A meter movie that no platform
// draws never ends, so a step waits no longer than its length; and a press of spin completes the pending steps at once,
// so that the level shown never stays below the advance symbols seen.
#include <utility>

#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "families/QIM064/QIM064.h"

namespace rw {
namespace {

constexpr int PopUps = 4;

// One visit of the state, on the bonus table's copy; cleared as it ends.
struct Visit {
    Maybe<double> pauseStart;
    bool advancing = false, paused = true, popUp = false;
    // When the meter movie of the level shown began: the end of the pause, then each step.
    double stepTime = 0;
};

// Turns of the pop-up movies, for as long as the game is loaded.
struct PopUpTurn {
    int index = 0;
};

std::string Meter(Game& game) {
    return Cat("MultiplierMovie", AdvanceOf(game).CurrentCount);
}

bool MeterPlayed(State& self) {
    Game& game = self.game;
    const std::string meter = Meter(game);
    return game.Stage->MovieIsDone(meter) || game.Now() - self.Ext<Visit>().stepTime >= game.Stage->GetMovieDuration(meter);
}

void Step(Game& game) {
    BonusAdvance& record = AdvanceOf(game);
    ++record.CurrentCount;
    --record.AdvanceCount;
    game.Stage->PlaySound(Cat("MultiplierAdvance", record.CurrentCount));
}

void FindAdvances(BonusAdvance& self) {
    Game& game = self.game;
    BonusAdvance& record = AdvanceOf(game);
    record.AdvanceCount = 0;
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const int* const symbol = FindCell(utility.VisibleSymbols, reel, segment);
            if (!symbol || !stage.CheckSymbolAttr(*symbol, "Advance")) continue;
            ++record.AdvanceCount;
            utility.SymbolAttr()[reel][segment].winningSymbol = true;
        }
}

void RenderAdvance(BonusAdvance& self) {
    Game& game = self.game;
    if (AdvanceOf(game).AdvanceCount <= 0 || !MeterPlayed(self)) return;
    Step(game);
    self.Ext<Visit>().stepTime = game.Now();
}

void DrawPopUp(Game& game, int turn) {
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("LevelUpPopup");
    stage.DrawMovie(Cat("MultiplierPopup", turn), 0, 0, layer, 1, 1, {}, nullptr);
    stage.DrawSprite(Cat("PopupImage", AdvanceOf(game).CurrentCount), 0, 0, layer, {}, nullptr, 1, 1);
}

Ref<State> Frame(State& state) {
    BonusAdvance& self = state.As<BonusAdvance>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    BonusAdvance& record = AdvanceOf(game);
    Visit& visit = self.Ext<Visit>();
    const double now = game.Now();
    if (!visit.pauseStart) {
        visit.pauseStart = now;
        visit.advancing = record.AdvanceCount > 0;
    }
    if (!visit.advancing) return self.DeriveNextState(self.GetNextState());
    const double pause = game.LYT.Number("PRESENTATION.ADVANCE_PAUSE_TIME", 0);
    if (now - *visit.pauseStart <= pause) return self.DeriveNextState(self.Name);
    if (std::exchange(visit.paused, false)) visit.stepTime = now;

    self.RenderAdvance();
    if (game.LYT.IsSet("WINCYCLE.SHOW_DIM")) game.Platform->UI->DrawDimOnReelArea(game.Layer("SymbolAnimation"));
    const bool pressed = game.Platform->Input->SpinPressed();
    if (!visit.popUp && ((record.AdvanceCount == 0 && MeterPlayed(self)) || pressed)) {
        while (record.AdvanceCount > 0) Step(game);
        visit.popUp = true;
        record.StartTime = now;
        int& turn = record.Ext<PopUpTurn>().index;
        turn = turn % PopUps + 1;
    }
    if (visit.popUp) {
        DrawPopUp(game, record.Ext<PopUpTurn>().index);
        if (now - record.StartTime > game.LYT.Number("PRESENTATION.ADVANCE_POPUP_TIME", 0) || pressed)
            return self.DeriveNextState(self.GetNextState());
    }
    return self.DeriveNextState(self.Name);
}

void OnStateEnd(State& self, State*) {
    self.Ext<Visit>() = {};
}

void Load(Game& game) {
    const Ref<BonusAdvance> advance = game.ShadowState->InsertBefore<BonusAdvance>({"winCycle"}, BonusOnly, "bonusAdvance", Frame);
    advance->FindAdvances = FindAdvances;
    advance->RenderAdvance = RenderAdvance;
    advance->OnStateEnd = OnStateEnd;
    game.ShadowStates["BonusAdvance"] = advance;
}

const Module module{"BonusStates/BonusAdvance", Load};

}  // namespace
}  // namespace rw
