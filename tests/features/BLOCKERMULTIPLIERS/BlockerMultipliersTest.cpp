#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/MainUtility/MainParseAwards.h"
#include "core/Error.h"
#include "features/BLOCKERMULTIPLIERS/BlockerMultipliers.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Plays the gaffe into its win cycle, or to rest when it wins nothing.
void Present(Play& play, std::string_view gaffe) {
    play.Start(gaffe);
    for (int frame = 0; frame < 2000 && play.session.StateName() != "Main:winCycle" && !(frame > 3 && play.session.AtRest()); ++frame)
        play.session.Step();
    play.session.Step();
}

TEST(BlockerMultipliers, AWinAnimatesEveryMultiplierAndTheWinBannerShowsTheirSum) {
    Play play(PackConfig("blockermultipliers"));
    Present(play, "multiplier-win");
    Game& game = play.game();
    const BlockerStage& count = game.MainUtility->Ext<BlockerStage>();
    EXPECT_EQ(count.MultiplierThisSpin, 5);
    EXPECT_EQ(count.highestMult, 12);
    // X2 on reel 1 and X3 on reel 3, both of the second row, though no award involves them.
    EXPECT_THAT(play.Lines({"draw Main.movie \"X2\" 160 309"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"X3\" 608 309"}), Not(IsEmpty()));
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.WIN_BANNER_QTY, 5);
    EXPECT_EQ(banners.WIN_BANNER_TYPE, "Multiplier");
    EXPECT_TRUE(banners.frozen);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "MultiplierWinBanner");
    EXPECT_FALSE(banners.Current()[banners.currentBanner].enabled);
    EXPECT_THAT(play.Lines({"draw Main.sprite \"MultiplierWinBanner\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Slot.string \"BannerFont\" \"5\""}), Not(IsEmpty()));
    // M1 is no royal, and the main stage does not put the multiplier's sound first: M1's own.
    EXPECT_THAT(play.Lines({"PlaySound \"M1\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"X3\""}), IsEmpty());
}

TEST(BlockerMultipliers, WithoutAWinNothingIsCountedAndTheBannersStay) {
    Play play(PackConfig("blockermultipliers"));
    Present(play, "multiplier-no-win");
    Game& game = play.game();
    EXPECT_EQ(game.MainUtility->Ext<BlockerStage>().MultiplierThisSpin, 0);
    EXPECT_THAT(play.Lines({"draw Main.movie \"X2\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"MultiplierWinBanner"}), IsEmpty());
    // A win banner asked for without a count, as by a stage that counts none, leaves the banners as they are.
    BannerManager& banners = *game.BannerManager;
    const int shown = banners.currentBanner;
    banners.Current()[shown].enabled = false;
    banners.SetWinBanner(nullptr);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
    EXPECT_EQ(banners.currentBanner, shown);
    EXPECT_FALSE(banners.frozen);
}

TEST(BlockerMultipliers, AWinWithoutMultipliersGivesTheFirstHighestWinTheirHighestIndexOfNone) {
    Play play(PackConfig("blockermultipliers"));
    play.Round("small-win");
    Game& game = play.game();
    StageUtility& main = *game.MainUtility;
    ASSERT_GT(game.CurrentAct().win, 0);
    // Before the win sound has chosen one, the award parsing hands the highest win what it counted.
    main.highestWin.reset();
    (*main.parseAwards)();
    ASSERT_EQ(main.Ext<BlockerStage>().highestMult, 0);
    EXPECT_EQ(main.highestWin, 0);
    main.highestWin = 7;
    (*main.parseAwards)();
    EXPECT_EQ(main.highestWin, 7);
}

TEST(BlockerMultipliers, ARoyalWinSoundsAsTheHighestMultiplierAndTheBonusPutsTheMultipliersSoundFirst) {
    Play royal(PackConfig("blockermultipliers"));
    Present(royal, "royal-win");
    EXPECT_THAT(royal.Lines({"PlaySound \"X3\""}), SizeIs(1));
    EXPECT_THAT(royal.Lines({"PlaySound \"F9\""}), IsEmpty());
    EXPECT_EQ(royal.game().BannerManager->WIN_BANNER_QTY, 3);

    Play bonus(PackConfig("blockermultipliers"));
    bonus.Start("bonus-multiplier");
    ASSERT_TRUE(bonus.Until("Bonus:winCycle"));
    bonus.session.Step();
    EXPECT_THAT(bonus.Lines({"Bonus.PlaySound \"X3\""}), SizeIs(1));
    EXPECT_THAT(bonus.Lines({"Bonus.PlaySound \"M1\""}), IsEmpty());
    EXPECT_EQ(bonus.game().BonusUtility->Ext<BlockerStage>().MultiplierThisSpin, 5);
}

TEST(BlockerMultipliers, AMultiplierWithoutAValueIsAnErrorThatNamesTheSymbol) {
    Play play(PackConfig("blockermultipliers"));
    try {
        MultiplierValue(play.game(), 1);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"B1\""));
    }
}

}  // namespace
}  // namespace rw::test
