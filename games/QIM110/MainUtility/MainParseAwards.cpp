// A main-stage win of a major in which a listed wild took part plays "WWOverlay" over its win sound, once however many
// listed wilds took part.
#include "common/MainUtility/MainParseAwards.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void PlayWildOverlay(ParseAwards& self, std::string_view, ParseAwards::Awards&) {
    Game& game = self.game;
    if (!game.Symbol->Attr(game.Utility().highestWin, "Major") || !self.winSymbols) return;
    const auto tookPart = [&](int wild) { return self.winSymbols->contains(game.Stage->GetSymbolName(wild)); };
    if (std::ranges::any_of(self.WildListForSound, tookPart)) game.Stage->PlaySound("WWOverlay");
}

void Load(Game& game) {
    game.MainUtility->parseAwards->PlayOverlaySound = PlayWildOverlay;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
