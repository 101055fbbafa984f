// In the free games a win goes through the animate state only when a wild takes part in it, and a wild in any award may give
// the win sound of each.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Wild = "Wild";

// The wilds shown in the cells of the awards, as the host counts cells from 0.
List<int> WildsInvolved(Game& game, const ParseAwards::Awards& awards) {
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    List<int> wilds;
    for (const host::Award& award : awards)
        for (const host::Cell& cell : award.involved)
            if (const int* const symbol = FindCell(visible, cell.reel + 1, cell.segment + 1); symbol && game.Symbol->Attr(*symbol, Wild))
                wilds.push_back(*symbol);
    return wilds;
}

bool AnimateWithAWild(Previous<&ParseAwards::ShouldGoToAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    return previous(self, awards) && !WildsInvolved(self.game, awards).empty();
}

void AddTheWilds(Previous<&ParseAwards::GetAudioControlInvolved> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    if (!self.winSymbols) self.winSymbols.emplace();
    for (const int wild : WildsInvolved(game, awards)) self.winSymbols->insert(game.Stage->GetSymbolName(wild));
}

void Load(Game& game) {
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    parse.ShouldGoToAnimate.Wrap(AnimateWithAWild);
    parse.GetAudioControlInvolved.Wrap(AddTheWilds);
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
