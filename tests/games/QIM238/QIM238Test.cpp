// The game QIM238 on the development host: its stepped columns and divider rows, no win banners, and the multiplier's win
// sound in the main stage only.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int WW = 0, M1 = 2, F9 = 10;

// The wild is a multiplier too, of an index below the winning symbol's.
struct QIM238 : Play {
    QIM238() : Play(PackConfig("game-QIM238", "[maths.attributes]\nWW = \"Wild, Multiplier\"\n")) {}
};

TEST(QIM238Test, ShorterReelsAreLoweredOntoTheMiddleReelsCentreLineAndEveryCellHasADividerRow) {
    QIM238 play;
    Settings& settings = ActiveSettings(play.game());
    settings.reelStripStart = {100, 50};
    settings.symbolHeight = 100;
    settings.dividerWidth = settings.dividerHeight = 0;
    settings.CalculateSettings(SegmentCounts(play.game(), "Main"), "Main");
    std::vector<double> tops;
    for (int reel = 1; reel <= 5; ++reel) tops.push_back(settings.Cell(reel, 1).y);
    EXPECT_THAT(tops, ElementsAre(150, 100, 50, 100, 150));
    EXPECT_THAT(settings.dividerY, SizeIs(19));
    EXPECT_EQ(settings.dividerY[3], 350);
    EXPECT_EQ(settings.dividerY[4], 100);
    EXPECT_EQ(settings.creditMeter->x, 320);
    EXPECT_EQ(settings.symbolAnimationOffset.x, -224 / 2 - 3);
    EXPECT_TRUE(settings.symbolOffsets.empty());
}

// M1 wins on the top rows with F9, a multiplier of a higher index, on the middle reel: F9 sounds, whether or not its cell
// pays.
TEST(QIM238Test, TheHighestMultiplierOnTheReelsSoundsInPlaceOfALowerWinningSymbol) {
    QIM238 play;
    Game& game = play.game();
    play.Round("multiplier");
    StageUtility& main = *game.MainUtility;
    ASSERT_EQ(main.VisibleSymbols[3][4], F9);
    ParseAwards::Awards awards = game.CurrentAct().awards;
    ASSERT_THAT(awards, Not(IsEmpty()));
    EXPECT_EQ(main.parseAwards->GetWinningSymbolSoundType(awards), F9);
    EXPECT_THAT(play.Lines({"sound Main.PlaySound \"F9\""}), Not(IsEmpty()));

    // A multiplier below the winning symbol changes nothing.
    ASSERT_TRUE(game.Stage->CheckSymbolAttr(WW, "Multiplier"));
    for (List<int>& column : main.VisibleSymbols)
        for (int& symbol : column)
            if (symbol == F9) symbol = WW;
    EXPECT_EQ(main.parseAwards->GetWinningSymbolSoundType(awards), M1);
}

// The free spins' copy of the member leaves the winning symbol's sound, with F9 in view.
TEST(QIM238Test, InTheFreeSpinsTheWinningSymbolSounds) {
    QIM238 play;
    Game& game = play.game();
    play.Round("multiplier");
    ParseAwards::Awards awards = game.CurrentAct().awards;
    ASSERT_EQ(game.MainUtility->parseAwards->GetWinningSymbolSoundType(awards), F9);
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    StageUtility& bonus = *game.BonusUtility;
    bonus.VisibleSymbols[3][4] = F9;
    EXPECT_EQ(bonus.parseAwards->GetWinningSymbolSoundType(awards), M1);
}

// The list has the winning symbol's banner; the win cycle never goes to it.
TEST(QIM238Test, NoAwardShowsAWinBanner) {
    QIM238 play;
    play.game().BannerManager->Banners["Main"].push_back({"M1WinBanner", false});
    play.Round("multiplier");
    EXPECT_THAT(play.States(), testing::Contains("Main:winCycle"));
    EXPECT_THAT(play.Lines({"M1WinBanner"}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
