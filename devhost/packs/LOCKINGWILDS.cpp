// The locking-wilds pack's results: in the free games every wild (symbol 0) that lands locks for the rest of the bonus.
// Every act of a stage that the layout's MAIN or BONUS names carries WildMatrix, the cells that hold a locked wild after it,
// those of the bonus's earlier free games included; its lines pay as its reels would with a wild on each of those cells.
#include "features/LOCKINGWILDS/LockingWilds.h"

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Wild = 0;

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
    const StageMaths& reels = host.Reels(spin.stage);
    for (host::Act& act : spin.result.acts) {
        Picture picture = PictureOf(reels, act);
        for (int reel = 1; reel <= static_cast<int>(picture.size()); ++reel) {
            if (!locked.Has(reel)) locked.push_back({});
            List<bool>& column = locked[reel];
            std::vector<int>& symbols = picture[reel - 1];
            for (int row = 1; row <= static_cast<int>(symbols.size()); ++row) {
                if (!column.Has(row)) column.push_back(false);
                bool& cell = column[row];
                cell = cell || symbols[row - 1] == Wild;
                if (cell) symbols[row - 1] = Wild;
            }
        }
        PayShownPicture(host.config.maths, spin.stage, act, picture, host.RoundBet(), host.GetActivePaylines());
        act.Ext<LockingWildsAct>().WildMatrix = locked;
    }
    Total(spin.result);
}

const PackRegistration registration{{.layer = "features/LOCKINGWILDS", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
