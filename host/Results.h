#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Extensible.h"
#include "core/List.h"
#include "core/Money.h"

namespace rw::host {

// A cell of the reel window, both from 0: reel 0 is the leftmost, segment 0 the top row. The evaluator's queries count from 1.
struct Cell {
    int reel = 0;
    int segment = 0;
    bool operator==(const Cell&) const = default;
};

// One win of an act. A pack keeps fields of its own in `award.Ext<T>()`.
struct Award : Extensible {
    Money win;
    // The winning symbol from 0; -1 for an award tied to no symbol, such as a jackpot. Absent where the host sent no type at
    // all, as for a pick's award, to which a layer gives a symbol of its own.
    std::optional<int> type = -1;
    // Payline numbers from 1; empty for scatter and ways awards.
    List<int> paylines;
    // Whether the host sent a payline list at all: a ways award's is present and empty, a scatter record comes without one.
    bool paylineList = true;
    List<Cell> involved;
    int ofAKindCount = 0;
    // "ScatterRecord", "Ways", "PickBonus", "ScatterTallex", "Empty", or empty for a payline award.
    std::string outcomeType;
    bool bonusexplicit = false;
};

// One step of a spin: a spin continues in further acts through respins, tumbles and picks.
// Fields that only a feature reads live in `act.Ext<T>()`; absent differs from empty, hence the optionals.
struct Act : Extensible {
    Money win;
    // Per reel (from 1, as lists count), the strip stop of the top visible row, from 0: GetSymbolFromReel's position stop + 1.
    List<int> stops;
    List<Award> awards;
    // "Bonus" into the bonus, "Main" back out of it; absent when the act stays.
    std::optional<std::string> nextStageKey;
    int nextStageSpins = 0;
    // What the act's wins were multiplied by; 1 where no multiplier applies.
    double multiplier = 1;

    // Per reel, the symbols that the act replaces, and the same for the position before the act.
    struct Replacement {
        List<std::map<int, int>> reels;
        List<std::map<int, int>> prev;
    };
    std::optional<Replacement> replacement;
    std::optional<List<int>> prevStops;
    // Ways of each winning symbol; present on ways games only.
    std::optional<std::map<int, int>> ways;
    std::optional<Money> captureWin;
    int captureType = 0;
    // The capture meters after the act, by meter number: present while the act's capture is still to be presented.
    std::optional<std::map<int, Money>> nextCaptureValue;
    std::optional<Money> JackpotCreditsValue;
    // Where progressive symbols land, reel and segment both from 1; absent for none. And the chance for each strip
    // position that a decorative one spins by, from 0 to 1.
    struct JackpotPair {
        int reel = 1, segment = 1;
    };
    std::optional<List<JackpotPair>> jackpotPairs;
    std::optional<double> jackpotSymbolDensity;

    // Experience and levels after the act, on builds with a meta-game.
    std::optional<Money> gameXP, playerXP, gameXPPrev, gameXPNext, playerXPPrev, playerXPNext;
    std::optional<int> gameLV, playerLV;

    // A pick bonus: the options, and the picks made as 0-based indexes into them.
    List<double> optionsList;
    List<int> pickedList;
    // The host's developer choice list for the pick, where it keeps one: per choice from 0, its attributes by name as the
    // host writes them. Absent on a host without the service; developer overlays read it, never the game's flow.
    std::optional<std::vector<std::map<std::string, std::string, std::less<>>>> choiceList;
};

// The result of the spin in play of one stage.
struct StageResult : Extensible {
    Money win;
    List<Act> acts;
};

// By stage name. Absent until the host has answered the first spin request.
using ResultsByStage = std::map<std::string, StageResult, std::less<>>;

}  // namespace rw::host
