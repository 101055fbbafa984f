// The free games' award parsing: an act with a collection award presents its collection first ("Fly"), and the state
// that the parsing chose is prepared once that is over. One collection award at most counts for each act.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "games/QIM071/QIM071.h"

namespace rw::QIM071 {
namespace {

using Awards = ParseAwards::Awards;

bool IsCollectionAward(Game& game, const host::Award& award) {
    return award.type && IsCollectionSymbol(game, *award.type);
}

std::string ParseCollection(ParseAwards& self) {
    Game& game = self.game;
    Awards& awards = game.Utility().ActInPlay().awards;
    std::string next = "invalid";
    if (!awards.empty()) {
        SortInPresentationOrder(self, awards);
        game.MainUtility->parseAwards->ConvertInvolvedReelSeg(awards);
        game.Utility().CurrentAward = 1;
        next = self.DetermineNextState(awards);
    }
    for (const host::Award& award : awards) {
        if (!IsCollectionAward(game, award)) continue;
        CollectionBonus& collection = CollectionOf(game);
        collection.stateAfterFly = next;
        next = "Fly";
        collection.CollectionWin += award.win;
        collection.startLoc = 0;
        collection.endLoc = LastCellNumber(game);
        break;
    }
    if (next != "Fly" && !awards.empty()) PrepareStateAfterFly(game, next);
    return next;
}

// A collection award sounds nothing, so that the sound passes on to the next award.
std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    return IsCollectionSymbol(game, symbol) ? std::string() : game.Stage->GetSymbolName(symbol);
}

// A win of collection symbols alone is not animated: some other award needs a cell whose symbol has a movie.
bool ShouldGoToAnimate(Previous<&ParseAwards::ShouldGoToAnimate> previous, ParseAwards& self, Awards& awards) {
    if (!previous(self, awards)) return false;
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    for (const host::Award& award : awards) {
        if (IsCollectionAward(game, award)) continue;
        for (const host::Cell& cell : award.involved) {
            const int* const symbol = FindCell(game.Utility().VisibleSymbols, cell.reel + 1, cell.segment + 1);
            if (symbol && stage.MovieExists(stage.GetSymbolName(*symbol))) return true;
        }
    }
    return false;
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extend(game.BonusUtility->parseAwards);
    parse->exec = ParseCollection;
    parse->GetWinSoundForSymbolType = GetWinSoundForSymbolType;
    parse->ShouldGoToAnimate.Wrap(ShouldGoToAnimate);
    game.BonusUtility->parseAwards = parse;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw::QIM071
