// The cabinet game whose banner lists hold the win display.
#include <gmock/gmock.h>

#include "devhost/Config.h"
#include "tests/archive/Rounds.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::Not;

// Through the win cycle the banner area stands on the win display, with the win text over it in the cabinet's font at the
// layout's point; the next spin leaves the cycle, and the logo is back. The fortune game alone lists no win display, so never
// shows one.
TEST(FortuneBanners, TheWinCycleShowsTheWinTextOnItsBannerAndTheLogoComesBack) {
    for (const auto& [id, listed] : {std::pair{"fortune", false}, {"fortune-banners", true}}) {
        SCOPED_TRACE(id);
        Rounds rounds(dev::LoadConfig(id, dev::DefaultConfigFolder()), "PROTOTYPE/FERNWICK");
        EXPECT_THAT(rounds.Round("big-win"), Contains("Main:winCycle"));
        EXPECT_EQ(rounds.Traced("draw Main.sprite \"BannerWinDisplay\" 200 0 70 "), listed);
        EXPECT_EQ(rounds.Traced("draw Main.string \"Header_Font\" \"LINE 1 PAYS 4,000\" 720 60 71 "), listed);
        EXPECT_THAT(rounds.Round("no-win"), Not(Contains("Main:winCycle")));
        rounds.trace.clear();
        for (int frame = 0; frame < 5; ++frame) rounds.session.Step();
        EXPECT_TRUE(rounds.Traced("draw Main.sprite \"LogoBanner\""));
        EXPECT_FALSE(rounds.Traced("BannerWinDisplay"));
    }
}

}  // namespace
}  // namespace rw::test
