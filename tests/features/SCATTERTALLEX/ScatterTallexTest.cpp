#include <gmock/gmock.h>

#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The value texts drawn in the frames of a trace: "<text>" of the value font.
std::vector<std::string> ValueDraws(const Play& play, std::string_view text) {
    return play.Lines({"draw Main.string \"ScatterFont\"", Cat("\"", text, "\"")});
}

TEST(ScatterTallex, ValuesTravelWithTheirScattersRestOverThemAndShowWhileTheirAwardAnimates) {
    Play play(PackConfig("scattertallex"));
    play.Start("scatter-pays");
    ASSERT_TRUE(play.Until("Main:spin"));
    ASSERT_TRUE(play.Until("Main:animate"));
    Game& game = play.game();
    Act& act = game.CurrentAct();
    // Reel 3's scatter carries five times the bet: its value runs down the window while the reel spins, above symbol rows too.
    EXPECT_THAT(act.Ext<ScatterTallexAct>().wilds, testing::Optional(ElementsAre("5000", "10000", "25000", "50000", "100000")));
    const std::vector<std::string> spinning = ValueDraws(play, "250");
    ASSERT_THAT(spinning, testing::Not(IsEmpty()));
    EXPECT_THAT(spinning.front(), HasSubstr(" -10 "));
    ASSERT_THAT(act.awards, SizeIs(1));
    EXPECT_EQ(act.awards[1].outcomeType, "ScatterTallex");
    EXPECT_EQ(act.awards[1].win, Money(190000));

    // At rest each scatter's value is centred on it, on the value layer; during the win cycle it shows over the animation.
    const ScatterValueTable& values = game.MainUtility->Ext<ScatterTallexStage>().scatterValues;
    EXPECT_EQ(values.At(1, 2), "5000");
    EXPECT_EQ(values.At(5, 2), "100000");
    EXPECT_EQ(values.At(1, 1), "");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.trace.clear();
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(5, 2);
    const std::vector<std::string> resting = ValueDraws(play, "1,000");
    ASSERT_THAT(resting, testing::Not(IsEmpty()));
    EXPECT_THAT(resting.front(), HasSubstr(fmt::format(" {} {} ", cell.x + settings.symbolWidth / 2, cell.y + settings.symbolHeight / 2)));
    EXPECT_THAT(play.Lines({"\"ScatterFont\"", "\"1,000\"", fmt::format(" {} ", game.Layer("SymbolAnimation"))}), testing::Not(IsEmpty()));
}

// Scatters that a reel without a value pulls in spin as symbol 0; a reel with one gives every scatter its value.
TEST(ScatterTallex, AReelWithoutAValueSpinsSymbolZeroInPlaceOfItsScatters) {
    Play play(PackConfig("scattertallex"));
    ASSERT_TRUE(play.Enter("scatter-no-pay", "Main:spin"));
    Game& game = play.game();
    const List<std::string>& wilds = *game.CurrentAct().Ext<ScatterTallexAct>().wilds;
    ASSERT_THAT(wilds, SizeIs(5));
    EXPECT_EQ(wilds[3], "0");
    EXPECT_NE(wilds[1], "0");
    const int scatter = game.Stage->GetSymbolAtAttr("Scatter", std::nullopt);
    SpinRecord& record = *game.SpinnerState[3];
    record.advanceReelStrip = {scatter, scatter};
    record.advances = 1;
    EXPECT_EQ(game.Reel->PullNewSymbol(record).symbol, 0);
    SpinRecord& valued = *game.SpinnerState[1];
    valued.advanceReelStrip = {scatter};
    valued.advances = 1;
    const PulledSymbol pulled = game.Reel->PullNewSymbol(valued);
    EXPECT_EQ(pulled.symbol, scatter);
    EXPECT_EQ(pulled.value, wilds[1]);
    EXPECT_EQ(game.Reel->PullNewSymbol(valued).value, wilds[1]);
    play.Round("");
    EXPECT_THAT(game.CurrentAct().awards, IsEmpty());
}

// A pull shifts the values down with the symbols: the last visible row's value leaves below, the slot above enters row 1.
TEST(ScatterTallex, ShiftingMovesTheValuesDownWithTheSymbols) {
    Play play(PackConfig("scattertallex"));
    play.Start("scatter-pays");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    ScatterValueTable& values = game.MainUtility->Ext<ScatterTallexStage>().scatterValues;
    values.AboveOf(2) = "700";
    values.Slot(2, 3) = "900";
    SpinRecord& record = *game.SpinnerState[2];
    record.advanceReelStrip = {game.Stage->GetSymbolAtAttr("Scatter", std::nullopt)};
    record.advances = 1;
    Column visible{6, 11, 7}, above{8}, below{9};
    game.Reel->ShiftSymbolMatrix(record, visible, above, below);
    EXPECT_THAT(visible, ElementsAre(8, 6, 11));
    EXPECT_THAT(below, ElementsAre(7));
    EXPECT_EQ(values.At(2, 1), "700");
    EXPECT_EQ(values.At(2, 3), "10000");
    EXPECT_EQ(values.BelowOf(2), "900");
    EXPECT_EQ(values.AboveOf(2), "10000");
}

// The edges of the reel window, widened by the layout's offsets, are outside it; four whole digits show without their cents.
TEST(ScatterTallex, AValueIsDrawnOnlyStrictlyInsideTheWindow) {
    Play play(PackConfig("scattertallex", "[layout.GAME_FEATURE.SCATTERTALLEX_CONFIG]\nTOP_EDGE_OFFSET = \"10\"\n"));
    play.Round("scatter-no-pay");
    Game& game = play.game();
    Settings& settings = ActiveSettings(game);
    ScatterTallexSymbol& symbol = game.Symbol->Ext<ScatterTallexSymbol>();
    const double top = settings.reelStripStart.y + 10 - settings.Ext<ScatterTallexSettings>().offsetY;
    play.trace.clear();
    symbol.DrawScatterNumber("123456", 1, 0, top, 50);
    symbol.DrawScatterNumber("123456", 1, 0, top + 1, 50);
    EXPECT_THAT(play.Lines({"\"ScatterFont\""}), ElementsAre(HasSubstr("\"1,234\"")));
    symbol.DrawScatterNumber("", 1, 0, top + 1, 50);
    EXPECT_THAT(play.Lines({"\"ScatterFont\""}), SizeIs(1));
}

TEST(ScatterTallexComponent, ValuesComeFromTheStripPositionsAndAnActWithoutThemIsAnError) {
    Play play(PackConfig("scattertallex-component"));
    play.Start("scatter-pays");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    Act& act = game.CurrentAct();
    const List<List<std::string>>& strips = *act.Ext<ScatterTallexAct>().WYSIWYGData;
    const ScatterValueTable& values = game.MainUtility->Ext<ScatterTallexStage>().VisibleWYSIWYG;
    for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(values.At(reel, 2), strips[reel][act.stops[reel] + 2]) << reel;
    EXPECT_EQ(values.At(1, 1), "");
    Money paid;
    for (int reel = 1; reel <= 5; ++reel) paid += Money::Parse(strips[reel][act.stops[reel] + 2]);
    EXPECT_EQ(act.awards[1].win, paid);

    game.CurrentAct().Ext<ScatterTallexAct>().WYSIWYGData.reset();
    EXPECT_THAT([&] { game.StandardSpinner->start().SpinnerStart(); }, testing::ThrowsMessage<Error>(HasSubstr("WYSIWYGData")));
}

TEST(ScatterTallexMobile, TheAwardHasItsOwnKeyAndTheMasksRedrawTheBandsAroundTheReels) {
    Play play(PackConfig("scattertallex"), "TABLET/VRX");
    ASSERT_TRUE(play.Enter("scatter-pays", "Main:winCycle"));
    Game& game = play.game();
    EXPECT_EQ(game.MainUtility->DescribeAward->DescribeScatterWin(game.CurrentAct().awards[1]), "InGame.WinCycleScatterTallex");
    EXPECT_THAT(play.Lines({"draw Slot.string", "\"InGame.WinCycleScatterTallex\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.sprite \"GameBackground\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.sprite \"GameBezel\""}), testing::Not(IsEmpty()));
    // In a tournament a value shows as the whole amount.
    Require(game.MetaGame.get(), "the meta-game").Tournament.IsEnabled = true;
    play.trace.clear();
    game.Symbol->Ext<ScatterTallexSymbol>().DrawScatterNumber("123456", 1, 0, ActiveSettings(game).Cell(1, 2).y, 50);
    EXPECT_THAT(play.Lines({"\"ScatterFont\""}), ElementsAre(HasSubstr("\"1,234.56\"")));
}

// A background tag whose size is none, or no number, masks nothing rather than drawing at a scale without bound.
TEST(ScatterTallexMobile, ABackgroundTagOfNoSizeMasksNothing) {
    for (const Tree& width : {Tree::Table(), Tree("abc"), Tree("0")}) {
        dev::Config config = PackConfig("scattertallex");
        config.layout.Set("GAME_BG.WIDTH", width);
        Play play(config, "TABLET/VRX");
        ASSERT_TRUE(play.Enter("scatter-pays", "Main:winCycle"));
        EXPECT_THAT(play.Lines({"draw Main.sprite \"GameBackground\""}), IsEmpty());
        EXPECT_THAT(play.Lines({"draw Main.sprite \"GameBezel\""}), testing::Not(IsEmpty()));
    }
}

}  // namespace
}  // namespace rw::test
