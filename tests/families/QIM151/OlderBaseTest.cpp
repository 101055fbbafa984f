// The family's phone banners on the older base, whose transitions raise the three custom events that reset the win banner.
// The family's layers do not load there as a whole (its transitions edit the current generation's retrigger list, and its
// VRX publisher module wraps the pick win cycle as the older phone's root loads the publisher, before the family's start-up
// makes that state), so the phone's banner modules are taken alone.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "tests/archive/Flow.h"
#include "tests/archive/Platform/MobileRoot.h"

namespace rw::test {
namespace {

struct QIM151OnTheOlderPhone : testing::Test {
    TestHost testHost;
    std::unique_ptr<Game> owned;

    Game& Boot() {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "MOBILE";
        testHost.publisher = "VRX";
        const Layer banners{"families/QIM151", {"Banners", "Platform/Mobile/Platform_Mobile", "Platform/Mobile/Library/Banners"}};
        owned = host::LoadGame(testHost.host, {.layers = {{"archive"}, banners}});
        return *owned;
    }
};

// The win banner's count stays until the next spin, or until an older transition raises its event: the frame the layout's
// time has passed, not before.
TEST_F(QIM151OnTheOlderPhone, EachOlderTransitionsEventResetsTheWinBanner) {
    struct Case {
        std::string_view transition, time, event;
        bool inBonus;
    };
    for (const Case& c : {Case{"TransitionIntro", "INTRO_TRANSITION_CUSTOM_EVENT", "IntroTransitionCustomEvent", false},
                          Case{"Mathscreen", "MATHSCREEN_TRANSITION_CUSTOM_EVENT", "MathScreenTransitionCustomEvent", true},
                          Case{"BonusComplete", "FREEGAMES_TRANSITION_CUSTOM_EVENT", "FreeGamesTransitionCustomEvent", true}}) {
        SCOPED_TRACE(c.transition);
        Game& game = Boot();
        SwapAtOnce(game, c.inBonus ? "Main" : "Bonus");
        if (c.inBonus) {
            game.Stage = game.BonusStage;
            game.GameResults["Bonus"].acts = {{.nextStageKey = "Main"}};
        }
        testHost.slot.movies.insert(std::string(c.transition == "Mathscreen" ? "BonusToMathscreen" : c.transition));
        testHost.slot.movieFrames = 10;
        game.LYT.Set(Cat("PRESENTATION.", c.time), 0.25);
        game.LYT.Set("PRESENTATION.SWAP_STAGE_INTRO_TIME", 5);
        game.LYT.Set("PRESENTATION.SWAP_STAGE_OUTRO_TIME", 5);
        BannerManager& banners = *game.BannerManager;
        banners.WIN_BANNER_QTY = 3;
        banners.WIN_BANNER_TYPE = "HP1";
        (*game.SlotStates.Find(Cat(c.transition, "Start")))();
        std::vector<int> counts;
        for (int frame = 1; frame <= 3; ++frame) {
            testHost.now += 0.1;
            (*game.SlotStates.Find(c.transition))();
            counts.push_back(banners.WIN_BANNER_QTY);
        }
        EXPECT_THAT(counts, testing::ElementsAre(3, 3, 0));
        EXPECT_EQ(banners.WIN_BANNER_TYPE, "");
    }
}

}  // namespace
}  // namespace rw::test
