// The award parse marks every winning cell for the win cycle's animation, notes a jackpot for the roll-up's sounds, sounds
// the overlay, and always leads straight to the win cycle: no bell, animate state or pre-show.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "games/QIM186/QIM186.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM186.parseAwards";

std::string ParseGroupedAwards(ParseAwards& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    host::Act& act = game.CurrentAct();
    bool& jackpot = QIM186Of(utility).awardJackpot;
    jackpot = false;
    for (const host::Award& award : act.awards) {
        const bool isJackpot = award.type && *award.type >= 0 && game.Stage->CheckSymbolAttr(*award.type, "Jackpot");
        for (const host::Cell& cell : award.involved) {
            jackpot = jackpot || isJackpot;
            utility.AnimateMatrix.Grow(cell.reel + 1).Grow(cell.segment + 1) = true;
        }
    }
    if (!act.awards.empty() || !act.nextStageKey) game.Stage->PlaySound("SymbolWinOverlay");
    return self.Parent(Id).CallFor(self);
}

std::string ToWinCycle(ParseAwards&, ParseAwards::Awards&) {
    return "winCycle";
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    main.parseAwards->exec = ParseGroupedAwards;
    main.parseAwards->DetermineNextState = ToWinCycle;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
