// The host's own presentation components, answered for a game that registers them.
// "LockingWildPC": in the free games every wild (symbol 0) that lands locks for the rest of the bonus, and each free game pays
// its lines as its reels would with a wild on every locked cell. The host draws the locked wilds over the reels, which rest
// on what they landed.
// "SorrelindWildPC": the locked-wild families' name for the same locking.
// "BonusMulPC": each free game's wins are multiplied by the bonus multiplier, 1 in the bonus's first free game and one more
// after each free game that won, up to [features.BonusMulPC] `max` (5).
#include "common/Game.h"
#include "devhost/packs/LockedWilds.h"

namespace rw::dev {
namespace {

// The cells locked after an act of the free games.
struct LockedCells {
    Grid<bool> cells;
};

const List<host::StageResult>& EarlierFreeGames(DevHost& host) {
    static const List<host::StageResult> none;
    Game* const game = host.game();
    return game ? game->StoredBonusSpins : none;
}

void LockWilds(PackSpin& spin) {
    if (spin.stage != "Bonus") return;
    const List<host::StageResult>& earlier = EarlierFreeGames(spin.host);
    Grid<bool> locked;
    if (!earlier.empty() && !earlier[earlier.size()].acts.empty())
        if (const LockedCells* const cells = earlier[earlier.size()].acts[earlier[earlier.size()].acts.size()].FindExt<LockedCells>())
            locked = cells->cells;
    for (host::Act& act : spin.result.acts) {
        LockWildsAndPay(spin.host, spin.stage, act, locked);
        act.Ext<LockedCells>().cells = locked;
    }
    Total(spin.result);
}

void MultiplyBonusWins(PackSpin& spin) {
    if (spin.stage != "Bonus") return;
    int multiplier = 1;
    for (const host::StageResult& earlier : EarlierFreeGames(spin.host))
        if (earlier.win > 0) ++multiplier;
    multiplier = std::clamp(multiplier, 1, std::max(1, spin.Setting("max", 5)));
    for (host::Act& act : spin.result.acts)
        for (host::Award& award : act.awards) MultiplyAward(award, multiplier);
    SumWins(spin.result);
}

const PackRegistration lockingWilds{{.shape = LockWilds, .component = "LockingWildPC"}};
const PackRegistration sorrelindWilds{{.shape = LockWilds, .component = "SorrelindWildPC"}};
const PackRegistration bonusMultiplier{{.shape = MultiplyBonusWins, .component = "BonusMulPC"}};

}  // namespace
}  // namespace rw::dev
