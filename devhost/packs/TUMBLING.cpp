// The tumbling pack's results: after each act with wins, its winning cells pop, the symbols above fall into the gaps and the
// strip drops new ones in above them; the next act is that picture, evaluated afresh. The cascade ends with an act that wins
// nothing, or one that leads to another stage. With "MysteryTallex" each act that pops reveals credits on its winning cells.
#include "features/TUMBLING/Tumbling.h"

#include <utility>

#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "devhost/packs/Cascade.h"

namespace rw::dev {
namespace {

bool Pops(const host::Award& award, int scatter) {
    return award.win > 0 && award.type != scatter;
}

// Reveal values: every other popped cell reveals nothing, the rest a small multiple of the bet, in whole cents.
Grid<Money> RevealValues(DevHost& host, const Grid<bool>& pops) {
    Grid<Money> values;
    int cell = 0;
    for (const List<bool>& reel : pops) {
        List<Money>& column = values.push_back({});
        for (const bool popped : reel) column.push_back(popped && cell++ % 2 == 1 ? host.RoundBet() * Money(1 + cell % 3) : Money(0));
    }
    return values;
}

}  // namespace

void Cascade(PackSpin& spin, const CascadeRules& rules) {
    DevHost& host = spin.host;
    const StageMaths& reels = host.Reels(spin.stage);
    if (reels.flags.find("Tumbling") == std::string::npos) return;
    const bool reveal = reels.flags.find("MysteryTallex") != std::string::npos;
    const int scatter = host.config.maths.scatter;
    const int most = spin.Setting("tumbles", 8);
    host::StageResult& result = spin.result;
    std::vector<int> stops;
    for (const int stop : result.acts[1].stops) stops.push_back(stop);
    Picture picture = PictureOf(reels, stops);
    result.acts[1].Ext<TumblePicture>().picture = picture;
    // The way out of the bonus belongs to the cascade's last act; a trigger ends the cascade where it lands.
    std::optional<std::string> leaving;
    if (result.acts[1].nextStageKey == "Main") leaving = std::exchange(result.acts[1].nextStageKey, std::nullopt);
    Money revealed;
    while (result.acts.size() < most) {
        host::Act& act = result.acts[result.acts.size()];
        if (act.nextStageKey) break;
        Grid<bool> pops = NoPops(reels);
        bool any = false;
        for (const host::Award& award : act.awards)
            if (Pops(award, scatter))
                for (const host::Cell& cell : award.involved) pops[cell.reel + 1][cell.segment + 1] = true;
        if (rules.morePops) rules.morePops(spin, picture, pops, act);
        for (const List<bool>& reel : pops)
            for (const bool popped : reel) any = any || popped;
        if (!any) break;
        TumbleAct& fields = act.Ext<TumbleAct>();
        fields.pops = pops;
        if (reveal) {
            fields.RevealMatrix = RevealValues(host, pops);
            Money credits;
            host::Award mystery{.type = host.config.maths.SymbolWithOnly("MysteryTallex")};
            for (int reel = 1; reel <= fields.RevealMatrix->size(); ++reel)
                for (int segment = 1; segment <= (*fields.RevealMatrix)[reel].size(); ++segment)
                    if (const Money& value = (*fields.RevealMatrix)[reel][segment]; value > 0) {
                        credits += value;
                        mystery.involved.push_back({.reel = reel - 1, .segment = segment - 1});
                    }
            // A family with a mystery symbol has the credits paid as an award of that symbol, in the act's win.
            if (mystery.type >= 0 && credits > 0) {
                mystery.win = credits;
                mystery.outcomeType = "ScatterRecord";
                act.awards.push_back(std::move(mystery));
                act.win += credits;
            } else {
                revealed += credits;
            }
        }
        result.acts.push_back(Tumble(spin, picture, stops, pops, rules.keptAs));
    }
    if (leaving) result.acts[result.acts.size()].nextStageKey = leaving;
    result.win = revealed;
    for (const host::Act& act : result.acts) result.win += act.win;
}

host::Act Tumble(PackSpin& spin, Picture& picture, std::vector<int>& stops, const Grid<bool>& pops,
                 const std::function<int(int symbol)>& keptAs) {
    DevHost& host = spin.host;
    const StageMaths& reels = host.Reels(spin.stage);
    Picture next = picture;
    for (std::size_t reel = 0; reel < reels.strips.size(); ++reel) {
        const std::vector<int>& strip = reels.strips[reel];
        const int length = static_cast<int>(strip.size());
        std::vector<int> kept;
        const int rows = reels.RowsOf(reel);
        for (int row = 0; row < rows; ++row)
            if (!pops[int(reel) + 1][row + 1]) kept.push_back(keptAs ? keptAs(picture[reel][row]) : picture[reel][row]);
        const int fresh = rows - static_cast<int>(kept.size());
        stops[reel] = Modulo(stops[reel] - fresh, length);
        for (int row = 0; row < fresh; ++row) next[reel][row] = strip[Modulo(stops[reel] + row, length)];
        for (int row = fresh; row < rows; ++row) next[reel][row] = kept[row - fresh];
    }
    host::Act following = EvaluatePicture(host.config.maths, spin.stage, next, host.RoundBet(), host.GetActivePaylines());
    for (const int stop : stops) following.stops.push_back(stop);
    following.Ext<TumblePicture>().picture = next;
    picture = std::move(next);
    return following;
}

Grid<bool> NoPops(const StageMaths& reels) {
    Grid<bool> pops;
    for (std::size_t reel = 0; reel < reels.strips.size(); ++reel) pops.push_back(List<bool>::Filled(reels.RowsOf(reel), false));
    return pops;
}

std::optional<int> TumblePictureCell(const host::Act& act, int reel, int row) {
    const TumblePicture* const shown = act.FindExt<TumblePicture>();
    if (!shown || reel < 1 || reel > static_cast<int>(shown->picture.size())) return std::nullopt;
    const std::vector<int>& column = shown->picture[reel - 1];
    if (row < 1 || row > static_cast<int>(column.size())) return std::nullopt;
    return column[row - 1];
}

bool CascadesByItsOwnRules(const DevHost& host) {
    for (const Layer& layer : host.config.layers)
        if (layer.name == "features/TUMBLEBLAST" || layer.name == "features/UPGRADEONRETUMBLE" || layer.name == "features/TUMBLETRIGGERS")
            return true;
    return false;
}

namespace {

// What an older host answers for a cell that it has no symbol for.
constexpr int NoSymbol = 65535;

// A cell of an act, reel and row from 1 in the host's order, for which the host's reel picture has no symbol.
struct NoSymbolCell {
    int reel = 0, row = 0;
};

// A gaffe's "no_symbol" = [act, reel, row] marks that cell of the act.
void MarkNoSymbolCell(PackSpin& spin) {
    if (!spin.gaffe || spin.stage != "Main" || !spin.gaffe->options.Has("no_symbol")) return;
    const List<Tree>& cell = spin.gaffe->options.Items("no_symbol");
    if (cell.size() != 3) throw ConfigError(spin.host.config.file, "no_symbol", "names an act, a reel and a row");
    if (!spin.result.acts.Has(cell[1].Int())) return;
    spin.result.acts[cell[1].Int()].Ext<NoSymbolCell>() = {.reel = cell[2].Int(), .row = cell[3].Int()};
}

void Shape(PackSpin& spin) {
    if (!CascadesByItsOwnRules(spin.host)) Cascade(spin, {});
    MarkNoSymbolCell(spin);
}

std::optional<int> StripSymbol(const host::Act& act, int reel, int position) {
    const NoSymbolCell* const cell = act.FindExt<NoSymbolCell>();
    if (!cell || cell->reel != reel || !act.stops.Has(reel) || position != act.stops[reel] + cell->row) return std::nullopt;
    return NoSymbol;
}

// An upward tumbling reel shows the host's window upside down.
std::optional<int> HostRow(DevHost& host, std::string_view stage, int reel, int row) {
    if (host.config.layout.Text(Cat("TUMBLER.DIRECTION.REEL", reel), "") != "Up") return std::nullopt;
    return host.GetSegmentCount(stage, reel) - row + 1;
}

// A cell without a symbol has nothing to check.
std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    row = HostRow(host, stage, reel, row).value_or(row);
    if (const NoSymbolCell* const cell = act.FindExt<NoSymbolCell>(); cell && cell->reel == reel && cell->row == row) return -1;
    return TumblePictureCell(act, reel, row);
}

const PackRegistration registration{{.layer = "features/TUMBLING",
                                     .mathsFlag = "Tumbling",
                                     .shape = Shape,
                                     .shown = Shown,
                                     .hostRow = HostRow,
                                     .stripSymbol = StripSymbol}};

}  // namespace
}  // namespace rw::dev
