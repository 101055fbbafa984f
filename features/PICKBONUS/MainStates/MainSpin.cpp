// The spin marks an act with a picked list as a pick act and parks its next-stage key; the award take-over holds the pick
// win back from the win cycle, and lets the pick award frame the visible pick symbols.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "features/PICKBONUS/PickBonus.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

// Marks a spin's act as a pick act and sets its pick win aside until the pick intro ends. Load
// hooks both steps into the spin state. MarkPickSpin works when that state starts, swapping the
// act's next-stage key, and TakeOverAwards moves win from the act and its awards into the shared
// PickBonus record. The intro later puts the win back, and the outro restores the key.
bool CarriesPicks(const Act& act) {
    for (const host::Award& award : act.awards)
        if (IsPickAward(award)) return true;
    return false;
}

void MarkPickSpin(Previous<&Spin::OnStateStart> previous, Spin& self, rw::State* last) {
    previous(self, last);
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    pick.AfterPick = pick.HandledPlayerLevelup = pick.HandledGameLevelup = pick.AddAdditionalGame = pick.AddAdditionalPlayer = false;
    game.MainUtility->pickBonus = false;
    Act& act = game.CurrentAct();
    if (!CarriesPicks(act)) return;
    // The real key must be saved before it is overwritten, since the outro copies NextStageHolder
    // back into the act.
    pick.NextStageHolder = act.nextStageKey;
    act.nextStageKey = "PickState";
    game.MainUtility->pickBonus = true;
}

void TakeOverAwards(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    pick.Win = 0;
    Act& act = game.CurrentAct();
    const Settings& settings = *game.Settings2;
    for (host::Award& award : awards) {
        if (!IsPickAward(award)) continue;
        pick.Win += award.win;
        // The sum leaves the act while each award keeps its share in HeldWin: an act win of 50
        // with a pick award of 20 becomes 30, with 20 in pick.Win.
        act.win -= award.win;
        award.Ext<PickAward>().HeldWin = award.win;
        award.win = 0;
        bool found = false;
        for (int reel = 1; reel <= settings.reel.size(); ++reel)
            for (int segment = 1; segment <= settings.reel[reel].size(); ++segment) {
                const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
                if (!symbol || !game.Symbol->Attr(*symbol, "Pick")) continue;
                // Cells are searched from 1 but stored from 0, so reel 3, segment 2 is stored as
                // {2, 1}.
                award.involved.push_back({reel - 1, segment - 1});
                found = true;
            }
        if (found) award.type = Require(game.host.evaluator, "the host's evaluator").GetSymbolAtAttributeIndex(game.StageName(), "Pick", 0);
    }
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(MarkPickSpin);
    spin.ModifyAwardList = TakeOverAwards;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
