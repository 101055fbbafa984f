// The ways pays follow the bet level: crossing onto level 1 switches the host's maximum-bet feature on, leaving it off,
// and the player sees which for two seconds. The handler is the framework's, which sets the feature's flag on every call,
// with the crossings told and shown; the launch sets it for the level that the game opens at.
#include <limits>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM075/QIM075.h"

namespace rw {

WaysToggle& WaysToggleOf(StageUtility& utility) {
    return utility.Ext<WaysToggle>();
}

namespace {

void ShowCrossing(Previous<&StageUtility::OnBetLevelChange> previous, StageUtility& self, std::optional<int> level) {
    previous(self, level);
    Game& game = self.game;
    std::optional<int>& before = game.Ext<WaysToggleGlobals>().PREVIOUS_BET_LEVEL;
    game.Print("PREVIOUS: {} CURRENT: {}", before ? std::to_string(*before) : "nil", level ? std::to_string(*level) : "nil");
    if (before && (*before == 1) != (level == 1)) {
        const bool on = level == 1;
        WaysToggleOf(game.Utility()).messageTimer = game.Now();
        WaysToggleOf(*game.MainUtility).waysEnabled = on;
        game.Print("{}", on ? "ON" : "OFF");
    }
    before = level;
}

void RecordLaunchLevel(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self) {
    Game& game = self.game;
    const int level = game.Stage->GetBetLevel();
    game.Ext<WaysToggleGlobals>().PREVIOUS_BET_LEVEL = level;
    // The host's pays follow the level from the first spin, not from the first crossing.
    WaysToggleOf(*game.MainUtility).waysEnabled = level == 1;
    game.Slot->ToggleFeature(level == 1);
    previous(self);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.OnBetLevelChange.Wrap(ShowCrossing);
    main.OnGameLaunch.Wrap(RecordLaunchLevel);
    // Long ago: no switch to show at the start.
    WaysToggleOf(main).messageTimer = -std::numeric_limits<double>::infinity();
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
