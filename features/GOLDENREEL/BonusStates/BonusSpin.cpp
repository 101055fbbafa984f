// A free spin always goes on to "transform", once the banner is put back and the reel movies are rewound for the next spin.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "features/GOLDENREEL/GoldenReel.h"

namespace rw {
namespace {

std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    GoldenReelStage& golden = GoldenReelsOf(game);
    if (!golden.GetReelsToBeTurnedGolden().empty())
        game.BannerManager->GoTo("LogoBanner", false);
    else
        game.BannerManager->EnableBanner(golden.Assets.LockedBanner, false);
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) game.Stage->RewindMovie(Cat(golden.Assets.TransformMovie, reel));
    game.Stage->RewindMovie(golden.Assets.PostTransformMovie);
    return "transform";
}

void Load(Game& game) {
    const Ref<Spin> spin = game.BonusStates.spin;
    if (!spin) return;
    const Ref<Spin> golden = extendWithId("spin", spin, "GoldenReel.spin");
    golden->DetermineNextState = DetermineNextState;
    game.BonusStates.spin = golden;
}

const Module module{"BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw
