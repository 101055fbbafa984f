// The free games begin dressed for the chosen option: its music, its win overlay and its stacked banner, all kept through a
// retrigger. Their way out is the main stage's, and then stops the option's music. Each bonus totals its own win.
#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM167/QIM167.h"

namespace rw {
namespace {

constexpr std::string_view FinishActId = "QIM167.finishAct";

void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    const std::string underscore = Dressed(game, "Underscore");
    self.UnderscoreVoice = game.Stage->PlaySound(underscore, "loop");
    game.RollupPlayer->UnderscoreName = underscore;
    game.UnderscoreMusic->Name = underscore;
    game.BonusStates.winCycle->BackgroundOverlayAsset = Dressed(game, LayoutScenes(game).GetSceneString("SRCRECT", "ASSET"));
    BannerManager& banners = *game.BannerManager;
    for (int option = 1; option <= OptionCount; ++option) banners.EnableBanner(Cat("Stacked", option), false);
    if (game.MainUtility->pickChoice > 0) banners.EnableBanner(Dressed(game, "Stacked"), true);
    self.CurrentAct = 1;
    // A total left from an earlier bonus would be shown and rolled up again after this one.
    self.totalBonusWin = 0;
    StageUtility& current = game.Utility();
    if (!current.symbolAttr) current.BuildSymbolAttr();
}

std::string StopOptionMusic(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    std::string next = previous(self, transition);
    if (transition != "Retrigger") {
        game.Stage->StopSound(Dressed(game, "Underscore"));
        game.BonusUtility->UnderscoreVoice = {};
    }
    return next;
}

// Each entry into the free games, a retrigger's included, starts their banners afresh: the option's banner stays among them.
void KeepOptionBanner(Previous<&PrepStage::SetBannerMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    Game& game = self.game;
    if (game.MainUtility->pickChoice > 0) game.BannerManager->EnableBanner(Dressed(game, "Stacked"), true);
}

void Load(Game& game) {
    game.BonusUtility->OnStageStart = OnStageStart;
    // A copy of the main stage's step: the act keeps its next stage, and a transition without a state has no fallback.
    const Ref<FinishAct> finishAct = BonusCopy(game.MainUtility->finishAct, FinishActId);
    if (finishAct) finishAct->HandleTransition.Wrap(StopOptionMusic);
    game.BonusUtility->finishAct = finishAct;
    game.BonusUtility->PrepStage->SetBannerMessages.Wrap(KeepOptionBanner);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
