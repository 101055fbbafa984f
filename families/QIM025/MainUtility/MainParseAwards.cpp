// The awards of an act that leads into the free spins are presented last first; the handler of the chosen state always runs.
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
    // The decision reads the award at the current index, which a cut-short win cycle of an earlier act may have left past
    // this act's awards.
    game.Utility().CurrentAward = 1;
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
