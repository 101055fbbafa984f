// The game QIM142 on the development host: the banner strip shows the act's lucky symbol with its multiplier, and an act on
// which every symbol is lucky the multiplier's own art.
#include <gmock/gmock.h>

#include "features/LUCKYSYMBOLS/LuckySymbols.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

TEST(QIM142Test, AllLuckyActsShowTheirOwnMultiplierArtAndOthersThePacksOne) {
    Play all(PackConfig("game-QIM142"));
    all.Start("all-lucky");
    ASSERT_TRUE(all.Until("Main:winCycle"));
    EXPECT_EQ(*all.game().CurrentAct().Ext<LuckyAct>().affectedType, AllLucky);
    EXPECT_THAT(all.Lines({"draw Main.sprite \"AllLucky\" 1 1 70"}), Not(IsEmpty()));
    EXPECT_THAT(all.Lines({"draw Main.sprite \"2xBannerAllLucky\" 0 0 70"}), Not(IsEmpty()));
    EXPECT_THAT(all.Lines({"draw Main.sprite \"2xBanner\" 0 0 70"}), IsEmpty());

    Play single(PackConfig("game-QIM142"));
    single.Start("big-win");
    ASSERT_TRUE(single.Until("Main:winCycle"));
    EXPECT_THAT(single.Lines({"draw Main.sprite \"LuckyM1\" 1 1 70"}), Not(IsEmpty()));
    EXPECT_THAT(single.Lines({"draw Main.sprite \"3xBanner\" 0 0 70"}), Not(IsEmpty()));
    EXPECT_THAT(single.Lines({"xBannerAllLucky"}), IsEmpty());
}

// The host may say 5 itself, with a single lucky value; and a current act past the stage's acts leaves the strip empty,
// as the game's own strip replaces the pack's.
TEST(QIM142Test, TheStripFollowsTheCurrentActAlone) {
    Play play(PackConfig("game-QIM142"));
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    LuckyAct& act = game.CurrentAct().Ext<LuckyAct>();
    act.affectedType = AllLucky;
    act.LuckyValues = List<int>{2};
    play.trace.clear();
    game.BannerManager->Draw();
    EXPECT_THAT(play.Lines({"draw Main.sprite \"AllLucky\" 1 1 70"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"xBannerAllLucky\" 0 0 70"}), Not(IsEmpty()));

    game.MainUtility->CurrentAct = static_cast<int>(game.CurrentResult().acts.size()) + 1;
    play.trace.clear();
    game.BannerManager->Draw();
    EXPECT_THAT(play.Lines({"draw"}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
