// "MajorCaptureHighlight": the reels dim, and the new major's cells stay bright over the dim, until the step's time is up or
// the player presses spin. It takes the award parsing over from the spin for the end of the chain.
#include <algorithm>

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

const host::Award* PresentedAward(Game& game) {
    return game.CurrentAct().awards.Find(MajorCaptureOf(game).captureAward);
}

void StateStart(State& self, State*) {
    Game& game = self.game;
    if (const host::Award* award = PresentedAward(game))
        for (const host::Cell& cell : award->involved) game.VisibleSymbolAttr->Hide(cell.reel + 1, cell.segment + 1);
    game.Utility().timer = game.Now();
}

std::string GetNextState(InsertedState& self) {
    Game& game = self.game;
    if (self.afterFunctor) {
        self.FinishState();
        MajorCaptureOf(game).afterFunctor = self.afterFunctor.Get();
        self.afterFunctor.Clear();
    }
    return self.afterState;
}

Ref<State> StateFunction(State& state) {
    InsertedState& self = state.As<InsertedState>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    const HighlightStep& step = MajorCaptureOf(game).Highlight;
    const double elapsed = game.Now() - utility.timer;
    const double alpha = step.fadeDuration > 0 ? std::min(elapsed / step.fadeDuration, 1.0) : 1.0;
    const Area& area = game.Platform->Settings->reelArea;
    game.Slot->DrawSprite("common_Dim", area.x, area.y, game.Layer("ReelFade"), Surface::GenerateColor(alpha, 1, 1, 1), nullptr,
                          std::ceil(area.width / 4), std::ceil(area.height / 4));
    if (const host::Award* award = PresentedAward(game)) {
        Grid<SymbolCell>& cells = utility.SymbolAttr();
        for (const host::Cell& cell : award->involved) {
            const int reel = cell.reel + 1, segment = cell.segment + 1;
            if (const SymbolCell* shown = FindCell(cells, reel, segment))
                game.Symbol->Draw(reel, segment, shown->name, game.Layer("ReelFade") + 1, std::nullopt);
        }
    }
    if (elapsed > step.totalDuration || game.Platform->Input->SpinPressed()) return self.DeriveNextState(self.GetNextState());
    return self.DeriveNextState(self.Name);
}

void StateEnd(State& self, State*) {
    self.game.VisibleSymbolAttr->ShowAll();
}

void Load(Game& game) {
    HighlightStep& step = MajorCaptureOf(game).Highlight;
    step.fadeDuration = game.LYT.Number("FEATURE.MAJOR_CAPTURE_CONFIG.HIGHLIGHT.FADE_TIME");
    step.totalDuration = game.LYT.Number("FEATURE.MAJOR_CAPTURE_CONFIG.HIGHLIGHT.TOTAL_TIME");
    step.StateFunction = StateFunction;
    step.StateStart = StateStart;
    step.StateEnd = StateEnd;
    step.NextState = GetNextState;
}

const Module module{"MajorCaptureHighlight", Load};

}  // namespace

}  // namespace rw
