// Every spin of the standard spinner is shorter on phones and tablets: the reels start with their advance counters preset,
// 2n - 2r' for n reels, r' being 1 for the first reel, 3 for the last and 2 for the others (8, 6, 6, 6, 4 on five reels).
// A swipe's start is preset the same.
#include "common/Game.h"
#include "common/Library/Spinner.h"

namespace rw::QIM171 {
namespace {

void PresetAdvances(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    List<Ref<SpinRecord>>& records = game.SpinnerState;
    if (records.empty() || records[1]->advances <= 0) return;
    const int reels = records.size();
    for (int reel = 1; reel <= reels; ++reel) {
        const int place = reel == 1 ? 1 : reel == reels ? 3 : 2;
        records[reel]->advances = 2 * reels - 2 * place;
    }
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart.Wrap(PresetAdvances);
}

const Module module{"Platform/Mobile/ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM171
