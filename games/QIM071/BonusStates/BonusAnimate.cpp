// The bonus animation plays a winning collection symbol's loop movie, and is skipped when only collection symbols won.
#include <set>
#include <string>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainParseAwards.h"
#include "games/QIM071/QIM071.h"

namespace rw::QIM071 {
namespace {

bool IsCollectionCell(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && IsCollectionSymbol(game, *symbol);
}

// The loop movies that the bonus animation gives collection symbols.
struct CollectionLoops : Extension<Game> {
    std::set<std::string, std::less<>> movies;
};

std::optional<std::string> LoopingCollectionMovie(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment) {
    std::optional<std::string> movie = previous(self, reel, segment);
    Game& game = self.game;
    if (!movie || !IsCollectionCell(game, reel, segment)) return movie;
    *movie += "Loop";
    game.Ext<CollectionLoops>().movies.insert(*movie);
    Surface& surface = SymbolSurface(game);
    if (surface.MovieIsDone(*movie)) surface.RewindMovie(*movie);
    return movie;
}

// A collection symbol's loop plays for as long as the other wins animate, and holds the state no longer: started again
// whenever it ends, it would keep the animation of an act that collects and wins besides for ever.
bool LoopsHoldNothing(Previous<&Animate::IsStillAnimating> previous, Animate& self, std::string_view movie) {
    Game& game = self.game;
    if (game.InBonus() && game.Ext<CollectionLoops>().movies.contains(movie)) return false;
    return previous(self, movie);
}

bool AnyOtherWinAnimates(Game& game) {
    for (const List<SymbolCell>& reel : game.Utility().SymbolAttr())
        for (const SymbolCell& cell : reel)
            if (cell.animatedWin && !IsCollectionSymbol(game, cell.index)) return true;
    return false;
}

void SkipCollectionOnlyWins(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    if (AnyOtherWinAnimates(game)) return;
    self.As<Animate>().Finished = true;
    StageUtility& utility = game.Utility();
    if (!utility.highestWin) return;
    const std::string sound = utility.parseAwards->GetWinSoundForSymbolType(*utility.highestWin);
    if (!sound.empty()) game.Stage->StopSound(sound);
}

void Load(Game& game) {
    Animate& animate = *game.BonusStates.animate;
    animate.GetMovieForPosition.Wrap(LoopingCollectionMovie);
    animate.OnStateStart.Wrap(SkipCollectionOnlyWins);
    // The animation asks the main stage's state whether a movie still plays.
    game.MainStates.animate->IsStillAnimating.Wrap(LoopsHoldNothing);
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw::QIM071
