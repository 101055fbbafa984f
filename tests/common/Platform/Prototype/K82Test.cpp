/*
 * Checks K82's text, meters and banners by what reaches the host. The fixture boots the cabinet,
 * then the tests set layout values, utility fields or events, call an update or draw method, and
 * read the system text lines or the host's log. The log grows with each draw, so a test that
 * matches it whole a second time clears it first.
 */
#include "common/Library/Banners.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/SystemText.h"
#include "tests/common/Platform/Prototype/Cabinet.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct K82Test : CabinetTest {
    K82Test() {
        Game& game = Boot("K82");
        for (const char* layer : {"TopLogos", "ProgressiveMeters"}) game.LYT.Set(Cat("LAYERS.", layer), 50);
    }
    SystemTextUpdate& Update() { return *game().SystemText->Update; }
};

TEST_F(K82Test, WinTextsArePlainNumbersAndANothingWinLeavesTheBottomLine) {
    Update().ShowTotalWin(Money(1500));
    EXPECT_EQ(Lines().right.text, "Game Pays 1500");
    // The order matters: the zero win has to follow the 1500 to show that the old text stays,
    // neither cleared nor replaced by "Game Pays 0".
    Update().ShowTotalWin(Money(0));
    EXPECT_EQ(Lines().right.text, "Game Pays 1500");
    Update().Ext<ZolText>().ShowJackpotWin(Money(250'000), "Major");
    EXPECT_EQ(Lines().left.text, "Major Jackpot Pays $250000");
    Ui().Win = 1500;
    Ui().DrawMeterPanel();
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString MeterFont \"1500\" 100 800"));
    // ZOL's render toggled to plain numbers and the loader toggled back: the award descriptions show money.
    EXPECT_TRUE(game().IS_MONETARY());
}

TEST_F(K82Test, TheFreeGamePanelCountsFromTheFreeSpinMeterRollupUntilTheMainStageIsBack) {
    Game& game = this->game();
    EnterBonus();
    game.BonusUtility->totalFreeSpinsMeter = 10;
    game.BonusUtility->winMeter = 4200;
    // Nine of ten spins played leaves 1, the number expected below in both fonts.
    testHost.spinsPlayed = 9;
    Ui().DrawFSCounter();
    // Without the rollup's start event, the counts already set are not drawn, only the panel's
    // sprite.
    EXPECT_THAT(testHost.log.lines, ElementsAre(StartsWith("Bonus.DrawSprite FGCreditsWonMeter")));
    game.Event->Trigger("BonusfreeSpinMeterRollup:Start");
    testHost.log.clear();
    Ui().DrawFSCounter();
    // The order of the draws is checked too. The space that ends "FGRemaining " keeps that prefix
    // from matching FGRemainingKelpad.
    EXPECT_THAT(testHost.log.lines,
                ElementsAre(StartsWith("Bonus.DrawSprite FGCreditsWonMeter"), StartsWith("Bonus.DrawSprite FGRemainingKelpad"),
                            StartsWith("Bonus.DrawString FGRemainingFontKelpad \"1\""), StartsWith("Bonus.DrawSprite FGRemaining "),
                            StartsWith("Bonus.DrawString FGMeter \"1\""), StartsWith("Bonus.DrawString BonusCredits \"4200\"")));
    for (const char* font : {"FGRemainingFontKelpad", "FGMeter"}) EXPECT_EQ(testHost.bonus.alignments[font], Align::Right) << font;
    EXPECT_EQ(testHost.bonus.alignments["BonusCredits"], Align::Center);
    game.Event->Trigger("SwapStages:Main");
    testHost.log.clear();
    Ui().DrawFSCounter();
    EXPECT_EQ(testHost.log.lines.size(), 1u);
}

TEST_F(K82Test, TheProgressiveMetersShowTheNamesAGameChose) {
    Game& game = this->game();
    game.Platform->UI->DrawCustomizedUI();
    EXPECT_THAT(testHost.log.lines, ElementsAre(StartsWith("Main.DrawSprite ProMeters")));
    game.LYT.Set("FEATURE.PROGRESSIVES.FONT_SPACING", -2);
    game.LYT.Set("FEATURE.PROGRESSIVES.GRAND.VALUE", 5000);
    game.LYT.Set("FEATURE.PROGRESSIVES.GRAND.X", 500);
    game.LYT.Set("FEATURE.PROGRESSIVES.GRAND.Y", 20);
    // The name picks both the layout branch and the font: GRAND reads FEATURE.PROGRESSIVES.GRAND
    // and draws 5000 with GRAND_Font at 500, 20. With no names chosen, as in the first draw, only
    // the backing sprite appears.
    game.Platform->UI->Ext<ZolRender>().ProNames = {"GRAND"};
    testHost.log.clear();
    game.Platform->UI->DrawCustomizedUI();
    EXPECT_THAT(testHost.log.lines, ElementsAre(StartsWith("Main.DrawSprite ProMeters"), "Main.DrawString GRAND_Font \"$5000\" 500 20"));
    // An empty tree takes the place of the number, so the draw throws rather than falling back to
    // a default position.
    game.LYT.Set("FEATURE.PROGRESSIVES.GRAND.X", Tree());
    EXPECT_THROW(game.Platform->UI->DrawCustomizedUI(), Error) << "a chosen meter needs its place";
}

TEST_F(K82Test, BannersStayOnTheMainScreen) {
    Game& game = this->game();
    game.BannerManager->Banners["Main"] = {Banner{.tag = "LogoBanner"}};
    game.BannerManager->Draw();
    EXPECT_THAT(testHost.log.lines, ElementsAre(StartsWith("Main.DrawSprite LogoBanner")));
}

}  // namespace
}  // namespace rw::test
