// The family's smart-reel overlays, each smart reel's numbered intro followed by the one loop movie that all of them share.
// An overlay starts from its first frame in every spin: its intro is rewound as it is made, and the shared loop with the
// spin's first overlay, so that a later spin does not find them played to their end.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM098/SmartReelOverlays.h"

namespace rw {
namespace {

constexpr std::string_view SharedLoop = "SmartReelLoopOverlay";

std::string IntroOf(const SmartReelOverlay& entry) {
    return Cat("SmartReelIntroOverlay", entry.BonusSymbolCount);
}

void DrawWithSharedLoop(SmartReelOverlay& self, int) {
    DrawSmartReelOverlay(self.game, self.reel, IntroOf(self), std::string(SharedLoop));
}

void AddWithSharedLoop(Previous<&SmartReelOverlays::AddOverlay> previous, Game& game, const Ref<SmartReelOverlay>& entry) {
    entry->func = DrawWithSharedLoop;
    game.Stage->RewindMovie(IntroOf(*entry));
    if (entry->BonusSymbolCount == 1) game.Stage->RewindMovie(SharedLoop);
    previous(game, entry);
}

void Load(Game& game) {
    InstallSmartReelOverlays(game).AddOverlay.Wrap(AddWithSharedLoop);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
