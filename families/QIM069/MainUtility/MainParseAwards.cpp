// During respins a win of a "Major" symbol animates too; the bonus copy follows.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

bool MajorsAnimate(Previous<&ParseAwards::ShouldGoToAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    if (previous(self, awards)) return true;
    Game& game = self.game;
    if (!RespinsOf(game).InRespin) return false;
    return std::any_of(awards.begin(), awards.end(), [&game](const host::Award& award) { return game.Symbol->Attr(award.type, "Major"); });
}

void Load(Game& game) {
    game.MainUtility->parseAwards->ShouldGoToAnimate.Wrap(MajorsAnimate);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
