// The older generation's stage shims: what the two stage objects add, and what the bonus stage may not change.
#include <gmock/gmock.h>

#include "archive/Legacy/Stage.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

void NoteShare(Previous<&SlotObject::ImplicitShare>, SlotObject& self, const Money& bet, std::string_view stage) {
    self.game.Print("share {} {}", bet.ToText(), stage);
}

void NoteRating(Previous<&SlotObject::RateMyApp>, SlotObject& self) {
    self.game.Print("rate");
}

TEST(OlderStages, BothStagesShareTheCurrentStagesBetAndAskForARating) {
    ArchiveGame archive;
    Game& game = archive.Boot();
    game.Slot->ImplicitShare.Wrap(NoteShare);
    game.Slot->RateMyApp.Wrap(NoteRating);
    archive.testHost.bet = 250;
    archive.testHost.printed.clear();
    game.MainStage->Ext<OlderStage>().ImplicitShare();
    game.Stage = game.BonusStage;
    game.MainStage->Ext<OlderStage>().ImplicitShare();
    game.BonusStage->Ext<OlderStage>().RateMyApp();
    EXPECT_THAT(archive.testHost.printed, ElementsAre("share 250 Main", "share 250 Bonus", "rate"));
}

// The bonus setters change nothing but the group pay, which sets the base bet there as in the main stage.
TEST(OlderStages, TheBonusStageChangesNoBetButByItsGroupPayAndPaysFromTheMainTable) {
    ArchiveGame archive;
    Game& game = archive.Boot();
    GameStage& bonus = *game.BonusStage;
    bonus.SetBaseBet(300);
    bonus.SetBetLevel(4);
    EXPECT_EQ(archive.testHost.bet, 100);
    EXPECT_EQ(archive.testHost.betLevel, 1);
    EXPECT_EQ(bonus.GetPay(3, 4, std::nullopt), game.MainStage->GetPay(3, 4, std::nullopt));
    bonus.SetBetGroupPay(300);
    EXPECT_EQ(archive.testHost.bet, 300);
    game.MainStage->SetBetGroupPay(400);
    EXPECT_EQ(archive.testHost.bet, 400);
    EXPECT_FALSE(game.MainStage->GetAuxStopCount || bonus.GetAuxStopCount) << "neither stage counts an auxiliary strip";
}

TEST(OlderStages, WithoutABonusStageOnlyTheMainStageIsShimmed) {
    ArchiveGame archive;
    Game& game = archive.Boot({}, false);
    EXPECT_FALSE(game.BonusStage);
    EXPECT_TRUE(game.MainStage->Ext<OlderStage>().RateMyApp);
}

}  // namespace
}  // namespace rw::test
