#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/SUPERSELECT/SuperSelect.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// The test host's bonus symbol is 1.
host::Award ScatterAward(int win) {
    host::Award award;
    award.type = 1;
    award.win = win;
    award.outcomeType = "ScatterRecord";
    return award;
}

struct QIM122 : LayerGame {
    explicit QIM122(std::vector<Layer> packs = {}) : game(BootWith(std::move(packs))) {}

    Game& BootWith(std::vector<Layer> packs) {
        packs.push_back({"games/QIM122"});
        return Boot(std::move(packs));
    }
    // A main act whose trigger paid `paid`, a bonus that won 700, and a banner held from the trigger.
    void AfterTheBonus(int paid) {
        game.GameResults["Main"].acts = {{}};
        game.GameResults["Main"].acts[1].awards = {ScatterAward(paid)};
        game.MainStates.returnFromBonus->freeGamesWin = 700;
        BannerManager& banners = *game.BannerManager;
        banners.currentBanner = banners.Current().size();
        banners.frozen = true;
    }
    void EndTheReturn(std::string_view next) { game.MainStates.returnFromBonus->OnStateEnd(game.MainStates.Find(next).get()); }
    List<host::Award>& Awards() { return game.GameResults["Main"].acts[1].awards; }

    Game& game;
};
struct QIM122Test : testing::Test, QIM122 {};

// The award list takes the bonus win as the framework's end puts it there; the banners start over, let go.
TEST_F(QIM122Test, TheReturnsEndPutsTheBonusWinOnTheAwardsAndRestartsTheBanners) {
    for (const auto& [paid, count] : {std::pair(0, 1), {500, 2}}) {
        AfterTheBonus(paid);
        EndTheReturn("winCycle");
        ASSERT_EQ(Awards().size(), count) << paid;
        EXPECT_EQ(Awards()[count].win, 700) << paid;
        EXPECT_TRUE(Awards()[count].bonusexplicit) << paid;
        EXPECT_EQ(Awards()[1].win, paid == 0 ? 700 : paid);
        EXPECT_EQ(game.BannerManager->currentBanner, 1) << paid;
        EXPECT_FALSE(game.BannerManager->frozen) << paid;
    }
}

// A visit to the pay table is no end of the return: neither the awards nor the banners change.
TEST_F(QIM122Test, AVisitToThePayTableLeavesAwardsAndBanners) {
    AfterTheBonus(500);
    const int held = game.BannerManager->currentBanner;
    EndTheReturn("paytable");
    EXPECT_EQ(Awards().size(), 1);
    EXPECT_EQ(game.BannerManager->currentBanner, held);
    EXPECT_TRUE(game.BannerManager->frozen);
}

// Under the super-select pick, whose end hands on to the win cycle for a bonus that a pick led into, the game's end stands in
// its place: the pack's end does not run, and the bonus win goes on the awards as after any bonus.
TEST(QIM122SuperSelect, ThePacksEarlierEndIsReplaced) {
    QIM122 withPick({{"features/STACKS"}, {"features/SUPERSELECT"}});
    Game& game = withPick.game;
    withPick.AfterTheBonus(500);
    SuperSelect& pick = SuperSelectOf(game);
    pick.winAfterBonus = true;
    pick.paidBeforeBonus = 200;
    withPick.EndTheReturn("winCycle");
    EXPECT_TRUE(pick.winAfterBonus);
    EXPECT_EQ(SuperSelectOf(*game.MainUtility).pickWinAmount, 0);
    ASSERT_EQ(withPick.Awards().size(), 2);
    EXPECT_EQ(withPick.Awards()[2].win, 700);
    EXPECT_EQ(game.BannerManager->currentBanner, 1);
    EXPECT_FALSE(game.BannerManager->frozen);
}

TEST(QIM122Render, TheForegroundLiesOverTheBezelOnPhonesAndTablets) {
    for (const std::string platform : {"SMARTPHONE", "TABLET"}) {
        LayerGame host;
        host.testHost.platform = platform;
        host.testHost.subDirectory = "Mobile";
        host.testHost.main.sprites.insert("Foreground");
        Game& game = host.Boot({{"games/QIM122"}});
        game.LYT.Set("LAYERS.Foreground", 65);
        host.testHost.log.clear();
        game.Platform->UI->Ext<MobileUI>().DrawBezel();
        const std::vector<std::string> drawn = host.testHost.log.Starting("Main.Draw");
        ASSERT_GE(drawn.size(), 2u) << platform;
        EXPECT_THAT(drawn.front(), testing::HasSubstr("Bezel")) << platform;
        EXPECT_EQ(drawn.back(), "Main.DrawSprite Foreground 0 0 65") << platform;
    }
}

}  // namespace
}  // namespace rw::test
