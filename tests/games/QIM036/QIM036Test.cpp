#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The first act of a spin sounds the reels, each later act of the tumble its own drop.
TEST(QIM036, EachTumbleActSoundsItsOwnDrop) {
    Play play(PackConfig("game-QIM036"));
    play.Round("drops");
    const std::vector<std::string> played = play.Lines({"Main.PlaySound \""});
    std::vector<std::string> names;
    for (const std::string& line : played)
        if (line.find("\"ReelSpin\"") != std::string::npos || line.find("\"DropSymbol") != std::string::npos)
            names.push_back(line.substr(line.find('"') + 1, line.find('"', line.find('"') + 1) - line.find('"') - 1));
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names[0], "ReelSpin");
    EXPECT_FALSE(play.Lines({"Main.StopSound \"ReelSpin\""}).empty()) << "the layout cuts the trail";
    for (int act = 2; act <= int(names.size()); ++act) EXPECT_EQ(names[act - 1], Cat("DropSymbol", act - 1));
}

TEST(QIM036, TheBonusCyclesFourBannersOfItsOwn) {
    Play play(PackConfig("game-QIM036"));
    const BannerManager& banners = *play.game().BannerManager;
    ASSERT_EQ(banners.BonusBanners.size(), 7);
    EXPECT_EQ(banners.BonusBanners[3].tag, "Banner01");
    EXPECT_FALSE(banners.BonusBanners[7].enabled);
    EXPECT_EQ(banners.MainBanners.size(), 3);
}

}  // namespace
}  // namespace rw::test
