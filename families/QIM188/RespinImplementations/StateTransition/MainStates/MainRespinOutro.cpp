// The family's start of the respin outro: the banner cycle comes back without the respin banners, and the music player's
// voice is left to the family's underscore, which the derived outro resets.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

void OnStateStart(RespinOutro& self, State*) {
    Game& game = self.game;
    RespinStage& respins = MainRespins(game);
    respins.RespinState = "outro";
    game.Stage->RewindMovie("RespinOutro");
    game.Stage->PlaySound("RespinOutro");
    game.Stage->StopSound("RSUnderscore");
    BannerManager& banners = *game.BannerManager;
    banners.GoTo("LogoBanner", false);
    banners.EnableBanner("ReSpinAwarded", false);
    banners.EnableBanner("ReSpinsAwarded", false);
    respins.returnFromFeature = true;
    self.Timer = game.Now();
    self.SymbolsSwapped = false;
}

void Load(Game& game) {
    game.MainStates.Slot<RespinOutro>("RespinOutro")->OnStateStart = OnStateStart;
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainRespinOutro", Load};

}  // namespace
}  // namespace rw
