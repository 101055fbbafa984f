// The scatter feature is the host's maximum-bet feature, in play at bet level 1 alone: each switch to or from that level
// turns it on or off and shows its pop-up for 1.5 s, with a bet sound.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM031/QIM031.h"

namespace rw {
namespace {

constexpr double PopUpTime = 1.5, ChimeGap = 0.3;
constexpr int FeatureLevel = 1, Chimes = 9;

struct BetLevelHandler {
    bool firstCall = true;
};

// With progressive jackpots the bet levels are the jackpots' own and the handler leaves everything as it is.
void SwitchScatterFeature(StageUtility& self, std::optional<int> level) {
    Game& game = self.game;
    if (game.PROGRESSIVE_ENABLED) return;
    bool& first = game.Ext<BetLevelHandler>().firstCall;
    if (!first) game.MainUtility->BetLevelChanged = true;
    std::optional<int>& seen = self.Ext<SeenBetLevel>().betLevel;
    ScatterPopUps& popUps = game.MainUtility->Ext<ScatterPopUps>();
    const double now = game.Now();
    if (level == FeatureLevel) {
        game.BannerManager->EnableBanner("VorpelBanner", false);
        if (seen && *seen != FeatureLevel) popUps.scatterOn = now + PopUpTime;
        game.Slot->ToggleFeature(true);
        if (!first) game.Slot->PlaySound("LineSelect10");
    } else {
        game.BannerManager->EnableBanner("VorpelBanner", true);
        if (seen == FeatureLevel) popUps.scatterOff = now + PopUpTime;
        game.Slot->ToggleFeature(false);
        if (!first && now - self.timer > ChimeGap) game.Slot->PlaySound(Cat("LineSelect", game.Random(1, Chimes)));
    }
    seen = level;
    if (level) game.Stage->SetBetLevel(*level);
    self.timer = now;
    first = false;
}

void Load(Game& game) {
    game.MainUtility->Ext<ScatterPopUps>() = {};
    game.MainUtility->OnBetLevelChange = SwitchScatterFeature;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
