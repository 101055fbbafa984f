// The locking-wilds pack's results: in the free games every wild (symbol 0) that lands locks for the rest of the bonus.
// Every act of a stage that the layout's MAIN or BONUS names carries WildMatrix, the cells that hold a locked wild after it,
// those of the bonus's earlier free games included; its lines pay as its reels would with a wild on each of those cells.
#include "features/LOCKINGWILDS/LockingWilds.h"

#include "devhost/packs/LockedWilds.h"

namespace rw::dev {
namespace {

bool Locks(const DevHost& host, std::string_view stage) {
    return host.config.layout.Is(Cat("GAME_FEATURE.LOCKING_WILDS_CONFIG.", stage == "Bonus" ? "BONUS" : "MAIN"), "TRUE");
}

// The cells locked before this spin: the last matrix of the bonus's earlier free games.
Grid<bool> LockedBefore(DevHost& host, std::string_view stage) {
    Game* const game = host.game();
    if (stage != "Bonus" || !game || game->StoredBonusSpins.empty()) return {};
    const host::StageResult& previous = game->StoredBonusSpins[game->StoredBonusSpins.size()];
    if (previous.acts.empty()) return {};
    const LockingWildsAct* const fields = previous.acts[previous.acts.size()].FindExt<LockingWildsAct>();
    return fields && fields->WildMatrix ? *fields->WildMatrix : Grid<bool>{};
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    if (!Locks(host, spin.stage)) return;
    Grid<bool> locked = LockedBefore(host, spin.stage);
    for (host::Act& act : spin.result.acts) {
        LockWildsAndPay(host, spin.stage, act, locked);
        act.Ext<LockingWildsAct>().WildMatrix = locked;
    }
    Total(spin.result);
}

const PackRegistration registration{{.layer = "features/LOCKINGWILDS", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
