// The bonus parser, a copy of the main one, gets ZOL's message step of its own.
#include "common/Game.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (game.BonusUtility->parseAwards) AddUpdateSystemText(*game.BonusUtility->parseAwards);
}

const Module module{"Platform/Prototype/Publisher/ZOL/BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
