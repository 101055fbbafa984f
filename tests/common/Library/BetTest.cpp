/*
 * Checks the search for the highest bet that the credits cover, over the three levels and three
 * multipliers of GiveBetLevels. MaxBet sets the credits, runs the search and reads back the level
 * and option, which carry over into the next call unless a test resets them.
 */
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "tests/common/Library/BetLevels.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

struct MaxBetTest : GameTest {
    MaxBetTest() {
        GiveBetLevels(game);
        testHost.betLevel = 3;
        game.BannerManager->MainBanners = {{.tag = "VorpelBanner"}};
        game.BannerManager->Banners["Main"] = game.BannerManager->MainBanners;
    }
    static int& Option(Object& object) { return BetOptionOf(object); }

    // The level, the option, and whether a bet fitted, for these credits.
    std::tuple<int, int, bool> MaxBet(Money credits) {
        testHost.credits = credits;
        testHost.log.clear();
        const bool found = game.USE_MAX_BET();
        return {testHost.betLevel, Option(game), found};
    }
    bool VorpelEnabled() { return game.BannerManager->Banners["Main"][1].enabled; }
};

TEST_F(MaxBetTest, TheHighestBetThatTheCreditsCoverIsTaken) {
    // The top bet is 500 * 5 = 2500, so credits equal to the bet are enough.
    EXPECT_EQ(MaxBet(2500), std::tuple(1, 3, true));
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound BetMax"));
    EXPECT_THAT(testHost.log.Starting("ToggleFeature"), ElementsAre("ToggleFeature 1"));
    EXPECT_FALSE(VorpelEnabled());

    // Both 500 * 2 and 200 * 5 cost 1000 and fit; level 1 is tried first and wins.
    EXPECT_EQ(MaxBet(1500), std::tuple(1, 2, true));
    testHost.betLevel = 3;
    // Level 1 costs 2500, 1000 and 500, all above 450; level 2 costs 1000, then 400, which fits
    // and ends the search.
    EXPECT_EQ(MaxBet(450), std::tuple(2, 2, true));
    EXPECT_THAT(testHost.log.Starting("SetBetMultiplier"), ElementsAre("SetBetMultiplier 3", "SetBetMultiplier 2", "SetBetMultiplier 1",
                                                                       "SetBetMultiplier 3", "SetBetMultiplier 2", "SetBetMultiplier 2"))
        << "every pair tried, then the one chosen";
    EXPECT_TRUE(VorpelEnabled());
}

TEST_F(MaxBetTest, WithoutCreditsTheHighestBetIsSetAndWithTooFewNoneFits) {
    // Zero credits set the top bet without a search, yet the answer is still false.
    EXPECT_EQ(MaxBet(0), std::tuple(1, 3, false));
    EXPECT_THAT(testHost.log.Starting("SetBetMultiplier"), ElementsAre("SetBetMultiplier 3"));

    testHost.betLevel = 3;
    Option(game) = 1;
    // The lowest bet is 100 * 1, so 50 covers none and the old level and option stand.
    EXPECT_EQ(MaxBet(50), std::tuple(3, 1, false));
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound ReBet"));
}

}  // namespace
}  // namespace rw::test
