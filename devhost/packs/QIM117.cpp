// The mystery family's results: the act that leads into the free games reveals a free-game value (negative) on each of its
// scatter cells, so that the reveal runs before the transition; a gaffe's `credits` adds that many bets of mystery credits
// on the first other cell, paid as an award of the mystery symbol. The tumbling pack makes the other acts' reveals.
#include "devhost/DevHost.h"
#include "devhost/Pack.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const StageMaths& reels = host.Reels(spin.stage);
    const int scatter = host.config.maths.scatter;
    const int credits = spin.gaffe && spin.gaffe->options.Has("credits") ? spin.gaffe->options.Int("credits") : 0;
    for (host::Act& act : spin.result.acts) {
        if (act.nextStageKey != "Bonus") continue;
        TumbleAct& fields = act.Ext<TumbleAct>();
        Grid<Money>& values = fields.RevealMatrix.emplace(
            Grid<Money>::Filled(static_cast<int>(reels.strips.size()), List<Money>::Filled(reels.rows, Money(0))));
        for (const host::Award& award : act.awards)
            if (award.type == scatter)
                for (const host::Cell& cell : award.involved) values[cell.reel + 1][cell.segment + 1] = -1;
        // The mystery award's own cell reveals the credits: the first that holds no scatter.
        std::optional<host::Cell> creditCell;
        for (int reel = 1; reel <= values.size() && !creditCell; ++reel)
            for (int segment = 1; segment <= values[reel].size() && !creditCell; ++segment)
                if (values[reel][segment] == 0) creditCell = host::Cell{.reel = reel - 1, .segment = segment - 1};
        const int mystery = host.config.maths.SymbolWithOnly("MysteryTallex");
        if (credits <= 0 || !creditCell || mystery < 0) continue;
        const Money paid = host.RoundBet() * Money(credits);
        values[creditCell->reel + 1][creditCell->segment + 1] = paid;
        act.awards.push_back({.win = paid, .type = mystery, .involved = {*creditCell}, .outcomeType = "ScatterRecord"});
        act.win += paid;
        spin.result.win += paid;
    }
}

const PackRegistration registration{{.layer = "families/QIM117", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
