// Spoils a layout or a spin's result at random, from a seed, in one of the ways that a host or a layout file gets them wrong:
// a key dropped or of the wrong type, a stop, symbol, cell or payline out of range, no acts, an amount that is no amount.
#pragma once

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/Money.h"
#include "core/Text.h"
#include "core/Tree.h"
#include "host/Exchange.h"
#include "host/ReelManager.h"
#include "host/Results.h"

namespace rw::test {

// Each returns what it spoilt, for the report of a case that went wrong.

// A layout value dropped, of the wrong type, or a number that is not one.
inline std::string SpoilLayout(std::mt19937& random, Tree& layout) {
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    std::vector<std::string> paths;
    const auto leaves = [&paths](const auto& self, const Tree& table, const std::string& prefix) -> void {
        for (const Tree::Entry& entry : table.Entries())
            if (entry.value.IsTable())
                self(self, entry.value, Cat(prefix, entry.key, "."));
            else
                paths.push_back(Cat(prefix, entry.key));
    };
    leaves(leaves, layout, "");
    if (paths.empty()) return "nothing: the layout is empty";
    const std::string path = paths[pick(0, paths.size() - 1)];
    static constexpr const char* values[] = {"abc", "nan", "-1", "1e308", "TRUE"};
    const int count = std::size(values), choice = pick(0, count + 1);
    if (choice == count) {
        layout.Set(path, Tree());
        return Cat("layout ", path, " dropped");
    }
    layout.Set(path, choice > count ? Tree::Table("spoilt") : Tree(values[choice]));
    return Cat("layout ", path, " = ", choice > count ? "a table" : values[choice]);
}

// One act of the result, or the result itself: a stop, symbol, cell or payline out of range, no acts, an amount that is none.
inline std::string SpoilResult(std::mt19937& random, host::StageResult& result) {
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto wild = [&] {
        static constexpr int values[] = {
            -1, 0, 5, 6, 11, 99, -1000, 1 << 30, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
        return values[pick(0, std::size(values) - 1)];
    };
    if (result.acts.empty()) result.acts.push_back({});
    host::Act& act = result.acts[pick(1, result.acts.size())];
    // The award cases need an award to spoil: a losing act gets one of its own.
    const auto award = [&]() -> host::Award& {
        if (act.awards.empty()) act.awards.push_back(host::Award{.type = 1, .involved = {{0, 1}}, .ofAKindCount = 1});
        return act.awards[pick(1, act.awards.size())];
    };
    switch (pick(0, 10)) {
        case 0: {
            if (act.stops.empty()) return "a stop out of range, of no stops";
            // The value first, as the cases' seeds were drawn.
            const int stop = wild(), reel = pick(1, act.stops.size());
            return Cat("a stop out of range: reel ", reel, " at ", act.stops[reel] = stop);
        }
        case 1:
            act.stops.resize(pick(0, 7));
            return Cat(act.stops.size(), " stops");
        case 2: {
            // The value first, as the cases' seeds were drawn.
            const int symbol = wild();
            award().type = symbol;
            return Cat("award symbol ", symbol);
        }
        case 3:
            award().involved.push_back({wild(), wild()});
            return "an award cell out of range";
        case 4:
            return Cat("payline ", (award().paylines = {wild()})[1]);
        case 5:
            result.acts = {};
            return "no acts";
        case 6: {
            static const Money amounts[] = {Money::Parse("9223372036854775807"), Money::Parse("-5000"),
                                            Money::Parse("100000000000000000000000"), Money::Parse("0.001")};
            // The result's win stays the sum of its acts', as a host's does.
            const Money amount = amounts[pick(0, std::size(amounts) - 1)];
            result.win = result.win - act.win + amount;
            award().win = act.win = amount;
            return Cat("a win of ", amount.ToText());
        }
        case 7:
            return Cat("of a kind ", award().ofAKindCount = wild());
        case 8:
            // Which a pick's award has, unlike the award of no symbol (-1).
            award().type.reset();
            return "an award without a type";
        case 9:
            act.nextStageKey = pick(0, 1) ? "Nowhere" : "Bonus";
            act.nextStageSpins = wild();
            return Cat("next stage ", *act.nextStageKey, " of ", act.nextStageSpins, " spins");
        default: {
            static constexpr double multipliers[] = {0, -3, std::numeric_limits<double>::quiet_NaN(), 1e308};
            return Cat("a multiplier of ", NumberText(act.multiplier = multipliers[pick(0, std::size(multipliers) - 1)]));
        }
    }
}

// What the host answers outside a result, spoilt once the game has loaded: the social flag turned, a mark of a reel that the
// game has not, a rollover of reel colours that is no count of steps, and a game scale of none, of a mirror, or too large to
// draw.
inline std::string SpoilHostAnswers(std::mt19937& random, host::Exchange& exchange, host::ReelManager* reelManager) {
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    static constexpr int values[] = {-1, 0, 99, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const int value = values[pick(0, std::size(values) - 1)];
    switch (pick(0, 3)) {
        case 0:
            exchange.Social = !exchange.Social;
            return Cat("Social ", exchange.Social);
        case 1:
            exchange.SmartReels[value] = value;
            return Cat("SmartReels ", value, " marked");
        case 2:
            if (!reelManager) return "no reel colours to spoil";
            return Cat("rollover ", reelManager->rollover = value);
        default: {
            static constexpr double scales[] = {0, -1, std::numeric_limits<double>::quiet_NaN(), 1e308};
            const double scale = scales[pick(0, std::size(scales) - 1)];
            (pick(0, 1) ? exchange.GAME_SCALE_X : exchange.GAME_SCALE_Y) = scale;
            return Cat("game scale ", NumberText(scale));
        }
    }
}

// A host's notice that it swapped the stages in a transition of its own, in one case of four: at a frame of the spin, and from
// a stage that may be the one in play, the other, or none of the game's.
struct SwapNotice {
    int frame = -1;
    std::string previous;
};
inline std::string SpoilSwapNotice(std::mt19937& random, SwapNotice& notice) {
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    if (pick(0, 3) != 0) return "no swap notice";
    static constexpr const char* stages[] = {"Main", "Bonus", "", "Nowhere"};
    notice.previous = stages[pick(0, std::size(stages) - 1)];
    notice.frame = pick(0, 749);
    return Cat("a swap notice from \"", notice.previous, "\" at frame ", notice.frame);
}

// A transition of the host's own, in one case of four: the host sets `TransitionPlaying` at a frame of the spin and clears it
// some frames later, whatever the game is doing meanwhile.
struct HostTransition {
    int from = -1, to = -1;
};
inline std::string SpoilHostTransition(std::mt19937& random, HostTransition& transition) {
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    if (pick(0, 3) != 0) return "no transition of the host's";
    transition.from = pick(0, 749);
    transition.to = transition.from + pick(1, 600);
    return Cat("a transition of the host's from frame ", transition.from, " to ", transition.to);
}

// The result nine times in eleven, else the layout.
inline std::string Spoil(std::mt19937& random, Tree& layout, host::StageResult& result) {
    return std::uniform_int_distribution(0, 10)(random) < 9 ? SpoilResult(random, result) : SpoilLayout(random, layout);
}

}  // namespace rw::test
