// The standard spinner on respin acts: only the reels listed for the respin start again, with no start delay, while the
// others rest where the act before left them; no reel anticipates; and a landing reel that shows a respin symbol sounds it.
#include "common/Game.h"
#include "common/Library/ReelStart.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM120/QIM120.h"

namespace rw {
namespace {

bool IsRespinAct(Game& game) {
    return game.Utility().CurrentAct > 1;
}

// The listed reels, and any other whose stop the act moves: a reel left at rest would show the act before's symbols. A
// record that is not at rest was made anew since the act before (a layout reload rebuilds them) and has no strip to rest
// on, so it starts too.
void StartRespinningReels(StandardStart& self) {
    Game& game = self.game;
    const StandardSpinner& spinner = *game.StandardSpinner;
    const List<int>& listed = RespinSymbolsOf(game).ReSpinReels;
    const double now = game.Now();
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        const bool moved = spinner.targetStops.Has(reel) && record.targetStop != spinner.targetStops[reel];
        if (listed.Contains(reel) || moved || record.state != "Done") StartReelRecord(self, record, now, 0);
    }
}

void SpinnerStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    if (IsRespinAct(self.game) && !self.game.SpinnerState.empty())
        StartRespinningReels(self);
    else
        previous(self);
}

bool ShouldAnticipate(Previous<&StandardSpinner::ShouldAnticipate> previous, StandardSpinner& self, SpinRecord& record, int reel) {
    return previous(self, record, reel) && !IsRespinAct(self.game);
}

bool LandingSoundsRespin(Game& game, const SpinRecord& record) {
    const List<bool>& respinAnti = game.AnticipationHandler->Ext<RespinAnticipation>().RespinAnti;
    if (!respinAnti.ValueOr(record.reelIndex) || record.smartReel) return false;
    const int replaced = game.ProgressiveReplacedSymbols.size();
    return replaced == 0 || (game.CurrentAct().nextStageKey == "Bonus" && replaced < 3);
}

// Of each reel record: the landing callback that the spinner installed, which the family's runs first.
struct RespinLanding : Extension<SpinRecord> {
    BodyOf<&SpinRecord::OnReelLand> common_OnReelLand;
};

// On every act, the first one included.
void RespinLand(SpinRecord& self) {
    if (const auto& earlier = self.Ext<RespinLanding>().common_OnReelLand) earlier(self);
    Game& game = self.game;
    if (!LandingSoundsRespin(game, self)) return;
    game.Stage->PlaySound(Cat("RespinAnti", self.reelIndex));
    game.Stage->PlaySound("ReSpin1");
}

void InstallRespinLand(Previous<&SpinnerInit::OnReelLand> previous, SpinnerInit& self, int numReels) {
    previous(self, numReels);
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> record = self.game.SpinnerState.ValueOr(reel); record && !record->OnReelLand.Is(RespinLand)) {
            record->Ext<RespinLanding>().common_OnReelLand = record->OnReelLand;
            record->OnReelLand = RespinLand;
        }
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    StandardStart& start = spinner.start();
    start.SpinnerStart.Wrap(SpinnerStart);
    spinner.ShouldAnticipate.Wrap(ShouldAnticipate);
    start.Init->OnReelLand.Wrap(InstallRespinLand);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
