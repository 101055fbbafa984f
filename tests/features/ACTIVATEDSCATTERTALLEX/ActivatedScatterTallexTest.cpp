/*
 * Plays rounds of a packaged game configuration and checks how scatters that carry values pay,
 * draw and anticipate, with and without an activator on the screen. The gaffe name sets the
 * outcome, the session is run to a wanted state, and the assertions then read both the live game
 * objects and the text trace of what was drawn. Some tests go on to edit the grid, awards or spin
 * records by hand and call the feature directly, so those edits must come after the round. The
 * trace accumulates, so a check on the draws of a single frame or call clears it first.
 */
#include <gmock/gmock.h>

#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Symbol indexes, used both as entries of the visible grid and as award types.
constexpr int Activator = 11, Value1 = 13, Value2 = 14;

TEST(ActivatedScatterTallex, TheActivatorJoinsTheAwardOfTheValuesAndBothAreFramedInRed) {
    Play play(PackConfig("activatedscattertallex"));
    ASSERT_TRUE(play.Enter("activated", "Main:spin"));
    Game& game = play.game();
    // Four unactivated scatters on five reels: the last reel anticipates.
    EXPECT_TRUE(game.AnticipationHandler->antiTrigger[4]);
    // The two flags are indexed differently: antiTrigger[4] belongs to the reel before the one
    // that anticipates, smartSound[5] to the last reel itself.
    EXPECT_TRUE(game.AnticipationHandler->smartSound[5]);
    ASSERT_TRUE(play.Until("Main:winCycle"));
    // Reaching the state is not enough: the win cycle needs frames of its own before its texts and
    // boxes are in the trace.
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    const Award& award = game.CurrentAct().awards[1];
    EXPECT_EQ(award.type, Value1);
    // Host cells count reel and row from 0, while the award list counts from 1. This is the second
    // row across all five reels, the activator's cell included.
    EXPECT_THAT(award.involved, ElementsAre(host::Cell{0, 1}, host::Cell{1, 1}, host::Cell{2, 1}, host::Cell{3, 1}, host::Cell{4, 1}));
    // The value, twice the bet, shows on every value symbol; the win boxes of the scatters and of the activator are red.
    EXPECT_THAT(play.Lines({"draw Main.string \"ScatterTallex\" \"100.00\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"WinBox\"", "1,1,0,0"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"WinBox\"", "1,1,1,1"}), IsEmpty());
}

// Each start takes the picture afresh, on the anticipation parameters that the spinner's first use read.
TEST(ActivatedScatterTallex, TheAnticipationKeepsTheParametersOfTheSpinnersFirstUse) {
    Play play(PackConfig("activatedscattertallex"));
    ASSERT_TRUE(play.Enter("activated", "Main:spin"));
    Game& game = play.game();
    const AnticipationHandler& first = *game.AnticipationHandler;
    // Copied by value, so the comparison holds whether the next start refills the handler or
    // replaces it.
    const int threshold = first.threshold;
    const List<std::string> byReel = first.symbolByReel;
    // The changed layout value would show up as threshold + 7 if the start read the layout again.
    game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD", threshold + 7);
    game.StandardSpinner->start().AnticipationHandlerStart();
    const AnticipationHandler& record = *game.AnticipationHandler;
    EXPECT_EQ(record.threshold, threshold);
    EXPECT_EQ(record.symbolByReel, byReel);
    EXPECT_TRUE(record.antiTrigger[4]);
    EXPECT_EQ(record.ReelPicture.size(), 5);
}

TEST(ActivatedScatterTallex, UnactivatedScattersShowTheirValuesAndPayNothing) {
    Play play(PackConfig("activatedscattertallex"));
    play.Round("unactivated");
    Game& game = play.game();
    EXPECT_THAT(game.CurrentAct().awards, IsEmpty());
    // Without this the count of three would include the draws of every earlier frame of the round.
    play.trace.clear();
    play.session.Step();
    const std::string value = game.SOCIAL_CONCISE_FORMAT(Money::Parse(*ScatterValue(game, Value2)), 5, true, true, false);
    EXPECT_THAT(play.Lines({"\"ScatterTallex\"", Cat("\"", value, "\"")}), testing::SizeIs(3));
}

// With two activators the later one joins, and an award that has it already does not take it twice.
TEST(ActivatedScatterTallex, OnlyTheLastActivatorJoinsAndOnlyOnce) {
    Play play(PackConfig("activatedscattertallex"));
    play.Round("unactivated");
    Game& game = play.game();
    VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    // Grid indexes are reel, then row, both from 1. The activator on reel 4, row 1 is the later
    // one, so the cell expected below is {3, 0}; the one on reel 2 must not appear.
    visible[2][3] = Activator;
    visible[4][1] = Activator;
    List<Award> awards = List<Award>::Filled(2);
    awards[1].type = Value2;
    // An award of a type that is not a value symbol must stay without cells.
    awards[2].type = 3;
    ActivatedScatterTallexSpin& spin = game.MainStates.spin->Ext<ActivatedScatterTallexSpin>();
    spin.CheckForActivatedScatterWin(awards);
    spin.CheckForActivatedScatterWin(awards);
    EXPECT_THAT(awards[1].involved, ElementsAre(host::Cell{3, 0}));
    EXPECT_THAT(awards[2].involved, IsEmpty());
}

TEST(ActivatedScatterTallex, ValuesShowOnlyInsideTheFourRowsAndTheScatterLayerIsLentForOneDraw) {
    Play play(PackConfig("activatedscattertallex"));
    play.Round("unactivated");
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    ActivatedScatterTallexUtility& utility = game.MainUtility->Ext<ActivatedScatterTallexUtility>();
    play.trace.clear();
    // Both limits are exclusive: a y exactly on the top of row 1 or the bottom of row 4 draws
    // nothing, while one pixel inside either does. The amount 6000 tells the lower accepted call
    // from the upper one, and an absent value draws nothing.
    utility.DrawScatterNumber("5000", 0, settings.Cell(1, 1).y, 50);
    utility.DrawScatterNumber("5000", 0, settings.Cell(1, 4).y + settings.symbolHeight, 50);
    utility.DrawScatterNumber("5000", 0, settings.Cell(1, 1).y + 1, 50);
    utility.DrawScatterNumber("6000", 0, settings.Cell(1, 4).y + settings.symbolHeight - 1, 50);
    utility.DrawScatterNumber(std::nullopt, 0, settings.Cell(1, 1).y + 1, 50);
    EXPECT_THAT(play.Lines({"\"ScatterTallex\""}), ElementsAre(HasSubstr("\"50.00\""), HasSubstr("\"60.00\"")));

    // The draw must use the oversized layer's number yet leave the SymbolStatic entry as it was,
    // or later symbols would land on the wrong layer.
    const int layer = game.Layer("SymbolStatic");
    game.Symbol->Draw(1, 2, "V2", std::nullopt, std::nullopt);
    EXPECT_EQ(game.Layer("SymbolStatic"), layer);
    EXPECT_THAT(play.Lines({"draw Main.sprite \"V2\"", fmt::format(" {} ", game.Layer("OversizedSymbolStatic"))}), Not(IsEmpty()));

    // A reel held past the end of its advance strip goes on from the strip's first entry; one whose landing advance lies
    // past the strip (sent round it for an anticipation) pulls the same entry but counts on, or it would never land.
    SpinRecord& record = *game.SpinnerState[1];
    // Position 4 lies past the three entries, so the pull gives entry 1, symbol 7. With the
    // landing at 3 the counter restarts at 1.
    record.advanceReelStrip = {7, 8, 9};
    record.currentAdvanceCount = 3;
    record.advances = 4;
    EXPECT_EQ(game.Reel->PullNewSymbol(record).symbol, 7);
    EXPECT_EQ(record.advances, 1);
    // With the landing at 6, beyond the strip's length of 3, the counter must stay at 4 to get
    // there.
    record.currentAdvanceCount = 6;
    record.advances = 4;
    EXPECT_EQ(game.Reel->PullNewSymbol(record).symbol, 7);
    EXPECT_EQ(record.advances, 4);

    // Kept to the end because it strips the act of data that the value lookup needs; the error has
    // to name the absent field.
    game.CurrentAct().Ext<ActivatedScatterTallexAct>().wilds.reset();
    EXPECT_THAT([&] { ScatterValue(game, Value1); }, testing::ThrowsMessage<Error>(HasSubstr("wilds")));
}

TEST(ActivatedScatterTallexMobile, TheTextsTheBezelMaskAndTheRaisedDim) {
    Play play(PackConfig("activatedscattertallex"), "TABLET/VRX");
    ASSERT_TRUE(play.Enter("activated", "Main:winCycle"));
    Game& game = play.game();
    EXPECT_EQ(game.MainUtility->DescribeAward->DescribeScatterWin(game.CurrentAct().awards[1]), "InGame.WinCycleScatterTallex");
    EXPECT_THAT(play.Lines({"draw Main.sprite \"BezelMask\" 0 0", fmt::format(" {} ", game.Layer("UIBase"))}), Not(IsEmpty()));
    List<Award> awards = List<Award>::Filled(1);
    // A hand-made award of the stage's own bonus symbol selects the bonus text instead of the
    // scatter one.
    awards[1].type = game.Stage->GetBonusSymbol();
    awards[1].win = 12300;
    game.MainUtility->parseAwards->UpdateBellText(awards);
    EXPECT_EQ(game.MainUtility->messages.left.text, "InGame.WinCycleScatterBonus");
    play.trace.clear();
    // A dim asked for at layer 30 has to come out at 31, with nothing left at 30; the cleared
    // trace keeps earlier draws out of that check.
    game.Platform->UI->DrawDimOnReelArea(30);
    EXPECT_THAT(play.Lines({" 31 "}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({" 30 "}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
