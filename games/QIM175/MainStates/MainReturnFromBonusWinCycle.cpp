// After the bonus the reels are drawn under the interface, the roll-up always runs, the act's awards cycle on the main win
// cycle's record with the bonus award leaving the message as it was, and the bonus symbols loop their movie without text
// over their hidden statics. The main win cycle leaves out the bonus loop movie meanwhile.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

// Runs the win cycle shown on the return from the bonus. Frame draws the reels and the interface,
// advances the roll-up, lets CycleOnMainRecord step and draw the awards through the main win
// cycle's own methods, then animates the bonus cells. The start and end handlers bracket this by
// hiding the bonus statics and showing all symbols again. Because the main record draws the
// awards, the filter for the bonus loop movie is wrapped onto that record, not onto this state.
constexpr std::string_view Id = "QIM175.returnFromBonusWinCycle";

// A cell that FindCell does not find counts as no bonus.
bool ShowsBonus(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && *symbol == game.Stage->GetBonusSymbol();
}

template <class Each>
void ForBonusCells(Game& game, Each each) {
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment)
            if (ShowsBonus(game, reel, segment)) each(reel, segment);
}

void CycleOnMainRecord(Game& game) {
    WinCycle& main = *game.MainStates.winCycle;
    host::Award* award = game.CurrentAward();
    if (!award) return;
    // The award changes once more than CycleLength has passed since the timer; until then the
    // current one is drawn again each frame. If CycleAward gives none, nothing is drawn.
    if (game.Now() > game.Utility().timer + main.CycleLength) {
        award = (*main.CycleAward)(main);
        if (!award) return;
        if (award->type != game.Stage->GetBonusSymbol())
            game.SystemText->Update->ShowWin(*award, game.Utility().CurrentLine, main.GetAwardColor(*award));
    }
    main.DrawAward(*award);
}

Ref<State> Frame(WinCycle& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    RollupPlayer& rollup = *game.RollupPlayer;
    WinCycle& main = *game.MainStates.winCycle;
    self.zoomScale.reset();
    stage.DrawSymbols();
    stage.CommonRender();
    rollup.Update();
    if (rollup.IsCelebrating()) main.DoCelebration();
    CycleOnMainRecord(game);
    const std::string noText = Cat(game.Stage->GetSymbolName(game.Stage->GetBonusSymbol()), "NoText");
    ForBonusCells(game, [&game, &noText](int reel, int segment) {
        game.VisibleSymbolAttr->Hide(reel, segment);
        // False is taken as the movie's end: the rewind starts it over, which makes it loop.
        if (!game.Symbol->Animate(reel, segment, noText, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt))
            game.Symbol->Rewind(reel, segment, "", "NoText");
    });
    const double now = game.Now();
    if (!self.GameOverStart) self.GameOverStart = now;
    // The wait restarts from this frame's time: from 10 with a duration of 3, a frame at 13.2
    // swaps the message and the next swap comes after 16.2.
    if (now > *self.GameOverStart + self.MessageLeftCycleDuration) {
        game.Event->Trigger("SwapMessageLeftBonusReturn");
        self.GameOverStart = now;
    }
    return self.DeriveNextState("returnFromBonusWinCycle");
}

// Frame draws the symbols before it hides the bonus cells, so the statics must be hidden already
// when the first frame comes.
void HideBonusStatics(Previous<&State::OnStateStart> previous, State& self, State* before) {
    if (previous) previous(self, before);
    Game& game = self.game;
    ForBonusCells(game, [&game](int reel, int segment) { game.VisibleSymbolAttr->Hide(reel, segment); });
}

void ShowEverySymbol(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    if (previous) previous(self, next);
    self.game.VisibleSymbolAttr->ShowAll();
}

// The flag is read at each call, so outside the return from the bonus the movie goes through to
// the wrapped routine.
void LeaveOutBonusLoop(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment,
                       std::string_view movie, std::optional<int> layer) {
    if (movie == "BO1Loop" && self.game.MainUtility->returnFromBonus) return;
    if (previous) previous(self, reel, segment, movie, layer);
}

void Load(Game& game) {
    const Ref<WinCycle> state = extendWithId("returnFromBonusWinCycle", game.MainStates.returnFromBonusWinCycle, Id);
    state->exec = Frame;
    state->OnStateStart.Wrap(HideBonusStatics);
    state->OnStateEnd.Wrap(ShowEverySymbol);
    state->MessageLeftCycleDuration = 3;
    game.MainStates.returnFromBonusWinCycle = state;
    game.MainStates.winCycle->DrawSymbolMovieAtPosition.Wrap(LeaveOutBonusLoop);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
