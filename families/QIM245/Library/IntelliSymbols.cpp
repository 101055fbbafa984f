// A big-win anticipation chain goes on over the reels only with one and the same big-win symbol; jackpot symbols join any
// chain, and a reel marked for the bonus anticipation adds its bonus cells.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/STEPPER/Stepper.h"

namespace rw::QIM245 {
namespace {

std::string Attribute(Game& game, std::string_view key) {
    return std::string(game.LYT.Text(Cat("FEATURE.STEPPER_CONFIG.", key), ""));
}

SegmentFinding FindSegments(IntelliSymbols& self, AnticipationHandler& record, int reel, std::optional<int> firstSymbol, SmartBunch bunch) {
    Game& game = self.game;
    StepperIntelliSymbols& rule = self.Ext<StepperIntelliSymbols>();
    GameStage& stage = *game.Stage;
    const std::string big = Attribute(game, "BIG_WIN_ATTR"), jackpot = Attribute(game, "JACKPOT_WIN_ATTR");
    const bool middleOnly = stage.GetActivePaylines() == 1;
    const bool bonusSmart = record.Ext<StepperAnticipation>().bonusSmart.ValueOr(reel, false);
    const int rows = stage.GetSegmentCount(reel);
    for (int row = middleOnly ? 2 : 1; row <= (middleOnly ? 2 : rows); ++row) {
        const int symbol = record.ReelPicture[reel][row];
        if (stage.CheckSymbolAttr(symbol, big)) {
            if (firstSymbol && *firstSymbol != symbol) continue;
            rule.majorFound = true;
            firstSymbol = symbol;
        } else if (stage.CheckSymbolAttr(symbol, jackpot)) {
            rule.wildFound = true;
            if (!firstSymbol) firstSymbol = symbol;
        } else if (bonusSmart && symbol == stage.GetBonusSymbol()) {
            // The bonus cells join the bunch and choose no symbol.
            rule.bonusFound = true;
        } else {
            continue;
        }
        rule.AddToSmartBunch(bunch, reel, row);
    }
    return {firstSymbol, std::move(bunch)};
}

void Load(Game& game) {
    game.IntelliSymbols->Ext<StepperIntelliSymbols>().FindSegments = FindSegments;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw::QIM245
