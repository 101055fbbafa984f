// The ways pays follow the bet level: crossing onto level 1 switches the host's maximum-bet feature on, leaving it off,
// and the player sees which for two seconds. The handler is the family's own: the host's feature is switched on a
// crossing only, never at launch nor on the first call, so the framework's handler, which sets it on every call, is not
// run.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Root.h"
#include "common/StageUtility.h"
#include "families/QIM075/QIM075.h"

namespace rw {

WaysToggle& WaysToggleOf(StageUtility& utility) {
    return utility.Ext<WaysToggle>();
}

namespace {

void OnBetLevelChange(StageUtility& self, std::optional<int> level) {
    Game& game = self.game;
    WaysToggleGlobals& globals = game.Ext<WaysToggleGlobals>();
    const bool first = globals.firstBetLevelCall;
    if (!first) game.MainUtility->BetLevelChanged = true;
    game.BannerManager->EnableBanner("VorpelBanner", level != 1);
    if (!first && root::MayChime(game)) game.Slot->PlaySound("LineSelect1");
    game.Utility().timer = game.Now();
    globals.firstBetLevelCall = false;
    std::optional<int>& before = globals.PREVIOUS_BET_LEVEL;
    game.Print("PREVIOUS: {} CURRENT: {}", before ? std::to_string(*before) : "nil", level ? std::to_string(*level) : "nil");
    if (before && (*before == 1) != (level == 1)) {
        const bool on = level == 1;
        WaysToggleOf(game.Utility()).messageTimer = game.Now();
        WaysToggleOf(*game.MainUtility).waysEnabled = on;
        game.Print("{}", on ? "ON" : "OFF");
        game.Slot->ToggleFeature(on);
    }
    before = level;
}

void RecordLaunchLevel(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self) {
    Game& game = self.game;
    game.Ext<WaysToggleGlobals>().PREVIOUS_BET_LEVEL = game.Stage->GetBetLevel();
    WaysToggleOf(*game.MainUtility).waysEnabled = true;
    previous(self);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.OnBetLevelChange = OnBetLevelChange;
    main.OnGameLaunch.Wrap(RecordLaunchLevel);
    WaysToggleOf(main).messageTimer = 0;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
