// The touch screens in the block bonus: no dim over the reels, a win label at zero while the free spins play, and the
// developer stop overlay only on the reels that the block's act has stops for.
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

int StopsOfTheBlock(Previous<&MobileUI::GetStopIndex> previous, PlatformUI& self, int reel, int segment, int reels, int segments) {
    if (reel > CheckReel(self.game).GetWidth().width) return 0;
    return previous(self, reel, segment, reels, segments);
}

void NoDimInTheBonus(Previous<&PlatformUI::DrawDimOnReelArea> previous, PlatformUI& self, int layer) {
    if (self.game.StageName() != "Bonus") previous(self, layer);
}

void ZeroWinInTheBonus(Previous<&MobileUI::DrawUserInterfaceDefault> previous, PlatformUI& self, std::string_view postfix) {
    if (self.game.StageName() == "Bonus") self.Ext<MobileUI>().Win = "0.00";
    previous(self, postfix);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    mobile.GetStopIndex.Wrap(StopsOfTheBlock);
    mobile.DrawUserInterfaceDefault.Wrap(ZeroWinInTheBonus);
    ui.DrawDimOnReelArea.Wrap(NoDimInTheBonus);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
