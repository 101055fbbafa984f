// The independent reels' results: an independent stage's stops are one a cell, on the cell's own strip, by the spinner's
// numbering; the act gives them as the cells' matrix too (independentStops), with what the cells showed before it
// (prevStops), and names the cells of its scatter awards by independent reel (ChangeToDisp), as such hosts do.
#include "features/INDEPENDENTREELS/IndependentReels.h"

#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

Grid<int> CellStops(const StageMaths& reels, const List<int>& stops) {
    Grid<int> cells;
    for (int reel = 0; reel < reels.DisplayReels(); ++reel) {
        List<int>& column = cells.push_back({});
        for (int row = 0; row < reels.rows; ++row) column.push_back(stops[reels.StripOf(reel, row) + 1]);
    }
    return cells;
}

// What the cells rest on before this spin: the last act that the game has with a stop for every cell, else this act's own. A
// fortune wheel's act stops its wheel alone, and the cells stay as they were.
std::optional<List<int>> ShownBefore(DevHost& host, std::string_view stage, int cells) {
    const host::StageResult* previous = host.Result(stage);
    if (!previous) return std::nullopt;
    for (int act = previous->acts.size(); act >= 1; --act)
        if (previous->acts[act].stops.size() == cells) return previous->acts[act].stops;
    return std::nullopt;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const StageMaths& reels = host.Reels(spin.stage);
    if (!reels.independent) return;
    std::optional<List<int>> before;
    for (host::Act& act : spin.result.acts) {
        if (!before) before = ShownBefore(host, spin.stage, act.stops.size());
        IndependentAct& fields = act.Ext<IndependentAct>();
        fields.independentStops = CellStops(reels, act.stops);
        act.prevStops = before.value_or(act.stops);
        fields.prevStops = CellStops(reels, *act.prevStops);
        before = act.stops;
        for (host::Award& award : act.awards) {
            if (award.outcomeType != "ScatterRecord") continue;
            award.Ext<IndependentAward>().ChangeToDisp = true;
            for (host::Cell& cell : award.involved) cell = {reels.StripOf(cell.reel, cell.segment), 0};
        }
    }
}

const PackRegistration registration{{.layer = "features/INDEPENDENTREELS", .mathsFlag = "Independent", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
