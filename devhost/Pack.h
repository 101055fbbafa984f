#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Money.h"
#include "core/Tree.h"
#include "devhost/Config.h"
#include "host/Results.h"

namespace rw::dev {

class DevHost;
struct SpinRecord;

// A spin as the host evaluated it from its strips and lines, which a feature pack's maker then shapes.
struct PackSpin {
    DevHost& host;
    // "Main" or "Bonus".
    std::string_view stage;
    // The gaffe in play, or none; its own keys other than stops, bonus and result are in `gaffe->options`.
    const Gaffe* gaffe;
    // The configuration's [features.NAME] table of this pack; an empty table when it has none.
    const Tree& options;
    host::StageResult& result;

    // A whole-number setting: the gaffe's key where the gaffe has it, else the configuration's, else the fallback.
    int Setting(std::string_view key, int fallback) const;
};

// What the development host knows of a feature pack: how to make the result fields that its layer reads, and which cells the
// pack shows on purpose other than the act's stops. A configuration that lists the pack's layer gets it.
struct PackMaker {
    // The pack's layer, as configurations list it: "features/TUMBLING".
    std::string_view layer;
    // The stage maths flag ("Tumbling") by which a game on the older base, whose reel library has the pack's mechanism built
    // in, gets this maker without listing the layer.
    std::string_view mathsFlag;
    // Adds acts and fields to the spin, and rewrites awards and win; the result's win must remain the sum of its acts'.
    void (*shape)(PackSpin& spin) = nullptr;
    // The symbol that a cell shows at rest after the act, where the pack changes it; nullopt keeps the act's picture, and a
    // negative one says that the cell is part of a larger picture with no symbol of its own to check.
    std::optional<int> (*shown)(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) = nullptr;
    // The host's row, from 1, that a row of the screen shows, where the pack turns the reel; nullopt leaves it.
    std::optional<int> (*hostRow)(DevHost& host, std::string_view stage, int reel, int row) = nullptr;
    // The symbol at a position from 1 of the strip that the act's reel spins on, where the act brings strips of its own; nullopt
    // for the stage's strip. The host's picture of the act follows it.
    std::optional<int> (*stripSymbol)(const host::Act& act, int reel, int position) = nullptr;
    // The jackpot (from 1, in the configuration's order) that the player wins with this main spin, which the host reports in
    // its spin response; nullopt for none. The network pays it, so the wallet does not.
    std::optional<int> (*jackpot)(DevHost& host, const host::StageResult& result) = nullptr;
    // The free spins of the bonus that the player's pick (from 1) chooses, where the pick decides the bonus that the main
    // stage's leading act triggered; none leaves the bonus stored at the trigger as it is. The host then stores the bonus
    // again, for that count and with its spins shaped after the pick (`RoundPick`).
    std::optional<int> (*pickedSpins)(DevHost& host, const host::Act& leading, int choice) = nullptr;
    // The host's answer to the player's pick (from 1) where the pick deals a board of the pack's own: the act's options and
    // picks, written in place; what the board pays, which the host pays beside the acts. None answers with the pick alone.
    Money (*answerPick)(DevHost& host, const Gaffe* gaffe, host::Act& act, int choice) = nullptr;
    // Called as the host answers a free spin with its result, once the game has parsed every act before it: pays what the pack
    // pays beside the acts by what the game made of them, such as the order of the trigger's awards.
    void (*answerBonus)(DevHost& host, const host::StageResult& result) = nullptr;
    // The host's presentation component that the maker answers, where it answers one rather than a pack: every configuration
    // has it, and it shapes the spins of a game that registered the component.
    std::string_view component;
    // The pack carries the jackpots that the free spins won back into the main stage's win meter, beside the wins.
    bool winMeterShowsBonusJackpots = false;
    // The pack's shape pays by what the player chose (a charmed symbol), not by the act's cells alone: an act that the host
    // evaluates again after a pick is shaped by it again.
    bool shapesAgain = false;
    // What the main stage's win meter shows once the spin's round is over, where the pack's presentation starts the meter
    // again during the round; none where it shows what the round paid.
    std::optional<Money> (*winMeterShows)(DevHost& host, const SpinRecord& spin) = nullptr;
    // Where a main spin enters a stage of the pack's own once its win cycle is over (a pick): what that stage pays, which
    // the win meter shows alone at the round's end when the layout rolls the spin's win up before it (PRE_ROLL_UP), as it
    // shows the free spins' wins alone. None for a spin that enters no such stage.
    std::optional<Money> (*stageWin)(const DevHost& host, const host::StageResult& main) = nullptr;
};

// Registers a maker for as long as the program runs: `const PackRegistration registration{{.layer = ..., .shape = ...}};`.
class PackRegistration {
public:
    explicit PackRegistration(PackMaker maker);
};

// Pays an award `factor` times what it paid.
void MultiplyAward(host::Award& award, int factor);
// Makes each act's win the sum of its awards, and the result's the sum of its acts': after a maker rewrote awards.
void SumWins(host::StageResult& result);
// Makes the result's win the sum of its acts': after a maker changed the acts' wins or added acts.
void Total(host::StageResult& result);

// The makers of the packs that a configuration lists, in the order of its layers; then, on the older base, those of the
// mechanisms that its reel library has built in, asked for by a stage's maths flags or named in `makers`. An unknown name in
// `makers` is a ConfigError.
std::vector<const PackMaker*> PackMakersOf(const Config& config);

}  // namespace rw::dev
