// The expansions' banner requests find no banner in the game's lists; they ask silently. The game's expansion list lives in
// the bonus stage's copy of the expanding-wilds state.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/StateTable.h"
#include "games/QIM207/QIM207.h"

namespace rw {

List<MoviePosition>* ExpansionListOf(Game& game) {
    const Ref<State> found = game.BonusStates.Find("ExpandingWildsFeature");
    if (!found) return nullptr;
    ExpansionList& expansions = found->As<ExpandingWildsState>().Expansions;
    return expansions.empty() ? nullptr : &expansions[1]->MoviePositions;
}

bool AnyExpansion(Game& game) {
    const List<MoviePosition>* const expansions = ExpansionListOf(game);
    return expansions && !expansions->empty();
}

const MoviePosition* ExpansionAnchoredAt(Game& game, int reel, int segment) {
    const List<MoviePosition>* const expansions = ExpansionListOf(game);
    if (!expansions) return nullptr;
    for (const MoviePosition& position : *expansions)
        if (position.Reel == reel && position.Segment == segment) return &position;
    return nullptr;
}

namespace {

void Load(Game& game) {
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
