// A reel that lands a respin symbol plays a smart sound; the pick-bonus and respin smart sounds are numbered apart.
#include "common/Library/Spinner.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

// Holds the landing handler that a record had before LandRespinSymbol took its place, so that it
// can still be called.
struct EarlierLanding : Extension<SpinRecord> {
    BodyOf<&SpinRecord::OnReelLand> earlier;
};

const LandingSmarts* SmartsOf(Game& game) {
    return game.AnticipationHandler ? game.AnticipationHandler->FindExt<LandingSmarts>() : nullptr;
}

void LandRespinSymbol(SpinRecord& self) {
    Game& game = self.game;
    const LandingSmarts* const smarts = SmartsOf(game);
    // The flag is set before the earlier handler runs, so that handler already finds it.
    if (smarts && smarts->RespinSmart.ValueOr(self.reelIndex)) game.AnticipationHandler->smartSound.Grow(self.reelIndex) = true;
    self.Ext<EarlierLanding>().earlier(self);
}

void WrapLandings(Previous<&SpinnerInit::OnReelLand> previous, SpinnerInit& self, int numReels) {
    previous(self, numReels);
    Game& game = self.game;
    game.StandardSpinner->ProgressiveSymbolCount = 0;
    // A record that already has LandRespinSymbol is skipped. Wrapped twice, it would be stored as
    // its own earlier handler, and a landing would call itself without end.
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel); record && !record->OnReelLand.Is(LandRespinSymbol)) {
            record->Ext<EarlierLanding>().earlier = record->OnReelLand;
            record->OnReelLand = LandRespinSymbol;
        }
}

// Numbers a landing among the flagged reels: with reels 2 and 4 flagged, reel 2 gives 1 and reel 4
// gives 2.
int CountUpTo(const List<bool>& flags, int reel) {
    int count = 0;
    for (int r = 1; r <= reel; ++r) count += flags.ValueOr(r);
    return count;
}

// A reel with both symbols plays the pick-bonus sound.
std::string GetSmartSound(StandardSpinner& self, int reel, std::optional<int>) {
    const LandingSmarts* const smarts = SmartsOf(self.game);
    if (!smarts) return "";
    if (smarts->PickSmart.ValueOr(reel)) return Cat("BonusStop", CountUpTo(smarts->PickSmart, reel));
    // With respin symbols on reels 1 and 3, reel 3 gives "RTSmart2", or "RSRTSmart2" during
    // respins.
    if (smarts->RespinSmart.ValueOr(reel)) return Cat(InRespin(self.game) ? "RS" : "", "RTSmart", CountUpTo(smarts->RespinSmart, reel));
    return "";
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.start().Init->OnReelLand.Wrap(WrapLandings);
    // Replaced rather than wrapped, so the spinner's earlier choice of sound is not consulted.
    spinner.GetSmartSound = GetSmartSound;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
