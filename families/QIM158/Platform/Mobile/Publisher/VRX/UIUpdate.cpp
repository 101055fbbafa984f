// The offered multipliers are the powers of ten from 100; the panel follows the progressives' layout while they show, and a
// touch outside the pop-up closes it.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "families/QIM158/QIM158.h"
#include "host/Host.h"

namespace rw {
namespace {

// The largest offered option within one eightieth of the credits; the first when even that is above it.
int WithinAnEightieth(Game& game, const List<int>& offered) {
    const double limit = game.Slot->GetCredits().ToDouble() / 80;
    for (int k = 1; k <= offered.size(); ++k)
        if (game.MainStage->GetBetOption(offered[k]) > limit) return std::max(1, k - 1);
    return offered.size();
}

void Offer(Previous<&PlatformUI::Init> previous, PlatformUI& self) {
    previous(self);
    OfferMultipliers(self.game, 100, WithinAnEightieth);
}

void Load(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    constexpr std::string_view scaling = "PROGRESSIVE_SCALING_OVERRIDE";
    InstallPanelInput(game,
                      {.progressiveScaling = std::array{scenes.GetSceneFloat(scaling, "XSCALE"), scenes.GetSceneFloat(scaling, "YSCALE"),
                                                        scenes.GetSceneFloat(scaling, "XOFFSET"), scenes.GetSceneFloat(scaling, "YOFFSET")},
                       .closesOutside = true,
                       .startingPopup = true});
    game.Platform->UI->Init.Wrap(Offer);
}

const Module module{"Platform/Mobile/Publisher/VRX/UIUpdate", Load};

}  // namespace
}  // namespace rw
