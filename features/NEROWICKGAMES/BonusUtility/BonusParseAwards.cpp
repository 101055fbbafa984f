// The bonus stage's award parsing is a copy of the main one taken before the pack's preparation of the animation: it shows
// the total win as the animation starts.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/NEROWICKGAMES/Nerowick.h"

namespace rw {
namespace {

void Load(Game& game) {
    ParseAwards& bonus = *game.BonusUtility->parseAwards;
    bonus.HandleAnimate = bonus.Ext<NerowickParseAwards>().common_HandleAnimate.Get();
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
