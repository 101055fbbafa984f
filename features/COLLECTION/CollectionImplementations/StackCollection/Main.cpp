// The stack collection, main side: the meter, its reset as the main stage starts, and the main stage's award parsing,
// which moves the collection award into the first main act so that it is presented in the main game after the bonus.
#include "common/Game.h"
#include "common/MainUtility/MainParseAwards.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

constexpr std::string_view ParseId = "COLLECTION.StackCollection.parseAwards";

void Reset(Game& game) {
    StackCollectionOf(game).Reset();
}

}  // namespace

void MoveCollectionAward(Game& game) {
    Money& collectionAward = game.BonusUtility->Ext<StackCollectionAward>().collectionAward;
    collectionAward = 0;
    List<Award>& awards = game.CurrentAct().awards;
    List<Award> moved, kept;
    for (Award& award : awards) (award.type == -1 ? moved : kept).push_back(std::move(award));
    if (moved.empty()) {
        awards = std::move(kept);
        return;
    }
    awards = std::move(kept);
    List<Award>& first = game.GameResults.at("Main").acts[1].awards;
    for (Award& award : moved) {
        collectionAward = award.win;
        first.push_back(std::move(award));
    }
}

namespace {

std::string Parse(ParseAwards& self) {
    MoveCollectionAward(self.game);
    return self.Parent(ParseId).CallFor(self);
}

void Load(Game& game) {
    LoadMainSide(game, "CollectionImplementations/StackCollection/Meter", Reset);
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, ParseId);
    parse->exec = Parse;
    game.MainUtility->parseAwards = parse;
}

const Module module{"CollectionImplementations/StackCollection/Main", Load};

}  // namespace
}  // namespace rw
