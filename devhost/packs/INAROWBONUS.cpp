// The in-a-row bonus's results. A main act that leads into the bonus has its trigger award on the paylines that cross the
// scatters, or on the first `trigger_lines` lines where a gaffe says so. A free spin's act keeps its evaluated awards but has
// no stops: its `replacement` holds the picture in the order of the reveal path, laid out reel by reel as the host lays a
// flat list. At the end of a bonus that won something, a trigger on several lines pays the bonus win once more for each
// further line, as the summary presents it.
//
// Gaffe keys: `trigger_lines` (the lines of the trigger award).
#include "features/INAROWBONUS/InARowBonus.h"

#include "common/StageUtility.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

// The path's cells, [reel, row] from 0: row 1 from the last reel to the first, row 2 back, and so on.
std::vector<std::pair<int, int>> Path(int reels, int rows) {
    std::vector<std::pair<int, int>> path;
    for (int row = 0; row < rows; ++row)
        for (int step = 0; step < reels; ++step) path.emplace_back(row % 2 == 0 ? reels - 1 - step : step, row);
    return path;
}

bool OnLine(const std::vector<int>& line, const host::Cell& cell) {
    return cell.reel < static_cast<int>(line.size()) && line[cell.reel] == cell.segment + 1;
}

void PlaceTrigger(PackSpin& spin, host::Act& act) {
    DevHost& host = spin.host;
    const int scatter = host.config.maths.scatter;
    for (host::Award& award : act.awards) {
        if (award.type != scatter || !act.nextStageKey) continue;
        const std::vector<std::vector<int>>& lines = host.Reels("Main").paylines;
        const int active = std::min<int>(host.GetActivePaylines(), lines.size());
        award.paylines.clear();
        if (spin.gaffe && spin.gaffe->options.Has("trigger_lines")) {
            for (int line = 1; line <= std::min(active, spin.gaffe->options.Int("trigger_lines")); ++line) award.paylines.push_back(line);
            continue;
        }
        for (int line = 1; line <= active; ++line)
            if (std::any_of(award.involved.begin(), award.involved.end(),
                            [&](const host::Cell& cell) { return OnLine(lines[line - 1], cell); }))
                award.paylines.push_back(line);
        if (award.paylines.empty()) award.paylines.push_back(1);
    }
}

void Reveal(DevHost& host, host::Act& act) {
    const StageMaths& reels = host.Reels("Bonus");
    const std::vector<int> stops(act.stops.begin(), act.stops.end());
    const Picture picture = PictureOf(reels, stops);
    const int reelCount = static_cast<int>(picture.size()), rows = reels.rows;
    const std::vector<std::pair<int, int>> path = Path(reelCount, rows);
    Grid<List<int>> replacement;
    for (int reel = 0; reel < reelCount; ++reel) {
        List<List<int>>& column = replacement.push_back({});
        for (int row = 0; row < rows; ++row) {
            const auto [pathReel, pathRow] = path[reel * rows + row];
            column.push_back(List<int>{picture[pathReel][pathRow]});
        }
    }
    act.Ext<InARowAct>().replacement = std::move(replacement);
    act.stops.clear();
}

// The summary pays the bonus win again for each further line of the trigger: of the first award of the main act as the game
// counts them, once it has put the awards in its own order. So it is paid as the last free spin is answered, not as the bonus
// is stored at the trigger, before the game has read the act.
void PaySummary(DevHost& host, const host::StageResult& result) {
    Game* const game = host.game();
    if (!game || result.acts.empty() || result.acts[result.acts.size()].nextStageKey != "Main") return;
    const Money& bonusWin = host.spins().back().bonusPaid;
    const int lines = TriggerLines(*game);
    if (bonusWin > 0 && lines > 1) host.PayBesideActs(bonusWin * Money(lines - 1));
}

void Shape(PackSpin& spin) {
    host::StageResult& result = spin.result;
    if (spin.stage == "Main") {
        for (host::Act& act : result.acts) PlaceTrigger(spin, act);
        return;
    }
    for (host::Act& act : result.acts) Reveal(spin.host, act);
}

const PackRegistration registration{{.layer = "features/INAROWBONUS", .shape = Shape, .answerBonus = PaySummary}};

}  // namespace
}  // namespace rw::dev
