// The free games play with the symbol chosen at their entry: its music from every start of the stage, and its scatter-pay
// banner alone among the four.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM196/QIM196.h"

namespace rw::QIM196 {
namespace {

// Every start of the free games plays the chosen symbol's music afresh and starts their total from nothing.
void StartChosenBonus(StageUtility& self) {
    Game& game = self.game;
    SymbolChoice& choice = BonusChoice(game);
    choice.UnderscoreName = Cat("HP", choice.Choice, "_Underscore");
    game.UnderscoreMusic->Name = game.RollupPlayer->UnderscoreName = choice.UnderscoreName;
    self.UnderscoreVoice = PlayUnderscore(game, *game.BonusStage, choice.UnderscoreName, "BONUS");
    self.totalBonusWin = 0;
    self.CurrentAct = 1;
    if (!self.symbolAttr) self.BuildSymbolAttr();
    InvalidatePaylines(game);
}

// Flags set in an earlier bonus stay: only the chosen symbol's scatter-pay banner is left enabled.
void ChosenBanners(PrepStage& self, GameStage&) {
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    banners.EnableBanner("FGAwardedBanner", false);
    banners.GoTo("LogoBanner", false);
    for (int symbol = 1; symbol <= ChoiceCount; ++symbol) banners.EnableBanner(Cat("FGHP", symbol, "ScatterPay"), false);
    banners.EnableBanner(Cat("FGHP", BonusChoice(game).Choice, "ScatterPay"), true);
}

void Load(Game& game) {
    game.BonusUtility->OnStageStart = StartChosenBonus;
    game.BonusUtility->PrepStage->SetBannerMessages = ChosenBanners;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw::QIM196
