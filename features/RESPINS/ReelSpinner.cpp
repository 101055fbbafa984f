// The standard spinner on respin acts: the main stage's acts after the first spin on their own strips, which the anticipation
// reads too, and may stop with the respin reel-stop sounds.
#include "common/Library/AdvanceStrip.h"
#include "common/Library/AnticipationStart.h"
#include "common/Library/ReelStart.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

// A reel's advance strip from the stage's own strips, or from the act's respin strip on the main stage's later acts: the
// spinner's strip queries, which other layers change, are not asked. The respin strip stays with the record, so that an
// anticipation that lengthens the strip, or a landing that fills the rows outside the window, reads it too.
void BuildRespinAdvanceStrip(Game& game, SpinRecord& record) {
    std::optional<List<int>>& own = record.Ext<SpinStrip>().symbols;
    own = OnRespinStrips(game) ? std::optional(RespinStrip(game, record.reelIndex)) : std::nullopt;
    BuildStageAdvanceStrip(game, record, own ? &*own : nullptr);
}

// The pack's own start, in place of the standard one: the records stay as the spinner's first start or a layout refresh made
// them, every reel spins at the layout's speed without the free spins' increment, and the anticipation count and flags and
// the big-slam flags carry over. Reel 1 counts again from the spin's length, or a stop delay would lengthen every spin.
void SpinnerStart(StandardStart& self) {
    Game& game = self.game;
    game.Print("<!> Current Act: {}", game.Utility().CurrentAct);
    // Records exist from the spinner's first start; a layout refresh rebuilds them once the reels are at rest.
    if (game.SpinnerState.empty()) self.Init->SpinnerState();
    if (SpinRecord& lead = *game.SpinnerState[1]; lead.stopDelay != 0)
        lead.currentAdvanceCount = StandardAdvanceCount(game) + lead.stopDelay;
    const double now = game.Now(), speed = game.LYT.Number("SPINNER.SPEED");
    for (int reel = 1; reel <= game.Utility().SymbolAttr().size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        StartReelRecord(self, record, now, ReelStartDelay(game, reel), speed,
                        [](StandardStart& start, SpinRecord& each) { BuildRespinAdvanceStrip(start.game, each); });
        record.Ext<RespinReelRecord>().smartRSReel = false;
    }
    game.Event->Trigger("ReelSpinnerStart");
}

// The standard anticipation start with the picture that the act shows once stopped, from the respin strips where the reels
// spin on them; the smart movies are rewound for that picture.
void AnticipationHandlerStart(StandardStart& self) {
    Game& game = self.game;
    TakeAnticipationPicture(self);
    AnticipationHandler& record = *game.AnticipationHandler;
    if (OnRespinStrips(game)) {
        StandardSpinner& spinner = *game.StandardSpinner;
        Grid<int>& picture = record.ReelPicture;
        for (int reel = 1; reel <= picture.size(); ++reel) {
            const List<int>& strip = RespinStrip(game, reel);
            const std::map<int, int>* const map = spinner.replacementData ? spinner.replacementData->Find(reel) : nullptr;
            for (int segment = 1; segment <= picture[reel].size(); ++segment) {
                int symbol = strip[Modulo(spinner.targetStops[reel] + segment - 1, strip.size()) + 1];
                if (map)
                    if (const auto found = map->find(symbol); found != map->end()) symbol = found->second;
                picture[reel][segment] = symbol;
            }
        }
    }
    RewindSmartMovies(game, record);
}

std::string GetReelStopSound(StandardSpinner& self, int reel, std::optional<int> segment) {
    Game& game = self.game;
    if (game.LYT.IsTrue("FEATURE.RESPINS.USE_RS_REELSTOP") && !Respins(game).Inactive()) return Cat("RSReelStop", reel);
    return self.Ext<RespinSpinner>().respins_GetReelStopSound(reel, segment);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    StandardStart& start = spinner.start();
    start.SpinnerStart = SpinnerStart;
    start.AnticipationHandlerStart = AnticipationHandlerStart;
    spinner.Ext<RespinSpinner>().respins_GetReelStopSound = spinner.GetReelStopSound.Get();
    spinner.GetReelStopSound = GetReelStopSound;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
