// The phone's meters under the pack's win flow: with post roll-up the credits meter stands still through the bonus and from
// the act that leads into it.
#include "common/Library/ProgressiveHelper.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/NEROWICKGAMES/Nerowick.h"
#include "host/Host.h"

namespace rw {
namespace {

// Refreshes the credits and win meters each update, taking off what the roll-up has still to
// count. The credits step asks the IsPostRollupActive hook first, so a later layer can change when
// that meter is held.
bool PostRollUp(Game& game) {
    return game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE");
}

bool IsPostRollupActive(PlatformUI& self) {
    Game& game = self.game;
    // The result check comes first, so the act is read only when there is one.
    return PostRollUp(game) && (game.StageName() == "Bonus" || (GameResultsExists(game) && game.CurrentAct().nextStageKey == "Bonus"));
}

void Update(PlatformUI& self) {
    Game& game = self.game;
    NerowickGame& nerowick = game.Ext<NerowickGame>();
    // Init waits for the slot object and runs once; later updates skip it.
    if (!nerowick.Initialized && game.Slot) {
        nerowick.Initialized = true;
        self.Init();
    }
    MobileUI& ui = self.Ext<MobileUI>();
    StageUtility& stage = game.Utility();
    const Money pending = StillToCount(*game.RollupPlayer);
    // With credits of 120 and 15 still to count, the meter shows 105. While held, it keeps its
    // last value.
    if (!self.Ext<NerowickUI>().IsPostRollupActive()) ui.Credits = stage.credits - pending;
    if (game.PROGRESSIVE_ENABLED && game.ProgressiveHelper) {
        game.ProgressiveHelper->UpdateProgressives();
        // During a progressive roll-up the win meter is left as it stands.
        if (game.ProgressiveHelper->RollupIsActive) return;
    }
    ui.Win = MobileMoney(game, stage.winMeter - pending);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Update = Update;
    ui.Ext<NerowickUI>().IsPostRollupActive = IsPostRollupActive;
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace

bool GameResultsExists(Game& game) {
    return game.FindCurrentAct() != nullptr;
}

}  // namespace rw
