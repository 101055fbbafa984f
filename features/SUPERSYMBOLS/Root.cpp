// The super-symbol pack: its library, spinner and at-rest drawing, the super spinner in the main stage from launch on, and
// layout overrides that keep a super-symbol game's win presentation where the common code would reduce it. The stage's
// LYTOverride runs both after every layout load.
#include "common/Root.h"

#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"
#include "host/Host.h"

namespace rw {
namespace {

bool HasSuperSymbols(Game& game) {
    return game.LYT.Number("SUPERSYMBOLS.INDICATOR_INDEX", 10000) < 10000;
}

// The reduced presentation is for games without win movies, and super symbols have theirs; no rule for real money.
void CheckQualityLevel(Game& game) {
    if (!game.winAnimationExists() && !HasSuperSymbols(game)) game.UseReducedPresentation();
}

void OverrideMobileOpTags(Game& game) {
    if (HasSuperSymbols(game)) {
        game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", false);
        game.LYT.Set("WINCYCLE.ZOOM.ZOOM", game.LYT.IsSet("SUPERSYMBOLS.SINGLES_IN_WINCYCLE"));
        game.LYT.Set("WINCYCLE.SHOW_WINBOX", LayoutScenes(game).GetSceneBool("WINCYCLE", "SHOW_WINBOX"));
        game.LITE = false;
    }
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (winCycle && winCycle->AnimatedWinbox) game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
}

void Load(Game& game) {
    game.Load({"Library/SuperSymbols", "SuperSpinner", "MainUtility/MainDrawAboveSymbols"});
    StageUtility& main = *game.MainUtility;
    main.OnGameLaunch.Wrap(LaunchSuperSpinner);
    // The pack's own: the quality check, then the operator tags, whatever an earlier layer put there.
    main.LYTOverride = root::LYTOverride;
    game.checkQualityLevel = CheckQualityLevel;
    game.overrideMobileOpTags = OverrideMobileOpTags;
}

const Module module{"Root", Load};

}  // namespace

void LaunchSuperSpinner(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self) {
    previous(self);
    self.ReelSpinner = self.game.Ext<SuperSymbolGame>().spinner;
}

}  // namespace rw
