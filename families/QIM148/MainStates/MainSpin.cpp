// Every ways award's cells are rebuilt from the reels: in the free games a reel that shows a wild counts whole, since the wild
// will cover it; elsewhere the cells of the award's symbol and the wilds, reel by reel from the top. Awards without a reel
// count (scatters, the bonus) keep the host's cells.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "host/WaysAward.h"

namespace rw {
namespace {

bool ShowsWild(Game& game, const List<int>& column) {
    for (const int symbol : column)
        if (game.Symbol->Attr(symbol, "Wild")) return true;
    return false;
}

void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (host::Award& award : awards) {
        const host::WaysSpan* const span = award.FindExt<host::WaysSpan>();
        if (!span) continue;
        award.involved.clear();
        for (int reel = 1; reel <= span->reelCount && reel <= visible.size(); ++reel) {
            const List<int>& column = visible[reel];
            const bool wholeReel = game.InBonus() && ShowsWild(game, column);
            for (int segment = 1; segment <= column.size(); ++segment) {
                const int symbol = column[segment];
                if (wholeReel || game.Symbol->Attr(symbol, "Wild") || award.type == symbol)
                    award.involved.push_back({.reel = reel - 1, .segment = segment - 1});
            }
        }
    }
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList = ModifyAwardList;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
