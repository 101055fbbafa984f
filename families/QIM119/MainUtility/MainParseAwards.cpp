// An act that leads into the free games hands its high and low symbols to the pick, each time its awards are parsed; the
// next state is then decided as before.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM119.parseAwards";

std::string DetermineNextState(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    if (act.nextStageKey == "Bonus") TakeChosenSymbols(game, act);
    return self.Parent(Id).DetermineNextState.Get()(self, awards);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    main.parseAwards->DetermineNextState = DetermineNextState;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
