// The bonus animate state refreshes the free-games counter, and after a retrigger clears its banner and, where it was the
// act's only award, the retrigger award, which the win cycle then does not show.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

struct RetriggerFlyUp {
    bool flyUp = false;
};

void Start(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    bool bonusShown = false;
    for (const List<SymbolCell>& reel : utility.SymbolAttr())
        for (const SymbolCell& cell : reel) bonusShown = bonusShown || game.Stage->CheckSymbolAttr(cell.index, "Bonus");
    if (bonusShown) self.Ext<RetriggerFlyUp>().flyUp = true;
    utility.totalFreeSpinsMeter = game.Stage->totalSpins();
    game.SystemText->Update->FGCounter();
}

void End(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    bool& flyUp = self.Ext<RetriggerFlyUp>().flyUp;
    if (!flyUp) return;
    game.BannerManager->EnableBanner("FGAwardedBanner", false);
    game.BannerManager->GoTo("LogoBanner", false);
    flyUp = false;
    List<host::Award>& awards = game.CurrentAct().awards;
    if (awards.size() != 1 || awards[1].type != game.Stage->GetBonusSymbol()) return;
    awards.clear();
    if (const host::Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, 1);
}

void Load(Game& game) {
    const Ref<State> animate = game.BonusStates.Find("animate");
    if (!animate) return;
    animate->OnStateStart.Wrap(Start);
    animate->OnStateEnd.Wrap(End);
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
