// The family's win cycle: the bonus symbol's loop movie where it has one, each symbol's own movie otherwise, and a bonus cell
// without a movie of its own shows the whole bonus stack. Awards draw without dim, zoom or continuous bonus animation.
#include <cmath>
#include <map>
#include <utility>

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM129/QIM129.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

using Award = host::Award;

// No below-bet rule, and a symbol's own name is its default win movie.
std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return {};
    GameStage& stage = *game.Stage;
    const std::string name = stage.GetSymbolName(*symbol);
    std::string movie = name;
    if (game.Settings2->animationsLoop) {
        movie = name;
    } else if (*symbol == stage.GetBonusSymbol()) {
        movie = Cat(name, "Loop");
        if (!stage.MovieExists(movie)) movie = Cat(name, "WinCycle");
    } else if (self.UseLoopMovie()) {
        movie = Cat(name, "Loop");
    }
    if (!stage.MovieExists(movie)) return {};
    return movie;
}

// A cell that a super symbol covers plays that symbol's movie, registered with the animate state, where a configuration
// has the super symbols' pack; a cell that none covers shows its static outside the blink.
void DrawStaticOrSuperSymbol(WinCycle& self, int reel, int segment, const Award& award, bool blink) {
    SuperAnimate& supers = self.game.MainStates.animate->Ext<SuperAnimate>();
    if (supers.GetSuperSymbolMovie && supers.GetSuperSymbolMovie(reel, segment)) return;
    if (!blink) self.DrawSymbolSpriteAtPosition(reel, segment, self.GetSpriteForPosition(reel, segment, &award));
}

void DrawSuperSymbolMovies(WinCycle& self) {
    Game& game = self.game;
    SuperWinCycle& own = self.Ext<SuperWinCycle>();
    for (const auto& [movie, places] : std::exchange(game.MainStates.animate->Ext<SuperAnimate>().SuperSymbolMovies, {}))
        for (const SuperMovieEntry& place : places) {
            if (own.DrawSuperSymbolMovieAtPosition)
                own.DrawSuperSymbolMovieAtPosition(place.reel, place.segment, Cat(movie, own.SuperSymbolExtension), place.size);
            if (!self.HideStatics) continue;
            if (!game.HiddenSSTable.empty()) game.HiddenSSTable[place.reel][place.segment] = true;
            if (place.segment > 0) game.VisibleSymbolAttr->Hide(place.reel, place.segment);
        }
}

void DrawAward(WinCycle& self, const Award& award) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (self.ShowPaylines) self.DrawPaylines(award);
    const WildsPresent wilds = self.AreWildsPresent(award);
    double whole;
    const bool blink = std::modf(game.Now(), &whole) < self.FlashLength;
    if (self.CycleWinBanner) self.CycleWinBanner(&award);
    const bool continuous = self.ShouldDoContinuousAnimation();

    std::map<std::pair<int, int>, int> winning;
    for (const host::Cell& cell : award.involved) {
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
        if (!symbol) continue;
        winning[{reel, segment}] = *symbol;
        self.DrawBackgroundOverlay(reel, segment);
        if (const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment)) {
            if (continuous) continue;
            self.DrawSymbolMovieAtPosition(reel, segment, *movie);
            if (self.HideStatics) game.VisibleSymbolAttr->Hide(reel, segment);
        } else if (stage.GetSymbolName(*symbol) == BonusSymbolName) {
            DrawBonusStack(game, Cat(BonusSymbolName, "SuperStack"));
        } else {
            DrawStaticOrSuperSymbol(self, reel, segment, award, blink);
        }
    }
    DrawSuperSymbolMovies(self);
    if (continuous) self.DoContinuousAnimation(&award);
    if (game.LYT.IsSet("WINCYCLE.SHOW_WINBOX")) {
        const host::Tint color = self.GetAwardColor(award);
        for (const auto& [cell, symbol] : winning) self.DrawWinIndicator(symbol, cell.first, cell.second, color, wilds.split, wilds.triple);
    }
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) stage.RewindMovie(movie);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.DrawAward = DrawAward;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
