// A feature symbol landing on the last reel announces the remix after the common landing sounds.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "families/QIM083/QIM083.h"

namespace rw {
namespace {

// Loading wraps the spinner's landing setup: once the common setup has run, each reel's record
// keeps its callback in an extension and gets this one instead. On landing, the kept callback runs
// first, then "RemixIntro" plays if the anticipation record marks that reel.
void AnnounceRemix(SpinRecord& self) {
    self.Ext<RemixLanding>().CommonOnReelLand(self);
    Game& game = self.game;
    const AnticipationHandler* const record = game.AnticipationHandler.get();
    const FeatureLanding* const landing = record ? record->FindExt<FeatureLanding>() : nullptr;
    if (!landing) return;
    const auto marked = landing->featureSymbol.find(self.reelIndex);
    if (marked != landing->featureSymbol.end() && marked->second) game.Stage->PlaySound("RemixIntro");
}

void WrapLandings(Previous<&SpinnerInit::OnReelLand> previous, SpinnerInit& self, int numReels) {
    previous(self, numReels);
    // A record already holding AnnounceRemix is skipped: saving it as its own common callback
    // would make the landing call itself without end.
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> record = self.game.SpinnerState.ValueOr(reel); record && !record->OnReelLand.Is(AnnounceRemix)) {
            record->Ext<RemixLanding>().CommonOnReelLand = record->OnReelLand;
            record->OnReelLand = AnnounceRemix;
        }
}

void Load(Game& game) {
    game.StandardSpinner->start().Init->OnReelLand.Wrap(WrapLandings);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
