/*
 * Runs the packed game-QIM070 in a Play session for a given platform, then checks what it drew
 * from the text of its trace, and which banners it set up from the game's own lists.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Platform.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

TEST(QIM070, AnAnimatedBackgroundLoopsOverTheStagesOwnOffThePhone) {
    for (const auto& [platform, drawn] : {std::pair{"TABLET/VRX", true}, {"SMARTPHONE/VRX", false}}) {
        Play play(PackConfig("game-QIM070"), platform);
        play.session.Step();
        // The layer is read from the running game, so the expected draw follows the layout instead
        // of a fixed number.
        const int background = play.game().Layer("Background");
        const std::vector<std::string> draws = play.Lines({"movie \"AnimBG\""});
        EXPECT_EQ(!draws.empty(), drawn) << platform;
        if (drawn) {
            EXPECT_THAT(draws.back(), testing::HasSubstr(fmt::format("\"AnimBG\" 0 0 {} 1 1", background)));
            // A caller's layer takes the loop with the background.
            play.trace.clear();
            play.game().Platform->UI->DrawAppBackground(background + 3);
            EXPECT_THAT(play.Lines({"movie \"AnimBG\""}),
                        testing::Contains(testing::HasSubstr(fmt::format("\"AnimBG\" 0 0 {} 1 1", background + 3))));
        }
    }
}

TEST(QIM070, TheMainStageCyclesItsOwnBannersAndTheBonusNone) {
    Play play(PackConfig("game-QIM070"), "TABLET/VRX");
    const BannerList& main = play.game().BannerManager->MainBanners;
    // Asserted, not merely expected: indexes 1 and 3 below would read past the end of a shorter
    // list.
    ASSERT_EQ(main.size(), 4);
    EXPECT_EQ(main[1].tag, "SuperSymbols");
    EXPECT_FALSE(main[3].enabled);
    EXPECT_TRUE(play.game().BannerManager->BonusBanners.empty());
}

}  // namespace
}  // namespace rw::test
