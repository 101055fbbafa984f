#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "features/LOCKINGWILDS/LockingWilds.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Plays until the state has started: its first frame has run.
bool Entered(Play& play, std::string_view state) {
    if (!play.Until(state)) return false;
    play.session.Step();
    return true;
}

int Level(Game& game, int reel, int row) {
    return LockingWildsOf(game).WildMatrixCount[reel][row];
}

TEST(LockingWilds, NewWildsLockTogetherAndUpgradeBeforeEachSpin) {
    Play play(PackConfig("lockingwilds"));
    Game& game = play.game();
    play.Start("bonus-locks");
    ASSERT_TRUE(Entered(play, "Bonus:lockingWilds"));
    const int start = play.FrameOf("state Bonus:lockingWilds");
    // The first free game lands wilds on reel 2's middle row and reel 4's top row; both hide under the one locking movie.
    EXPECT_FALSE(game.BonusUtility->SymbolAttr()[2][2].show);
    EXPECT_FALSE(game.BonusUtility->SymbolAttr()[4][1].show);
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"WildLock\" 384 309"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"WildLock\" 832 85"}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Bonus:animate"));
    EXPECT_THAT(play.Lines({"PlaySound \"WildLock\""}), SizeIs(1));
    EXPECT_EQ(Level(game, 2, 2), 1);
    EXPECT_EQ(Level(game, 4, 1), 1);
    EXPECT_TRUE(game.BonusUtility->SymbolAttr()[2][2].show);
    EXPECT_GT(play.FrameOf("state Bonus:animate"), start + 30) << "the locking movie lasts a second";

    // Before the second free game the two go up to the double, with the sound of the highest level's symbol.
    ASSERT_TRUE(Entered(play, "Bonus:upgradingWilds"));
    EXPECT_THAT(play.Lines({"PlaySound \"UpgradeWW\""}), SizeIs(1));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_EQ(Level(game, 2, 2), 2);
    EXPECT_EQ(Level(game, 4, 1), 2);
    // The locked wilds are drawn over the spinning reels.
    play.session.Step();
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"LockedDouble\" 384 309"}), Not(IsEmpty()));

    // The second free game locks two more; the third spin upgrades all four, the first two to the triple.
    ASSERT_TRUE(Entered(play, "Bonus:lockingWilds"));
    ASSERT_TRUE(play.Until("Bonus:upgradingWilds"));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_EQ(Level(game, 2, 2), 3);
    EXPECT_EQ(Level(game, 2, 3), 2);
    EXPECT_EQ(Level(game, 3, 2), 2);
    EXPECT_THAT(play.Lines({"PlaySound \"UpgradeWD\""}), SizeIs(1));
}

TEST(LockingWilds, ARetriggerKeepsTheLockedWildsAndANewBonusUnlocksThem) {
    Play play(PackConfig("lockingwilds"));
    Game& game = play.game();
    play.Start("retrigger-keeps");
    ASSERT_TRUE(Entered(play, "Bonus:lockingWilds"));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    // The second free game retriggers; the swap from the bonus to the bonus prepares the stage again.
    for (int frame = 0; frame < 5000 && play.Lines({"swap Bonus Bonus"}).empty(); ++frame) play.session.Step();
    ASSERT_THAT(play.Lines({"swap Bonus Bonus"}), SizeIs(1));
    play.session.Step();
    EXPECT_GE(Level(game, 2, 2), 1);
    EXPECT_GE(Level(game, 4, 1), 1);
    (*game.BonusUtility->PrepStage)(*game.BonusUtility, *game.MainStage);
    EXPECT_EQ(Level(game, 2, 2), 0);
    EXPECT_FALSE(LockingWildsOf(game).WildMatrix[4][1]);
}

// Mended: the main stage read the matrices before the first bonus built them. Unbuilt, every cell counts as unlocked.
TEST(LockingWilds, TheMainStageCountsItsWildsAsWildsBeforeAndAfterABonus) {
    Play play(PackConfig("lockingwilds"));
    Game& game = play.game();
    game.BannerManager->Banners["Main"].push_back({"M1WinBanner"});
    play.Start("main-wilds");
    ASSERT_TRUE(Entered(play, "Main:winCycle"));
    EXPECT_TRUE(LockingWildsOf(game).WildMatrix.empty());
    host::Award award;
    award.type = 4;
    award.involved = {{0, 1}, {1, 1}, {2, 1}};
    game.BannerManager->SetWinBanner(&award);
    EXPECT_EQ(game.BannerManager->WIN_BANNER_QTY, 3);
    // After a bonus the matrix stands, but the main stage does not lock.
    BuildUnlocked(game);
    LockingWildsOf(game).WildMatrix[2][2] = true;
    LockingWildsOf(game).WildMatrixCount[2][2] = 3;
    game.BannerManager->SetWinBanner(&award);
    EXPECT_EQ(game.BannerManager->WIN_BANNER_QTY, 3);
}

TEST(LockingWilds, TheBonusWinBannerCountsALockedWildAtItsLevelAndOnlyTheFirstGroupOfALine) {
    Play play(PackConfig("lockingwilds"));
    Game& game = play.game();
    play.Start("bonus-locks");
    ASSERT_TRUE(Entered(play, "Bonus:animate"));
    game.BannerManager->Banners["Bonus"].push_back({"M1WinBanner"});
    LockingWildsOf(game).WildMatrixCount[2][2] = 2;
    host::Award award;
    award.type = 4;
    // Reel 2's middle row holds the locked double; the line's second group starts back on reel 1.
    award.involved = {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}};
    game.BannerManager->SetWinBanner(&award);
    EXPECT_EQ(game.BannerManager->WIN_BANNER_QTY, 1 + 2 + 1);
    EXPECT_TRUE(game.BannerManager->frozen);
}

// The triple is the last level: triples are not upgraded, and with nothing below it the upgrade state is not entered.
TEST(LockingWilds, ATripleGoesNoHigher) {
    Play play(PackConfig("lockingwilds"));
    Game& game = play.game();
    play.Start("bonus-locks");
    ASSERT_TRUE(Entered(play, "Bonus:lockingWilds"));
    ASSERT_TRUE(Entered(play, "Bonus:animate"));
    LockingWildsOf(game).WildMatrixCount[2][2] = LockingWildsOf(game).WildMatrixCount[4][1] = 3;
    UpgradingWildsState& upgrading = game.BonusStates.Find("upgradingWilds")->As<UpgradingWildsState>();
    EXPECT_FALSE(upgrading.EntryCondition("spin"));
    for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(upgrading.UpgradeWilds());
    EXPECT_EQ(Level(game, 2, 2), 3);
    EXPECT_EQ(Level(game, 4, 1), 3);
}

TEST(LockingWilds, PlacedBeforeTheSpinTheWildsOfOneFreeGameLockJustBeforeTheNext) {
    Play play(PackConfig("lockingwilds-before"));
    Game& game = play.game();
    play.Start("bonus-locks");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    // The first free game's wilds wait: nothing locks on the first test of a bonus.
    EXPECT_EQ(Level(game, 2, 2), 0);
    EXPECT_THAT(play.Lines({"state Bonus:lockingWilds"}), IsEmpty());
    ASSERT_TRUE(Entered(play, "Bonus:lockingWilds"));
    // The act in play is the second free game's, but the state locks the first one's wilds.
    EXPECT_TRUE((*game.CurrentAct().Ext<LockingWildsAct>().WildMatrix)[2][2]);
    EXPECT_FALSE((*game.CurrentAct().Ext<LockingWildsAct>().WildMatrix)[2][3]);
    ASSERT_TRUE(Entered(play, "Bonus:spin"));
    EXPECT_EQ(Level(game, 2, 2), 1);
    EXPECT_EQ(Level(game, 2, 3), 0);
    // The act has its own matrix back.
    EXPECT_TRUE((*game.CurrentAct().Ext<LockingWildsAct>().WildMatrix)[2][3]);
    // Drawn as sprites.
    EXPECT_THAT(play.Lines({"draw Bonus.sprite \"LockedWild\""}), Not(IsEmpty()));
}

TEST(LockingWilds, WithScatterWildsTheBonusDropsAwardsThatWinNothing) {
    Play play(PackConfig("lockingwilds-before"));
    Game& game = play.game();
    host::Award paying;
    paying.win = 500;
    paying.type = 4;
    List<host::Award> awards{host::Award(), host::Award(), paying};
    Spin& spin = *game.MainStates.spin;
    spin.ModifyAwardList(awards);
    EXPECT_THAT(awards, SizeIs(3)) << "the main stage keeps them";
    play.Start("bonus-locks");
    ASSERT_TRUE(Entered(play, "Bonus:spin"));
    awards = {host::Award(), host::Award(), paying};
    spin.ModifyAwardList(awards);
    ASSERT_THAT(awards, SizeIs(1));
    EXPECT_EQ(awards[1].win, Money(500));
}

// The host counts one symbol for each cell, so an award reaches its count on the cell that makes it up.
TEST(LockingWilds, WithUpgradesAnAwardLosesTheCellsPastItsCount) {
    Play play(PackConfig("lockingwilds"));
    Game& game = play.game();
    play.Start("bonus-locks");
    ASSERT_TRUE(Entered(play, "Bonus:spin"));
    host::Award counted;
    counted.type = 4;
    counted.ofAKindCount = 3;
    counted.involved = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
    host::Award uncounted = counted;
    uncounted.ofAKindCount = 0;
    host::Award unreached = counted;
    unreached.ofAKindCount = 6;
    List<host::Award> awards{counted, uncounted, unreached};
    game.MainStates.spin->ModifyAwardList(awards);
    EXPECT_THAT(awards[1].involved, SizeIs(3));
    EXPECT_THAT(awards[2].involved, SizeIs(5));
    EXPECT_THAT(awards[3].involved, SizeIs(5));
}

TEST(LockingWilds, AnActWithoutWildMatrixIsAnErrorThatNamesIt) {
    Play play(PackConfig("lockingwilds"));
    Game& game = play.game();
    play.Start("bonus-locks");
    ASSERT_TRUE(Entered(play, "Bonus:spin"));
    game.CurrentAct().Ext<LockingWildsAct>().WildMatrix.reset();
    std::string error;
    try {
        for (int frame = 0; frame < 2000; ++frame) play.session.Step();
    } catch (const Error& caught) {
        error = caught.what();
    }
    EXPECT_THAT(error, HasSubstr("WildMatrix"));
}

}  // namespace
}  // namespace rw::test
