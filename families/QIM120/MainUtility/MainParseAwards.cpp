// The wilds whose sound may stand for a win's: symbol 11, then symbol 0, which wins where both take part. The bonus copy
// takes the list.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->parseAwards->WildListForSound = {11, 0};
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
