// The win cycle, which the bonus copies: a winning symbol 1, or a minor, plays its plain movie; the winning cells' stills
// give way to their movies; the win box marks them; the celebration is the family's.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int AnimatedSymbol = 1;

bool PlaysPlainMovie(Game& game, int symbol) {
    return symbol == AnimatedSymbol || game.Symbol->Attr(symbol, "Minor");
}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    return StageWinMovie(self, reel, segment, PlaysPlainMovie);
}

// A cell of the award shown stands alone: its still is hidden under its win movie. A cell of the award outside the reels is
// passed over.
void MarkWinningSegments(WinCycle& self, const Award* award) {
    Game& game = self.game;
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (List<SymbolCell>& reel : cells)
        for (SymbolCell& cell : reel) cell.winningSymbol = false;
    if (!award) return;
    for (const host::Cell& involved : award->involved)
        if (SymbolCell* const cell = FindCell(cells, involved.reel + 1, involved.segment + 1)) {
            cell->winningSymbol = true;
            game.VisibleSymbolAttr->Hide(involved.reel + 1, involved.segment + 1);
        }
}

// Every animating cell plays its movie over a hidden still: the award's cells on the animation layer, the others on the
// static one.
void DoContinuousAnimation(WinCycle& self, const Award*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int animationLayer = game.Layer("SymbolAnimation"), staticLayer = game.Layer("SymbolStatic");
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const bool* const animates = FindCell(utility.AnimateMatrix, reel, segment);
            if (!animates || !*animates) continue;
            const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
            if (!movie) continue;
            game.VisibleSymbolAttr->Hide(reel, segment);
            self.DrawSymbolMovieAtPosition(reel, segment, *movie, cells[reel][segment].winningSymbol ? animationLayer : staticLayer);
        }
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.MarkWinningSegments = MarkWinningSegments;
    winCycle.DoContinuousAnimation = DoContinuousAnimation;
    winCycle.DrawWinIndicator = winCycle.DrawWinBox.Get();
    winCycle.CelebrationMovie = "MobileCelebration_Ornavel";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
