// The older mobile platform's meta-game: bars that follow the roll-up by the act's share, at most its whole gain; level-ups
// announced ahead and applied when a bar reaches them; a resynchronisation that takes what the act carries; a tournament
// that switches the experience off.
#include <gmock/gmock.h>

#include <algorithm>

#include "common/Library/Events.h"
#include "tests/archive/Platform/ArchivedMobile.h"

namespace rw::test {
namespace {

struct MobileMetagameTest : testing::Test, ArchivedMobile {
    MobileMetagameTest() { meta.Init(); }
    size_t Printed(std::string_view line) const { return std::ranges::count(testHost.printed, line); }
};

// An act of 1000 that earns 200 experience: a roll-up of part of the win moves the bars by that part, one of the whole win
// or more by the whole gain and never further, and an act without a win by the whole gain.
TEST_F(MobileMetagameTest, TheBarsMoveByTheRollupsShareOfTheActsGainAndNeverBeyondIt) {
    struct Case {
        Money win, rolledUp, moved;
    } cases[] = {{1000, 500, 100}, {1000, 1000, 200}, {1000, 2000, 200}, {0, 0, 200}, {0, 300, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.win << " " << c.rolledUp);
        meta.Init();
        host::Act& act = Act(c.win);
        act.gameXP = act.playerXP = 200;
        RollingUp(c.rolledUp);
        meta.RollupStart(c.rolledUp);
        EXPECT_EQ(meta.XP_PACKET.game.currentXP, c.moved);
        EXPECT_EQ(meta.XP_PACKET.player.currentXP, c.moved);
    }
    EXPECT_FALSE(meta.ProgressiveRollupStart) << "a jackpot's roll-up moves nothing of its own";
}

// A losing act's experience enters with the next roll-up, which is measured against the act rolled up last.
TEST_F(MobileMetagameTest, ALosingActsExperienceEntersWithTheNextRollup) {
    host::Act& lost = Act(0);
    lost.gameXP = lost.playerXP = 30;
    host::Act& won = Act(100);
    won.gameXP = won.playerXP = 50;
    RollingUp(50);
    meta.RollupStart(50);
    EXPECT_EQ(meta.XP_PACKET.game.currentXP, 25) << "half the roll-up, half of everything since the last one";
    meta.RollupStart(50);
    EXPECT_EQ(meta.XP_PACKET.game.currentXP, 50) << "the second half of the same act";
}

// Two level-ups announced for one act both apply at the slam, their awards add up, and the player's unlock outlives the pop-up
// of game level-ups alone until a player award has been shown.
TEST_F(MobileMetagameTest, LevelUpsAnnouncedAheadApplyWhenTheBarReachesThem) {
    host::Act& act = Act(1000);
    act.gameXP = 250;
    act.playerXP = 50;
    game.GameLevelUp(2, 100, 200, 500, 5);
    game.GameLevelUp(3, 200, 300, 700, 0);
    game.PlayerLevelUp(2, 100, 200, 900, 0, true);
    RollingUp(1000);
    meta.RollupStart(1000);
    game.RollupPlayer->Slam();
    EXPECT_EQ(meta.Game->Level(), 3);
    EXPECT_EQ(meta.Game->AwardCredits(), 1200);
    EXPECT_EQ(meta.Game->AwardSpins(), 5);
    EXPECT_EQ(meta.Game->LevelUpsThisAct(), 2);
    EXPECT_TRUE(game.DELAY_TRANSITION);
    EXPECT_EQ(Printed("game XP meter DING!1"), 1);
    EXPECT_EQ(Printed("game XP meter DING!0"), 1);
    EXPECT_EQ(meta.Player->Level(), 1) << "the player's bar has not reached its level-up";
    meta.LevelUpStart();
    meta.LevelUpEnd();
    EXPECT_FALSE(game.DELAY_TRANSITION);
    EXPECT_EQ(meta.Game->AwardCredits(), 0);
    EXPECT_TRUE(meta.Game->UnlockAnyGame()) << "no player award was shown";

    host::Act& next = Act(1000);
    next.gameXP = 250;
    next.playerXP = 150;
    RollingUp(1000);
    meta.RollupStart(1000);
    game.RollupPlayer->Slam();
    EXPECT_EQ(meta.Player->Level(), 2);
    meta.LevelUpStart();
    meta.LevelUpEnd();
    EXPECT_FALSE(meta.Game->UnlockAnyGame());
}

// A bar past its next level with nothing queued takes the act's figures; what the act lacks is left as it was, and the bar
// stops either way instead of testing the same bound again.
TEST_F(MobileMetagameTest, AResynchronisationTakesOnlyTheFiguresTheActCarries) {
    host::Act& full = Act(100);
    full.gameXP = 150;
    full.gameXPPrev = 100;
    full.gameXPNext = 200;
    full.gameLV = 2;
    meta.RECALCULATE_GAME_XP_METER(150);
    EXPECT_EQ(meta.Game->Level(), 2);
    EXPECT_FALSE(meta.Game->AdvancedDuringThisAct()) << "no pop-up follows a synchronisation";
    EXPECT_EQ(meta.XP_PACKET.game.nextLevelXP, 200);
    EXPECT_EQ(meta.Game->PreviousXP(), 150);
    EXPECT_EQ(Printed("<!> synchronizing game XP..."), 1);
    EXPECT_EQ(Printed("prev / curr / next: 100 / 150 / 200"), 1);

    testHost.printed.clear();
    meta.Init();
    Act(100);
    meta.RECALCULATE_GAME_XP_METER(150);
    meta.RECALCULATE_PLAYER_XP_METER(150);
    EXPECT_EQ(Printed("<!> synchronizing game XP..."), 1);
    EXPECT_EQ(Printed("<!> synchronizing player XP..."), 1);
    EXPECT_EQ(meta.Game->Level(), 1);
    EXPECT_EQ(meta.XP_PACKET.game.prevLevelXP, 0);
    EXPECT_EQ(meta.XP_PACKET.game.nextLevelXP, 100);
    EXPECT_EQ(meta.XP_PACKET.game.currentXP, 0);
    EXPECT_EQ(meta.XP_PACKET.player.nextLevelXP, 100);
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains(testing::HasSubstr("prev / curr"))));

    game.GameResults.clear();
    meta.RECALCULATE_GAME_XP_METER(150);
    EXPECT_EQ(meta.Game->Level(), 1) << "without an act there is nothing to take";
}

struct MobileTournamentTest : testing::Test, ArchivedMobile {
    MobileTournamentTest() : ArchivedMobile("SMARTPHONE", true) {}
};

// In a tournament the experience does nothing, not even at a slam, while the host's tournament figures are taken.
TEST_F(MobileTournamentTest, TheExperienceIsOffAndTheTournamentFollowsTheHost) {
    EXPECT_TRUE(meta.Tournament.IsEnabled);
    meta.Init();
    EXPECT_FALSE(meta.XP_PACKET.game.currentXP) << "the host's experience is never read";
    host::Act& act = Act(100);
    act.gameXP = act.playerXP = 500;
    game.GameLevelUp(2, 0, 200, 500, 5);
    RollingUp(100);
    meta.RollupStart(100);
    game.RollupPlayer->Slam();
    meta.Update();
    EXPECT_FALSE(meta.XP_PACKET.game.currentXP);
    EXPECT_FALSE(meta.Metagame.Game.XPLambda);
    EXPECT_EQ(meta.Game->Level(), 1);
    EXPECT_FALSE(meta.IsLocked) << "callers take the missing answer as not locked";
    testHost.now = 7;
    game.TournamentSetInitData(25, 10, 300);
    game.TournamentSetRank(4);
    game.TournamentSetScore(1250);
    meta.Tournament.DecrementSpin();
    EXPECT_EQ(meta.Tournament.MaxSpins, 9);
    EXPECT_EQ(meta.Tournament.Lines, 25);
    EXPECT_EQ(meta.Tournament.TimeStart, 7);
    EXPECT_EQ(meta.Tournament.Rank, 4);
    EXPECT_EQ(meta.Tournament.Score, "1250");
}

}  // namespace
}  // namespace rw::test
