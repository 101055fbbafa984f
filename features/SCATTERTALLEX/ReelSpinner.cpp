// With the presentation component, each reel's advance strip gets the values of the strip positions it pulls in.
#include "common/Library/AdvanceStrip.h"
#include "common/StageUtility.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

void StartWithStripValues(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    if (!UsesPresentationComponent(game)) return;
    const List<List<std::string>>& values = StripValues(game.CurrentAct());
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        List<std::string>& strip = record.Ext<ScatterTallexReel>().advanceWYSIWYG;
        strip.clear();
        if (values.Has(reel)) strip = AdvanceStripValues(self, record, values[reel], std::string());
    }
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart.Wrap(StartWithStripValues);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
