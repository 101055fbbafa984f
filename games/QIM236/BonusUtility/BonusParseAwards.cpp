// In the free games a split symbol among an award's cells never sounds its own win: the sound chosen before stands.
#include "common/Game.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

int KeepChosenSound(ParseAwards&, const host::Award&, int symbol) {
    return symbol;
}

void Load(Game& game) {
    game.BonusUtility->parseAwards->CheckForSplitSymbolSoundType = KeepChosenSound;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
