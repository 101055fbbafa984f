// The respin-symbol family's results: an act whose picture shows a respin symbol (attribute "ReSpin") is followed by a
// respin, in which only the reels that show one spin again while the others keep their stops; each respin pays what its
// picture shows and may respin again, up to `most` respins (3 by default). An act that a respin follows carries its
// respin symbols as an award of the outcome type "Empty", which pays nothing. A trigger or a retrigger ends the chain; the
// free games' respins do not retrigger, and the last free spin leads back from its last act.
//
// [features.QIM120] and gaffe keys: `most`. Gaffe keys: `respin_stops`, the stops of the main spin's respins in turn, and
// `bonus_respin_stops`, those of every free spin's respins, of which only the respinning reels' are taken.
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr std::string_view Respin = "ReSpin";

// The reels from 0 that show a respin symbol, one entry per symbol, and their cells.
struct RespinCells {
    std::vector<int> reels;
    List<host::Cell> cells;
    int symbol = -1;
};

RespinCells Find(const Maths& maths, const Picture& picture) {
    RespinCells found;
    for (int reel = 0; reel < static_cast<int>(picture.size()); ++reel)
        for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row)
            if (maths.Carries(picture[reel][row], Respin)) {
                found.reels.push_back(reel);
                found.cells.push_back({.reel = reel, .segment = row});
                found.symbol = picture[reel][row];
            }
    return found;
}

int RandomStop(DevHost& host, const StageMaths& reels, int reel) {
    const int places = std::max(1, static_cast<int>(reels.strips[reel].size()) / reels.stopStep);
    return std::min(places - 1, static_cast<int>(host.uniform() * places)) * reels.stopStep;
}

// The respin's stops: the act before's, with the respinning reels' from the gaffe where it gives them, else at random.
std::vector<int> RespinStops(PackSpin& spin, const host::Act& before, const std::vector<int>& reels, int respin) {
    const StageMaths& maths = spin.host.Reels(spin.stage);
    const std::string_view key = spin.stage == "Main" ? "respin_stops" : "bonus_respin_stops";
    const List<Tree>* const given = spin.gaffe && spin.gaffe->options.Has(key) ? &spin.gaffe->options.Items(key) : nullptr;
    const List<Tree>* const own = given && given->Has(respin) ? &(*given)[respin].Items() : nullptr;
    std::vector<int> stops(before.stops.begin(), before.stops.end());
    for (const int reel : reels) stops[reel] = own && own->Has(reel + 1) ? (*own)[reel + 1].Int() : RandomStop(spin.host, maths, reel);
    return stops;
}

void Shape(PackSpin& spin) {
    host::StageResult& result = spin.result;
    if (result.acts.size() != 1 || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    const StageMaths& reels = host.Reels(spin.stage);
    const bool bonus = spin.stage == "Bonus";
    // The last free spin leads back once its respins are over; a retrigger does not respin.
    const bool leadsBack = bonus && result.acts[1].nextStageKey == "Main";
    if (leadsBack) result.acts[1].nextStageKey.reset();
    const int most = spin.Setting("most", 3);
    for (int respin = 1; respin <= most; ++respin) {
        host::Act& last = result.acts[result.acts.size()];
        if (last.nextStageKey) break;
        const RespinCells found = Find(maths, PictureOf(reels, last));
        if (found.reels.empty()) break;
        host::Award marker;
        marker.type = found.symbol;
        marker.involved = found.cells;
        marker.outcomeType = "Empty";
        last.awards.push_back(std::move(marker));
        host::Act next = host.Evaluate(spin.stage, RespinStops(spin, last, found.reels, respin));
        if (bonus) {
            next.nextStageKey.reset();
            next.nextStageSpins = 0;
        }
        result.acts.push_back(std::move(next));
    }
    if (leadsBack) result.acts[result.acts.size()].nextStageKey = "Main";
    SumWins(result);
}

const PackRegistration registration{{.layer = "families/QIM120", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
