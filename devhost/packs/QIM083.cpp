// The remix family's results: a spin whose first act shows a feature symbol has further acts. Before each, every feature
// symbol becomes the wild (symbol 0), and then every row turns on itself to a stop of its own, from 0: the row shows at reel
// i, from 0, what stood at reel (stop + i) mod N. Each further act pays what its picture shows; the bonus symbol's scatter
// award, and where the spin leads, belong to the last act alone, so that a trigger pays once and leads once.
#include <algorithm>

#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

// What a remix act shows at rest: [reel][row] from 0.
struct RemixPicture {
    Picture picture;
    // The stops of the spin's first act and of each remix up to this one, as the picture was made from them.
    std::vector<List<int>> stops;
};

constexpr int Wild = 0;

bool TurnFeaturesWild(const Maths& maths, Picture& picture) {
    bool any = false;
    for (std::vector<int>& column : picture)
        for (int& symbol : column)
            if (maths.Carries(symbol, "Feature")) symbol = Wild, any = true;
    return any;
}

// The gaffe's stops of remix n, row by row, where it gives them; else at random.
std::vector<int> RowStops(PackSpin& spin, int remix, int rows, int reels) {
    const List<Tree>* const given = spin.gaffe && spin.gaffe->options.Has("row_stops") ? &spin.gaffe->options.Items("row_stops") : nullptr;
    std::vector<int> stops;
    for (int row = 1; row <= rows; ++row) {
        const List<Tree>* const own = given && given->Has(remix) ? &(*given)[remix].Items() : nullptr;
        stops.push_back(own && own->Has(row) ? Modulo((*own)[row].Int(), reels)
                                             : std::min(reels - 1, static_cast<int>(spin.host.uniform() * reels)));
    }
    return stops;
}

void Shape(PackSpin& spin) {
    host::StageResult& result = spin.result;
    if (result.acts.size() != 1) return;
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    const StageMaths& reels = host.Reels(spin.stage);
    Picture picture = PictureOf(reels, result.acts[1]);
    if (!TurnFeaturesWild(maths, picture)) return;
    const int count = static_cast<int>(picture.size()), rows = reels.rows;
    const std::optional<std::string> lead = result.acts[1].nextStageKey;
    const int spins = result.acts[1].nextStageSpins;
    for (int remix = 1; remix <= std::max(1, spin.Setting("remixes", 1)); ++remix) {
        TurnFeaturesWild(maths, picture);
        const std::vector<int> stops = RowStops(spin, remix, rows, count);
        Picture turned = picture;
        for (int row = 0; row < rows; ++row)
            for (int reel = 0; reel < count; ++reel) turned[reel][row] = picture[(stops[row] + reel) % count][row];
        host::Act act = EvaluatePicture(maths, spin.stage, turned, host.RoundBet(), host.GetActivePaylines());
        for (const int stop : stops) act.stops.push_back(stop);
        RemixPicture& shown = act.Ext<RemixPicture>();
        shown.picture = turned;
        for (const host::Act& earlier : result.acts) shown.stops.push_back(earlier.stops);
        shown.stops.push_back(act.stops);
        result.acts.push_back(std::move(act));
        picture = std::move(turned);
    }
    for (int index = 1; index < result.acts.size(); ++index) {
        host::Act& act = result.acts[index];
        List<host::Award> kept;
        for (host::Award& award : act.awards)
            if (award.type != maths.scatter) kept.push_back(std::move(award));
        act.awards = std::move(kept);
        act.nextStageKey.reset();
        act.nextStageSpins = 0;
    }
    host::Act& last = result.acts[result.acts.size()];
    last.nextStageKey = lead;
    last.nextStageSpins = spins;
    SumWins(result);
}

std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const RemixPicture* const shown = act.FindExt<RemixPicture>();
    if (!shown || reel < 1 || reel > static_cast<int>(shown->picture.size())) return std::nullopt;
    // A row carries its symbols across every reel, and a remix turns the picture before it: once an answer moved a stop of
    // the first act or of a remix up to this one, what any cell of this remix shows is known to neither.
    const host::StageResult* const result = host.Result(stage);
    for (int act = 1; result && act <= static_cast<int>(shown->stops.size()); ++act)
        if (!result->acts.Has(act) || !std::ranges::equal(result->acts[act].stops, shown->stops[act - 1])) return -1;
    const std::vector<int>& column = shown->picture[reel - 1];
    return row >= 1 && row <= static_cast<int>(column.size()) ? std::optional(column[row - 1]) : std::nullopt;
}

const PackRegistration registration{{.layer = "families/QIM083", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
