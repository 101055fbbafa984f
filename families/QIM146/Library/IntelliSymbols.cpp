// Each spin notes the reels where a pick-bonus or a respin symbol lands; a respin symbol's landing movie starts afresh.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

// Runs after the wrapped processing and adds the family's two marks for each reel to the same
// record.
void MarkLandings(Previous<&IntelliSymbols::ProcessBySymbol> previous, IntelliSymbols& self, AnticipationHandler& record) {
    previous(self, record);
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    LandingSmarts& smarts = record.Ext<LandingSmarts>();
    // Drops the marks of the previous spin; otherwise the new ones would be appended behind them
    // and no longer match their reels.
    smarts = {};
    for (int reel = 1; reel <= ActiveSettings(game).reel.size(); ++reel) {
        // Both marks are pushed before the column is looked up, so a reel without a column still
        // holds its place and position 3 remains reel 3.
        bool& pick = smarts.PickSmart.push_back(false);
        bool& respin = smarts.RespinSmart.push_back(false);
        const List<int>* const column = record.ReelPicture.Find(reel);
        if (!column) continue;
        for (const int symbol : *column) {
            if (stage.CheckSymbolAttr(symbol, "Respin")) {
                respin = true;
                // The name must match the one that Reel.cpp draws: on reel 3, RTSmart3, or
                // RTRTSmart3 during respins.
                stage.RewindMovie(Cat(InRespin(game) ? "RT" : "", "RTSmart", reel));
            }
            if (stage.CheckSymbolAttr(symbol, "PickBonus")) pick = true;
        }
    }
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol.Wrap(MarkLandings);
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
