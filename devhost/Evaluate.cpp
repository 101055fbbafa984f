/*
 * Turns reel stops into a picture of symbols, and the picture into an act with awards, a total win
 * and, when scatters earn them, free spins. Evaluate reads the picture from the stops and hands it
 * to EvaluatePicture, which pays either lines or ways, then scatters, and sums the awards last.
 * The helpers share no state but the act they append to. AddFeatureWays and PayShownPicture change
 * an act that already exists, so they must bring its win back in step with its awards themselves.
 */
#include "devhost/Evaluate.h"

#include <algorithm>

#include "core/Numbers.h"
#include "host/WaysAward.h"

namespace rw::dev {
namespace {

// The pay table holds the pay for a run of n at index n - 1. An unlisted symbol, a run of 0 or a
// run longer than the table pays 0, so callers can pass counts unchecked.
long long PayOf(const Maths& maths, int symbol, int count) {
    const auto found = maths.pays.find(symbol);
    if (found == maths.pays.end() || count < 1 || count > static_cast<int>(found->second.size())) return 0;
    return found->second[count - 1];
}

// A pay of 0 means no win, whatever symbol and count say.
struct LineWin {
    int symbol = -1, count = 0;
    long long pay = 0;
};

// The longest run from the first reel, with wilds standing in; a run of wilds alone pays as wilds when that pays more.
LineWin ReadLine(const Maths& maths, const std::vector<int>& symbols) {
    int wildRun = 0;
    while (wildRun < static_cast<int>(symbols.size()) && maths.IsWild(symbols[wildRun])) ++wildRun;
    LineWin best;
    if (wildRun > 0) best = {symbols[0], wildRun, PayOf(maths, symbols[0], wildRun)};
    // An empty line or one of wilds alone ends here; past this point symbols[wildRun] exists.
    if (wildRun == static_cast<int>(symbols.size())) return best;
    const int symbol = symbols[wildRun];
    // Wilds do not stand in for the scatter, so the wild run before it is all the line can pay.
    if (symbol == maths.scatter) return best;
    // Leading wilds count towards the symbol after them: wild, wild, 5, 5, 3 gives a wild run of 2
    // and a run of four 5s. On equal pay the wild run stays.
    int count = wildRun;
    while (count < static_cast<int>(symbols.size()) && (symbols[count] == symbol || maths.IsWild(symbols[count]))) ++count;
    const long long pay = PayOf(maths, symbol, count);
    if (pay > best.pay) best = {symbol, count, pay};
    return best;
}

void AddLineWins(const Maths& maths, const StageMaths& reels, const Picture& picture, const Money& unit, int activeLines, host::Act& act) {
    const int lines = std::min<int>(activeLines, static_cast<int>(reels.paylines.size()));
    for (int line = 1; line <= lines; ++line) {
        const std::vector<int>& rows = reels.paylines[line - 1];
        std::vector<int> symbols;
        // Payline rows count from 1 and the picture from 0: rows 2, 2, 1 read picture[0][1],
        // picture[1][1] and picture[2][0]. A payline must not name more reels or rows than the
        // picture has.
        for (std::size_t reel = 0; reel < rows.size(); ++reel) symbols.push_back(picture[reel][rows[reel] - 1]);
        const LineWin win = ReadLine(maths, symbols);
        if (win.pay <= 0) continue;
        // One award for each symbol and length, over all its lines, as the win cycle shows them.
        const auto same = std::find_if(act.awards.begin(), act.awards.end(), [&](const host::Award& award) {
            // Ways and scatter awards carry an outcomeType, so an empty one marks a line award
            // that may be merged into.
            return award.outcomeType.empty() && award.type == win.symbol && award.ofAKindCount == win.count;
        });
        host::Award& award = same != act.awards.end() ? *same : act.awards.push_back({});
        award.type = win.symbol;
        award.ofAKindCount = win.count;
        award.win += unit * Money(win.pay);
        award.paylines.push_back(line);
        for (int reel = 0; reel < win.count; ++reel) {
            const host::Cell cell{reel, rows[reel] - 1};
            // Lines that cross share cells; each cell is listed once, though every line adds its
            // pay.
            if (std::find(award.involved.begin(), award.involved.end(), cell) == award.involved.end()) award.involved.push_back(cell);
        }
        // The largest jackpot wins, and the first line to reach it keeps it on a tie. A larger one
        // restarts the pairs, which count reels and rows from 1, unlike the award's cells.
        for (const Maths::Jackpot& jackpot : maths.jackpots)
            if (jackpot.symbol == win.symbol && win.count >= jackpot.count &&
                (!act.JackpotCreditsValue || *act.JackpotCreditsValue < jackpot.amount)) {
                act.JackpotCreditsValue = jackpot.amount;
                // The game presents a jackpot where progressive symbols land: on the cells of the line that won it.
                act.jackpotPairs.emplace();
                for (int reel = 0; reel < win.count; ++reel) act.jackpotPairs->push_back({reel + 1, rows[reel]});
            }
    }
}

void AddWaysWins(const Maths& maths, const Picture& picture, const Money& unit, host::Act& act) {
    std::map<int, int> ways;
    for (int symbol = 0; symbol < static_cast<int>(maths.symbols.size()); ++symbol) {
        // Wilds have no award of their own here; they match each ordinary symbol below.
        if (symbol == maths.scatter || maths.IsWild(symbol)) continue;
        int count = 0, product = 1;
        List<host::Cell> cells;
        for (const std::vector<int>& reel : picture) {
            int matches = 0;
            for (int row = 0; row < static_cast<int>(reel.size()); ++row)
                if (reel[row] == symbol || maths.IsWild(reel[row])) {
                    ++matches;
                    // Until the run breaks, count equals the index of the current reel, so it
                    // serves as the cell's reel.
                    cells.push_back({count, row});
                }
            if (matches == 0) break;
            // With 2, 1 and 3 matches on the first three reels and none on the fourth, count is 3
            // and product is 6, so the pay for three is multiplied by 6.
            product *= matches;
            ++count;
        }
        const long long pay = PayOf(maths, symbol, count);
        if (pay <= 0) continue;
        ways[symbol] = product;
        host::Award& award = act.awards.push_back({});
        award.type = symbol;
        award.ofAKindCount = count;
        award.Ext<host::WaysSpan>().reelCount = count;
        award.win = unit * Money(pay) * Money(product);
        award.involved = std::move(cells);
        award.outcomeType = "Ways";
    }
    // Replaces any earlier map, even with an empty one; only symbols that pay are in it.
    act.ways = std::move(ways);
}

// Scatters count wherever they land, and their pay multiplies the whole bet, not the unit. At a
// bet of 200 with 20 bet units, a pay of 5 gives 1000 here but 50 on a line.
void AddScatterWin(const Maths& maths, const Picture& picture, const Money& bet, host::Act& act) {
    if (maths.scatter < 0) return;
    List<host::Cell> cells;
    for (int reel = 0; reel < static_cast<int>(picture.size()); ++reel)
        for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row)
            if (picture[reel][row] == maths.scatter) cells.push_back({reel, row});
    const int count = static_cast<int>(cells.size());
    const long long pay = count >= 1 && count <= static_cast<int>(maths.scatterPays.size()) ? maths.scatterPays[count - 1] : 0;
    const int spins = count >= 1 && count <= static_cast<int>(maths.freeSpins.size()) ? maths.freeSpins[count - 1] : 0;
    if (pay <= 0 && spins <= 0) return;
    // A trigger is an award even when it pays nothing, so that the presentation has something to show.
    host::Award& award = act.awards.push_back({});
    award.type = maths.scatter;
    award.ofAKindCount = count;
    award.win = bet * Money(pay);
    award.involved = std::move(cells);
    award.outcomeType = "ScatterRecord";
    award.paylineList = false;
    if (spins > 0) {
        act.nextStageKey = "Bonus";
        act.nextStageSpins = spins;
    }
}

}  // namespace

// The act's list counts from 1; copying it in order puts the first reel's stop at index 0, as the
// other overload expects.
Picture PictureOf(const StageMaths& reels, const host::Act& act) {
    return PictureOf(reels, std::vector<int>(act.stops.begin(), act.stops.end()));
}

Picture PictureOf(const StageMaths& reels, const std::vector<int>& stops) {
    Picture picture;
    if (reels.independent) {
        for (int reel = 0; reel < reels.DisplayReels(); ++reel) {
            std::vector<int>& column = picture.emplace_back();
            for (int row = 0; row < reels.rows; ++row) {
                // Each cell has a strip of its own here, and the strip's index also finds its
                // stop. A missing stop reads as 0.
                const std::size_t strip = reels.StripOf(reel, row);
                const std::vector<int>& symbols = reels.strips[strip];
                column.push_back(symbols[Modulo(strip < stops.size() ? stops[strip] : 0, static_cast<int>(symbols.size()))]);
            }
        }
        return picture;
    }
    for (std::size_t reel = 0; reel < reels.strips.size(); ++reel) {
        const std::vector<int>& strip = reels.strips[reel];
        std::vector<int>& column = picture.emplace_back();
        const int stop = reel < stops.size() ? stops[reel] : 0;
        // The strip is a loop: stop 9 on a strip of 10 shows positions 9, 0 and 1 in three rows.
        for (int row = 0; row < reels.RowsOf(reel); ++row) column.push_back(strip[Modulo(stop + row, static_cast<int>(strip.size()))]);
    }
    return picture;
}

host::Act Evaluate(const Maths& maths, std::string_view stage, const std::vector<int>& stops, const Money& bet, int activeLines) {
    host::Act act = EvaluatePicture(maths, stage, PictureOf(maths.Stage(stage), stops), bet, activeLines);
    for (const int stop : stops) act.stops.push_back(stop);
    return act;
}

host::Act EvaluatePicture(const Maths& maths, std::string_view stage, const Picture& picture, const Money& bet, int activeLines) {
    const StageMaths& reels = maths.Stage(stage);
    const Money unit = bet / Money(reels.betUnits);
    host::Act act;
    if (reels.ways)
        AddWaysWins(maths, picture, unit, act);
    else
        AddLineWins(maths, reels, picture, unit, activeLines, act);
    AddScatterWin(maths, picture, bet, act);
    // Sums awards alone, so a jackpot's credits stay apart from the win.
    for (const host::Award& award : act.awards) act.win += award.win;
    if (stage == "Main" && maths.jackpotDensity > 0) act.jackpotSymbolDensity = maths.jackpotDensity;
    return act;
}

void AddFeatureWays(const Maths& maths, std::string_view stage, host::Act& act, const Money& bet) {
    const StageMaths& reels = maths.Stage(stage);
    // Taken before the ways are added, since the act's win already covers the earlier awards. With
    // 2 before and 5 after, awards 3 to 5 are added, as the list counts from 1.
    const int before = act.awards.size();
    AddWaysWins(maths, PictureOf(reels, act), bet / Money(reels.betUnits), act);
    for (int award = before + 1; award <= act.awards.size(); ++award) act.win += act.awards[award].win;
}

void PayShownPicture(const Maths& maths, std::string_view stage, host::Act& act, const Picture& shown, const Money& bet, int activeLines) {
    host::Act evaluated = EvaluatePicture(maths, stage, shown, bet, activeLines);
    List<host::Award> awards;
    // Scatter awards of the shown picture are dropped and the act's own are kept after the new
    // ones. The next stage and its spins are left untouched, so they still match those scatters.
    for (host::Award& award : evaluated.awards)
        if (award.type != maths.scatter) awards.push_back(std::move(award));
    for (host::Award& award : act.awards)
        if (award.type == maths.scatter) awards.push_back(std::move(award));
    act.awards = std::move(awards);
    act.win = 0;
    for (const host::Award& award : act.awards) act.win += award.win;
}

}  // namespace rw::dev
