// A main-stage win of a major plays "WWOverlay" over its win sound for each listed wild that took part: two such wilds start
// it twice.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void PlayWildOverlay(ParseAwards& self, std::string_view, ParseAwards::Awards&) {
    Game& game = self.game;
    if (!game.Symbol->Attr(game.Utility().highestWin, "Major") || !self.winSymbols) return;
    for (const int wild : self.WildListForSound)
        if (self.winSymbols->contains(game.Stage->GetSymbolName(wild))) game.Stage->PlaySound("WWOverlay");
}

void Load(Game& game) {
    game.MainUtility->parseAwards->PlayOverlaySound = PlayWildOverlay;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
