// The wild cells that an expansion covers play no win movie of their own: the row shows the expansion's loop alone, drawn
// at its anchor on reel 2, which is never covered.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "games/QIM207/QIM207.h"

namespace rw {
namespace {

constexpr int AnchorReel = 2;

}  // namespace

bool CoveredWild(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    const int wild = game.Stage->GetSymbolAtAttr("Wild", std::nullopt);
    if (!symbol || wild < 0 || *symbol != wild || reel == AnchorReel) return false;
    const List<MoviePosition>* const expansions = ExpansionListOf(game);
    if (!expansions) return false;
    for (const MoviePosition& position : *expansions)
        if (position.Segment == segment && reel <= position.Reel + position.Expansion) return true;
    return false;
}

bool DrawUncoveredMovie(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view name,
                        std::optional<int> layer) {
    if (!CoveredWild(self.game, reel, segment)) previous(self, reel, segment, name, layer);
    return false;
}

// While the state plays, a covered wild has no movie: the state would wait for ever for one that it never draws. The award
// parse before it still finds the movie, to rewind it and mark the cell as an animated win.
std::optional<std::string> NoMovieWhereCovered(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment) {
    Game& game = self.game;
    if (game.CurrentState().get() == &self && CoveredWild(game, reel, segment)) return std::nullopt;
    return previous(self, reel, segment);
}

void SuppressCoveredWilds(Animate& animate) {
    animate.DrawSymbolMovieAtPosition.Wrap(DrawUncoveredMovie);
    animate.GetMovieForPosition.Wrap(NoMovieWhereCovered);
}

namespace {

void Load(Game& game) {
    SuppressCoveredWilds(*game.BonusStates.Slot<Animate>("animate"));
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
