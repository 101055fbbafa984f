// Off the phone the bezel movie loops through the free games.
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void LoopBonusBezel(Previous<&MobileUI::DrawBezel> previous, PlatformUI& self) {
    Game& game = self.game;
    previous(self);
    if ((game.PLATFORM != "TABLET" && game.PLATFORM != "DESKTOP") || !game.InBonus()) return;
    game.Stage->DrawMovie("Bezel", 0, 0, game.Layer("Bezel"), 1, 1);
    RewindMovieCheck(*game.Stage, "Bezel");
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawBezel.Wrap(LoopBonusBezel);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
