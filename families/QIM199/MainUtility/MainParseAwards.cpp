// A pick act always rings the bell, with the pick's banner and message; the host sends the pick award without cells, so
// they are found on the reels.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

void FillPickCells(Game& game, List<host::Award>& awards) {
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (host::Award& award : awards) {
        // Awards without a type, of another symbol or with cells already are left alone. The last
        // test also keeps a second parse from adding the same cells again.
        if (!award.type || !game.Stage->CheckSymbolAttr(*award.type, "PickBonus") || !award.involved.empty()) continue;
        // The grid counts from 1 and the award's cells from 0, so a match on reel 3, segment 2 is
        // stored as {2, 1}.
        for (int reel = 1; reel <= visible.size(); ++reel)
            for (int segment = 1; segment <= visible[reel].size(); ++segment)
                if (visible[reel][segment] == *award.type) award.involved.push_back({reel - 1, segment - 1});
    }
}

std::string Parse(Previous<&ParseAwards::exec> previous, ParseAwards& self) {
    // The cells are filled in before the wrapped parse, so that it already finds them on the
    // awards. Without a current act only the wrapped parse runs.
    if (host::Act* const act = self.game.FindCurrentAct()) FillPickCells(self.game, act->awards);
    return previous(self);
}

std::string GetWinSoundForSymbolType(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int symbol) {
    return symbol == DoubleBonusSymbol ? std::string("BO1BO2Scatter") : previous(self, symbol);
}

bool ShouldGoToBell(Previous<&ParseAwards::ShouldGoToBell> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    // The wrapped rule is asked first, and its yes stands; a pick act only turns a no into a yes.
    return previous(self, awards) || IsPickActNow(self.game);
}

void HandleBell(Previous<&ParseAwards::HandleBell> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    // The common handling runs first, so the pick's banner and message are the last ones set.
    previous(self, awards);
    Game& game = self.game;
    if (!IsPickActNow(game)) return;
    game.BannerManager->EnableBanner("FGAwardedBanner", false);
    game.BannerManager->GoTo("PBAwardedBanner", true);
    game.SystemText->Update->PickBonusAwarded();
}

void Load(Game& game) {
    Ref<ParseAwards>& parse = game.MainUtility->parseAwards;
    // The variable is a reference to the utility's own member, so this assignment installs the
    // extended copy, and the wraps below have to come after it to land on that copy.
    parse = extendWithId(parse, "QIM199.parseAwards");
    parse->exec.Wrap(Parse);
    parse->GetWinSoundForSymbolType.Wrap(GetWinSoundForSymbolType);
    parse->ShouldGoToBell.Wrap(ShouldGoToBell);
    parse->HandleBell.Wrap(HandleBell);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM199
