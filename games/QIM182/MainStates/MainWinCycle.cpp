// The win cycle dims the reels with the full-reel fade while it draws an award, and queues each winning cell's movie or
// still in the symbol matrix, so that winning cells show at full brightness over the rest at half. The return win cycle
// leaves the matrix empty too.
#include <cmath>

#include "common/Game.h"
#include "common/Library/ExtendedReelSpin.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "core/Maybe.h"
#include "games/QIM182/QIM182.h"

namespace rw {
namespace {

// Each frame Frame picks the award to show, DrawAward fills the symbol matrix from it, and only
// then are the symbols drawn, dimmed if an award was shown. The matrix is shared with the reels,
// which take their movies from it, so queueing has to come before drawing. EmptyMatrix clears it
// as the state ends.
constexpr std::string_view Id = "QIM182.winCycle";
// The size of the game's symbol art, which the win box is scaled from.
constexpr WinCycle::Size SymbolArt{224, 136};

void DrawSymbolMovie(State& self, int reel, int segment, std::string_view movie) {
    static_cast<WinCycle&>(self).DrawSymbolMovieAtPosition(reel, segment, movie);
}

// Gathered while the cells are queued, so that the win boxes can be drawn in a second pass, after
// every cell has been handled.
struct WinningCell {
    Maybe<int> symbol;
    int reel = 1, segment = 1;
};

void DrawAward(WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (self.ShowPaylines) self.DrawPaylines(award);
    const WildsPresent wilds = self.AreWildsPresent(award);
    const double now = game.Now();
    // The still is off for the first FlashLength of each whole unit of the clock: with 0.25, it is
    // off at 12.1 and back on from 12.25 until 13.
    const bool blinkOff = now - std::floor(now) < self.FlashLength;
    SymbolMatrix& matrix = SymbolMatrixOf(game);
    matrix.Replace(game.Stage->GetReelCount());
    if (self.CycleWinBanner) self.CycleWinBanner(&award);
    const bool staticOverride = game.LYT.IsSet("WINCYCLE.DRAW_STATIC_OVERRIDE"), zoom = game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM");
    std::vector<WinningCell> winning;
    for (const host::Cell& involved : award.involved) {
        // An award counts reels and segments from 0, the matrices from 1: an involved cell at 0, 2
        // is looked up at 1, 3. One that either matrix lacks gets neither movie nor win box.
        const int reel = involved.reel + 1, segment = involved.segment + 1;
        SymbolCell* const cell = FindCell(utility.SymbolAttr(), reel, segment);
        const int* const symbol = FindCell(utility.VisibleSymbols, reel, segment);
        if (!cell || !symbol) continue;
        winning.push_back({*symbol, reel, segment});
        const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
        if (movie && !staticOverride) {
            // These movies are left to DoContinuousAnimation after the loop. The cell is already
            // in the winning list, so it still gets its box, and cells without a movie are still
            // zoomed or queued as stills below.
            if (self.ContinuousAnimation) continue;
            QueueStateMovie(game, reel, segment, *movie, self, DrawSymbolMovie);
            if (self.HideStatics) cell->show = false;
        } else if (zoom) {
            cell->show = false;
            QueueStateMovie(game, reel, segment, cell->name, self, DrawSymbolMovie);
        } else {
            matrix.Queue(reel, segment, {.Static = cell->name});
            // Written both ways, unlike the branches above that only hide, so the blink brings the
            // cell back.
            cell->show = !blinkOff;
        }
    }
    if (self.ContinuousAnimation) self.DoContinuousAnimation(&award);
    if (game.LYT.IsSet("WINCYCLE.SHOW_WINBOX"))
        for (const WinningCell& cell : winning)
            self.DrawWinIndicator(cell.symbol, cell.reel, cell.segment, self.GetAwardColor(award), wilds.split, wilds.triple);
    // The set is emptied as it is taken, so a movie is rewound once however many cells share it,
    // and not between one cell and the next.
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) game.Stage->RewindMovie(movie);
}

Ref<State> Frame(WinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    RollupPlayer& rollup = *game.RollupPlayer;
    if (ExtendedReelSpin* const loop = ExtendedReelSpinOf(game)) loop->checkToStopReelSpin(game);
    self.zoomScale.reset();
    (*utility.CommonRender)();
    rollup.Update();
    bool drawn = false;
    if (host::Award* award = game.CurrentAward()) {
        // With the timer at 10 and a CycleLength of 2, the award stays through 12 and is changed
        // after it. If CycleAward gives none, this frame draws no award and no dim, and
        // allAwardsShown is left alone, as it is set only when there was no current award to begin
        // with.
        if (game.Now() > utility.timer + self.CycleLength) {
            award = (*self.CycleAward)(self);
            if (award) game.SystemText->Update->ShowWin(*award, utility.CurrentLine, self.GetAwardColor(*award));
        }
        if (award) {
            self.DrawAward(*award);
            drawn = true;
        }
    } else {
        utility.allAwardsShown = true;
    }
    DrawSymbols& draw = *utility.DrawSymbols;
    if (drawn) {
        DrawFullReelFade(game);
        draw(1.0);
    } else {
        draw();
    }
    if (rollup.IsCelebrating())
        self.DoCelebration();
    else if (game.Slot->IsSoundPlaying("Celebration"))
        game.Slot->StopSound("Celebration");
    // The roll-up was updated earlier in the frame, so input can open on the very frame it ends,
    // provided no transition is playing or pending and the act ends the round.
    if (!rollup.IsRollingUp() && !game.TransitionPlaying && !game.CurrentTransition && game.Platform && game.Platform->Input &&
        self.ActEndsRound())
        game.Platform->Input->Enable(true);
    return self.SubDeriveNextState("winCycle");
}

void EmptyMatrix(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    // A reel clears its row only after drawing, and a disabled reel returns before that, so a
    // queued cell could otherwise outlive the state.
    SymbolMatrixOf(self.game).EmptyRows();
    previous(self, next);
}

void Load(Game& game) {
    StageStates& main = game.MainStates;
    // Set on the state before it is extended; the overrides below go on the extension.
    main.winCycle->WinBoxSize = SymbolArt;
    main.winCycle = extendWithId(main.winCycle, Id);
    main.winCycle->exec = Frame;
    main.winCycle->DrawAward = DrawAward;
    main.winCycle->OnStateEnd.Wrap(EmptyMatrix);
}

void LoadReturn(Game& game) {
    // The return win cycle is wrapped in place, not extended, and takes only the clearing from
    // here, not Frame or DrawAward.
    game.MainStates.returnFromBonusWinCycle->OnStateEnd.Wrap(EmptyMatrix);
}

const Module module{"MainStates/MainWinCycle", Load};
const Module returnModule{"MainStates/MainReturnFromBonusWinCycle", LoadReturn};

}  // namespace
}  // namespace rw
