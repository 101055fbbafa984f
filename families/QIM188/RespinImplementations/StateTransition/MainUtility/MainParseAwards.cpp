// The family's win-sound rule already names the respin sounds: the respins pack's prefix is taken off again.
#include "common/MainUtility/MainParseAwards.h"

#include "families/QIM188/QIM188.h"

namespace rw::QIM188 {
namespace {

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    if (const auto& local = parse.Ext<RespinWinSounds>().LocalGetWinSoundForSymbolType) parse.GetWinSoundForSymbolType = *local;
}

const Module module{"RespinImplementations/StateTransition/MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM188
