// "upgradingWilds", before "spin" where the layout asks for it: every locked wild plays its level's upgrade movie, and goes
// up a level as the movie ends, up to the triple.
#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "features/LOCKINGWILDS/LockingWilds.h"

namespace rw {
namespace {

constexpr int Triple = 3;

// The highest level of any locked cell; 0 for none.
int HighestLevel(Game& game) {
    int highest = 0;
    for (const List<int>& reel : LockingWildsOf(game).WildMatrixCount)
        for (const int level : reel) highest = std::max(highest, level);
    return highest;
}

bool EntryCondition(UpgradingWildsState& self, std::string_view) {
    Game& game = self.game;
    const LockingWildsHelper& helper = LockingWildsOf(game);
    for (int reel = 1; reel <= helper.WildMatrix.size(); ++reel)
        for (int row = 1; row <= helper.WildMatrix[reel].size(); ++row) {
            const int level = LockedLevel(game, reel, row);
            if (level > 0 && level < Triple) return true;
        }
    return false;
}

void OnStateStart(UpgradingWildsState& self, State*) {
    Game& game = self.game;
    const LockingWildsHelper& helper = LockingWildsOf(game);
    for (const std::string& asset : helper.LockedAsset) game.Stage->RewindMovie(Cat(helper.UpgradePrefix, asset));
    if (const int highest = HighestLevel(game); highest > 0)
        game.Stage->PlaySound(Cat(helper.UpgradePrefix, game.Stage->GetSymbolName(highest - 1)));
}

// Cells of one level share one movie and go up together; of two levels, only those whose movie ends first go up.
bool UpgradeWilds(UpgradingWildsState& self) {
    Game& game = self.game;
    DimForLocking(game);
    LockingWildsHelper& helper = LockingWildsOf(game);
    bool upgraded = false;
    for (int reel = 1; reel <= helper.WildMatrix.size(); ++reel)
        for (int row = 1; row <= helper.WildMatrix[reel].size(); ++row) {
            const int level = LockedLevel(game, reel, row);
            if (level == 0) continue;
            const std::string movie = Cat(helper.UpgradePrefix, LockedAssetOf(game, level));
            if (game.Symbol->Animate(reel, row, movie, false) || level >= Triple) continue;
            helper.WildMatrixCount[reel][row] = level + 1;
            upgraded = true;
        }
    return upgraded;
}

Ref<State> UpgradingFrame(UpgradingWildsState& self) {
    StageUtility& utility = self.game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    if (self.UpgradeWilds()) return self.DeriveNextState(self.GetNextState());
    return self.DeriveNextState(self.Name);
}

void Load(Game& game) {
    if (!LockingWildsOf(game).UpgradingWilds) return;
    const Ref<UpgradingWildsState> upgrading =
        game.ShadowState->InsertBefore<UpgradingWildsState>({"spin"}, LockingStages(game), "upgradingWilds", UpgradingFrame);
    upgrading->EntryCondition = EntryCondition;
    upgrading->OnStateStart = OnStateStart;
    upgrading->UpgradeWilds = UpgradeWilds;
    game.ShadowStates["UpgradingWilds"] = upgrading;
}

const Module module{"MainStates/MainUpgradingWilds", Load};

}  // namespace
}  // namespace rw
