// The family spins single reels under the super-symbol library: the standard motion and column drawing, landing once a
// reel has pulled its whole strip, and the library's slam of all reels together where no super symbol would be cut.
#include "common/Library/Reel.h"

#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

// The library's slam steps read a reel's strip as a one-reel group.
void ShareStrips(Game& game) {
    for (const Ref<SpinRecord>& record : game.SpinnerState) {
        BigReel& big = record->Ext<BigReel>();
        big.reels = {record->reelIndex};
        big.advanceReelStrip = {record->advanceReelStrip};
        big.totalStops = record->advanceReelStrip.size();
        big.useCurrAdvCount = false;
    }
    SuperSpinnerOf(game).targetStops = game.StandardSpinner->targetStops;
}

// Once at an advance where no reel still spinning is about to pull a super symbol's body in above its window.
void SlamWhereNothingIsCut(Reel& self) {
    if (!self.ShouldBigSlam || self.DidBigSlam) return;
    Game& game = self.game;
    BigReels& library = self.Ext<BigReels>();
    ShareStrips(game);
    if (library.WillCutoff(game.SpinnerState)) return;
    library.BigSlam(game.SpinnerState);
    self.ShouldBigSlam = false;
    self.DidBigSlam = true;
}

// A reel lands at the end of its own strip, which its start laid out to end on the act's window.
void EndAdvance(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    ++record.advances;
    self.ShiftSymbolMatrix(record, visible, above, below);
    SlamWhereNothingIsCut(self);
    if (record.advances < record.advanceReelStrip.size()) return;
    if (record.dontStop) return;
    LandReel(self.game, record);
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    const Ref<Reel> standard = reel.Ext<BigReels>().standard;
    InstallReelMotion(reel);
    reel.Draw = standard->Draw;
    reel.EndAdvance = EndAdvance;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
