// The roll-up of a main act leaves out the pick's credits, which the pick rolls up itself, and adds the collection award that
// the last free spin moved into the main act; a free spin's leaves that award out for the main game.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM145.parseAwards";

// The main stage's parse starts afresh; the bonus copy leaves the main act's credits alone. In a bonus that a pick led into
// the collection award leaves its free spin for the main act, whose roll-up after the return pays it.
std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    if (!game.InBonus())
        SuperSelectOf(*game.MainUtility).pickWinAmount = 0;
    else if (SuperSelectOf(game).winAfterBonus)
        MoveCollectionAward(game);
    return self.Parent(Id).CallFor(self);
}

Money ComputeWin(ParseAwards& self) {
    Game& game = self.game;
    const Money& collection = game.BonusUtility->Ext<StackCollectionAward>().collectionAward;
    const Money& win = game.CurrentAct().win;
    // A bonus that no pick led into returns the common way, with no roll-up of the main act after it: its free spin keeps
    // the award and pays it.
    if (game.InBonus()) return SuperSelectOf(game).winAfterBonus ? win - collection : win;
    return win - SuperSelectOf(*game.MainUtility).pickWinAmount + collection;
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, Id);
    parse->exec = Parse;
    parse->ComputeWin = ComputeWin;
    game.MainUtility->parseAwards = parse;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
