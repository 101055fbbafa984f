// Award parsing always prepares the state it chooses. A tier-pick act animates its trigger with the message lines cleared,
// and rolls nothing up: its win reaches the meters tier by tier in the pick.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM079/QIM079.h"

namespace rw::QIM079 {
namespace {

constexpr std::string_view Id = "QIM079.parseAwards";

std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    List<host::Award>& awards = game.CurrentAct().awards;
    if (awards.empty()) return "invalid";
    self.winSymbols.reset();
    const std::string next = SortDecideAndPrepare(self, awards, true);
    SystemTextUpdate& update = *game.SystemText->Update;
    if (IsTierPickAct(game.CurrentAct())) {
        update.ClearAll();
    } else if (next == "animate") {
        update.ShowLines();
        update.ShowTotalWin(self.ComputeWin());
    }
    self.winSymbols.reset();
    return next;
}

std::string DetermineNextState(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    std::string next = previous(self, awards);
    if (IsTierPickAct(game.CurrentAct())) next = "animate";
    if (game.Utility().stackMovies) game.Utility().stackMovies->clear();
    return next;
}

Money ComputeWin(ParseAwards& self) {
    const host::Act& act = self.game.CurrentAct();
    return IsTierPickAct(act) ? Money(0) : act.win;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    ParseAwards& parse = *main.parseAwards;
    parse.exec = Parse;
    parse.DetermineNextState.Wrap(DetermineNextState);
    parse.ComputeWin = ComputeWin;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM079
