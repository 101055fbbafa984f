// With the presentation component, each reel's advance strip gets the values of the strip positions it pulls in.
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "core/Numbers.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

// The strip position, from 1, of an advance strip's entry, as the standard start counts them.
int StripPosition(StandardStart& start, const SpinRecord& record, int entry) {
    const int count = record.currentAdvanceCount;
    const int position =
        record.direction == "Up" ? record.targetStop - count + entry + record.segCount : record.targetStop + (count - entry) - 1;
    return Modulo(position, start.GetStopCount(record.reelIndex)) + 1;
}

void StartWithStripValues(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    if (!UsesPresentationComponent(game)) return;
    const List<List<std::string>>& values = StripValues(game.CurrentAct());
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        List<std::string>& strip = record.Ext<ScatterTallexReel>().advanceWYSIWYG;
        strip.clear();
        if (!values.Has(reel)) continue;
        for (int entry = 1; entry <= record.currentAdvanceCount; ++entry) {
            const int position = StripPosition(self, record, entry);
            strip.push_back(values[reel].Has(position) ? values[reel][position] : "");
        }
    }
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart.Wrap(StartWithStripValues);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
