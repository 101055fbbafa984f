#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM185/QIM185.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

int SymbolOf(Play& play, std::string_view name) {
    return play.config.maths.SymbolIndex(name);
}

BonusTransform& TransformOf(Game& game) {
    return game.BonusStates.Find("Transform")->As<BonusTransform>();
}

// The first free spin's tumble upgrades HP1 on reel 4 as the state starts; the refill then drops SF1 into reels 1 to 3 as
// DHP1. The next free spin's new bet ends the upgrade before its symbols drop.
TEST(QIM185Upgrade, TheTumbleUpgradesAndTheRefillDropsInUpgraded) {
    Play play(PackConfig("game-QIM185"));
    play.Start("upgrade");
    ASSERT_TRUE(play.Until("Bonus:Transform"));
    play.session.Step();
    Game& game = play.game();
    const int upgraded = SymbolOf(play, "DHP1");
    BonusTransform& transform = TransformOf(game);
    ASSERT_THAT(transform.upgradePositions, SizeIs(1));
    EXPECT_EQ(transform.upgradePositions[1].reel, 4);
    EXPECT_EQ(transform.upgradePositions[1].movie, "HP1Upgrade");
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[4][1], upgraded);
    EXPECT_FALSE(game.BonusUtility->SymbolAttr()[4][1].show);
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"HP1Upgrade\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"SF1Upgrade\""}), SizeIs(1));
    // The upgrade's banner is up, and out of the rotation once the banners move on.
    BannerManager& banners = *game.BannerManager;
    const Banner& shown = banners.Current()[banners.currentBanner];
    EXPECT_EQ(shown.tag, "HP1Upgraded");
    EXPECT_FALSE(shown.enabled);
    EXPECT_FALSE(banners.frozen);
    // The end shows the cells again, the upgraded one with the upgraded symbol's static.
    transform.OnStateEnd(nullptr);
    EXPECT_TRUE(game.BonusUtility->SymbolAttr()[4][1].show);
    ASSERT_TRUE(play.Until("Bonus:explode"));
    EXPECT_TRUE(UpgradeOnRetumble(game));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    for (int reel = 1; reel <= 3; ++reel)
        for (int segment = 1; segment <= 3; ++segment) EXPECT_EQ(game.BonusUtility->VisibleSymbols[reel][segment], upgraded) << reel;
    // The substitution is the refill's own: the feature's member still gives the host's picture.
    EXPECT_EQ(game.ReelTumbler->As<ReelTumbler>().start().GetSymbolForMoreTumble(1, 1), SymbolOf(play, "SF1"));
    // The activator is still in view: the state runs again, with nothing left to upgrade, and leaves at once.
    ASSERT_TRUE(play.Until("Bonus:Transform"));
    play.session.Step();
    EXPECT_THAT(TransformOf(game).upgradePositions, IsEmpty());
    EXPECT_EQ(play.session.StateName(), "Bonus:idle");
    ASSERT_TRUE(play.Until("Bonus:wait"));
    EXPECT_FALSE(UpgradeOnRetumble(game));
    const std::vector<std::string> states = play.States();
    EXPECT_EQ(std::find(states.begin(), states.end(), "Main:Transform"), states.end());
    // A start of the bonus stage begins without the upgrade too.
    game.BonusUtility->Ext<RetumbleUpgrade>().upgradeOnRetumble = true;
    game.Event->Trigger("OnStageStart:Bonus");
    EXPECT_FALSE(UpgradeOnRetumble(game));
}

// A press of spin ends the transform on that frame and stops its sound; the cells hold the upgraded symbol already.
TEST(QIM185Upgrade, ASlamEndsTheTransformAndItsSound) {
    Play play(PackConfig("game-QIM185"));
    play.Start("upgrade");
    ASSERT_TRUE(play.Until("Bonus:Transform"));
    play.Press();
    play.session.Step();
    play.session.Step();
    EXPECT_NE(play.session.StateName(), "Bonus:Transform");
    EXPECT_THAT(play.Lines({"Bonus.StopSound \"SF1Upgrade\""}), SizeIs(1));
    EXPECT_EQ(play.game().BonusUtility->VisibleSymbols[4][1], SymbolOf(play, "DHP1"));
}

// The animate state lasts the layout's duration whatever its movies, unless a tap slams it on the touch screens; a duration
// gone from the layout when the state starts leaves the length that the earlier layers took from it, not the movies' ends.
TEST(QIM185Animate, TheWinAnimationLastsTheLayoutsDuration) {
    const struct {
        std::string layout;
        double seconds;
        bool slam = false, noDuration = false;
    } cases[] = {{"", 1.5}, {"[layout.PRESENTATION.ANIMATE.ZOOM]\nDURATION = \"3\"\n", 3}, {"", 0.05, true}, {"", 1.5, false, true}};
    for (const auto& c : cases) {
        Play play(PackConfig("game-QIM185", c.layout), c.slam ? "TABLET/VRX" : "PROTOTYPE/VRX");
        if (c.noDuration) play.game().LYT.Erase("PRESENTATION.ANIMATE.ZOOM.DURATION");
        play.Start("cascade");
        ASSERT_TRUE(play.Until("Main:animate"));
        const double start = play.game().Now();
        if (c.slam) play.Press();
        ASSERT_TRUE(play.Until("Main:winCycle"));
        EXPECT_NEAR(play.game().Now() - start, c.seconds, 0.05) << c.layout << c.noDuration;
    }
}

// HP1 has a win banner, which comes up frozen and leaves the rotation; the number shows only where the stage pays ways.
TEST(QIM185WinBanner, OnlyHP1HasABannerAndOnlyWaysCount) {
    const struct {
        std::string layout;
        int quantity;
    } cases[] = {{"", 0}, {"[maths.Main]\nflags = \"Tumbling Ways\"\n", 4}};
    for (const auto& c : cases) {
        Play play(PackConfig("game-QIM185", c.layout));
        BannerManager& banners = *play.game().BannerManager;
        host::Award award;
        award.ofAKindCount = 4;
        award.type = SymbolOf(play, "HP1");
        banners.SetWinBanner(&award);
        EXPECT_EQ(banners.WIN_BANNER_TYPE, "HP1");
        EXPECT_EQ(banners.WIN_BANNER_QTY, c.quantity) << c.layout;
        EXPECT_TRUE(banners.frozen);
        EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "HP1WinBanner");
        award.type = SymbolOf(play, "F9");
        banners.SetWinBanner(&award);
        EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
        EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    }
}

// A refill cell that the host has no symbol for is reported and holds the host's answer as it stands; the round still ends
// at rest.
TEST(QIM185Refill, ACellWithoutASymbolHoldsTheHostsAnswer) {
    Play play(PackConfig("game-QIM185"));
    play.Round("no-symbol");
    EXPECT_THAT(play.Lines({"console invalid symbol returned from reel 1 stop 1"}), SizeIs(1));
    EXPECT_EQ(play.game().MainUtility->VisibleSymbols[1][1], 65535);
    EXPECT_TRUE(play.session.AtRest());
}

// A win cycle that leads into the free spins hides the scatters as it ends; one that leads to the explosion leaves them.
TEST(QIM185WinCycle, TheScattersHideAsTheTransitionBegins) {
    const struct {
        std::string gaffe, next;
        int scatters;
        bool hidden;
    } cases[] = {{"bonus", "Main:Transition0", 3, true}, {"two-scatters", "Main:explode", 2, false}};
    for (const auto& c : cases) {
        Play play(PackConfig("game-QIM185"));
        play.Start(c.gaffe);
        ASSERT_TRUE(play.Until(c.next)) << c.gaffe;
        // The win cycle ends, and the next state draws its first frame.
        play.trace.clear();
        play.session.Step();
        EXPECT_EQ(play.Lines({"draw Main.sprite \"B1\""}).size(), c.hidden ? 0 : c.scatters) << c.gaffe;
        Game& game = play.game();
        const int bonus = game.Stage->GetBonusSymbol();
        const Grid<SymbolCell>& cells = game.MainUtility->SymbolAttr();
        int scatters = 0;
        for (int reel = 1; reel <= cells.size(); ++reel)
            for (int segment = 1; segment <= cells[reel].size(); ++segment)
                if (game.MainUtility->VisibleSymbols[reel][segment] == bonus) {
                    EXPECT_EQ(cells[reel][segment].show, !c.hidden) << c.gaffe << " " << reel;
                    ++scatters;
                }
        EXPECT_EQ(scatters, c.scatters) << c.gaffe;
    }
}

}  // namespace
}  // namespace rw::test
