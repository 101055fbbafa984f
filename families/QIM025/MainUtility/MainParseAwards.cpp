// The awards of an act that leads into the free spins are presented last first; the handler of the chosen state always runs,
// and the award index stays where the spin left it.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    List<host::Award>& awards = act.awards;
    if (awards.empty()) return "invalid";
    SortInPresentationOrder(self, awards);
    if (act.nextStageKey == "Bonus") std::rotate(awards.begin(), std::prev(awards.end()), awards.end());
    // The decision reads the award at the index the spin start set, or where a cut-short win cycle of an earlier act left it:
    // past this act's awards it finds no bonus award.
    const std::string next = self.DetermineNextState(awards);
    self.Prepare(next, awards);
    if (next == "animate") {
        SystemTextUpdate& update = *game.SystemText->Update;
        update.ShowLines();
        update.ShowTotalWin(self.ComputeWin());
    }
    self.winSymbols.reset();
    return next;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, "QIM025.parseAwards");
    main.parseAwards->exec = Parse;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
