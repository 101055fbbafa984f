#include <gmock/gmock.h>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM084/QIM084.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

constexpr double SegDelay = 0.05, DropOffset = 100;

TumbleReel& Reel(Game& game, int reel) {
    return game.Ext<TumblerState>().Reel(reel);
}

// A layer beneath that answers every lookup of the pack's with one symbol: the game's drops read the host themselves.
constexpr int LookupSymbol = 0;
void AnswerEveryLookup(TumblerStart& start) {
    start.GetSymbolForFreshTumble = [](TumblerStart&, int, int, int) { return LookupSymbol; };
    start.GetSymbolForMoreTumble = [](TumblerStart&, int, int) { return LookupSymbol; };
}

// Stop 10 on the 31-stop strip: the top row shows position 13, the bottom one 11, and the top row moves first. The pack's
// lookups are not asked.
TEST(QIM084Tumbler, AFreshUpwardTumbleReadsTheStripFromTheBottomRowAndStartsAtTheTop) {
    Play play(PackConfig("game-QIM084"));
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    Game& game = play.game();
    game.CurrentAct().stops = {10, 10, 10, 10, 10};
    TumblerStart& start = game.ReelTumbler->As<ReelTumbler>().start();
    AnswerEveryLookup(start);
    (*game.ReelTumbler->Start)(nullptr);
    const List<FallingSymbol>& reel2 = Reel(game, 2).symbols;
    const double height = game.Settings2->symbolHeight, startDelay = Reel(game, 2).startDelay;
    for (int row = 1; row <= 3; ++row) {
        ASSERT_NE(game.Stage->GetSymbolFromReel(2, 14 - row), LookupSymbol) << row;
        EXPECT_EQ(reel2[row].symbolNumber, game.Stage->GetSymbolFromReel(2, 14 - row)) << row;
        EXPECT_DOUBLE_EQ(reel2[row].delay, startDelay + SegDelay * row) << row;
        EXPECT_DOUBLE_EQ(reel2[row].howFarAwayItIsNow, 3 * height + DropOffset) << row;
    }
    EXPECT_DOUBLE_EQ(start.GetDropHeight(), DropOffset);
}

// Pops at screen rows 1 and 3 of reel 1: the middle symbol rises to the top at once, and the two new ones come up from
// below, the upper first, from the host's rows 2 and 1, not through the pack's lookup. A reel without pops stays; no smart
// sound has played.
TEST(QIM084Tumbler, ARefillRaisesTheStandingSymbolsAndBringsTheNewOnesUpFromBelow) {
    Play play(PackConfig("game-QIM084"));
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:animate"));
    Game& game = play.game();
    const List<int> before = game.MainUtility->VisibleSymbols[1];
    Grid<bool> pops = Grid<bool>::Filled(5, List<bool>::Filled(3, false));
    pops[1][1] = pops[1][3] = true;
    game.Ext<TumblerState>().SmartSoundPlayed = true;
    AnswerEveryLookup(game.ReelTumbler->As<ReelTumbler>().start());
    (*game.ReelTumbler->Start)(&pops);
    EXPECT_FALSE(game.Ext<TumblerState>().SmartSoundPlayed);
    const List<FallingSymbol>& reel1 = Reel(game, 1).symbols;
    const double height = game.Settings2->symbolHeight, d = Reel(game, 1).startDelay;
    const int act = game.MainUtility->CurrentAct;
    EXPECT_EQ(reel1[1].symbolNumber, before[2]);
    EXPECT_DOUBLE_EQ(reel1[1].delay, d);
    EXPECT_DOUBLE_EQ(reel1[1].howFarAwayItIsNow, height);
    ASSERT_NE(game.Stage->GetReelPicture(act, 1, 2), LookupSymbol);
    EXPECT_EQ(reel1[2].symbolNumber, game.Stage->GetReelPicture(act, 1, 2));
    EXPECT_EQ(reel1[3].symbolNumber, game.Stage->GetReelPicture(act, 1, 1));
    EXPECT_DOUBLE_EQ(reel1[2].delay, d + 5 * SegDelay);
    EXPECT_DOUBLE_EQ(reel1[3].delay, d + 6 * SegDelay);
    EXPECT_DOUBLE_EQ(reel1[2].howFarAwayItIsNow, 2 * height);
    EXPECT_DOUBLE_EQ(reel1[3].howFarAwayItIsNow, 2 * height);
    for (const FallingSymbol& symbol : Reel(game, 2).symbols) {
        EXPECT_TRUE(symbol.bounced);
        EXPECT_EQ(symbol.delay, 0);
        EXPECT_EQ(symbol.howFarAwayItIsNow, 0);
    }
}

// The host's pops turn as the next act starts, and the act's winning cells as it is parsed: on screen the rows are the
// host's upside down, and the middle row keeps its place.
TEST(QIM084Mirrors, ThePopsAndTheWinningCellsTurnAboutTheMiddleRow) {
    Play play(PackConfig("game-QIM084"));
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:animate"));
    Game& game = play.game();
    host::StageResult& result = game.GameResults.at("Main");
    ASSERT_GE(result.acts.size(), 2);
    Grid<bool> pops = Grid<bool>::Filled(5, List<bool>::Filled(3, false));
    pops[1][1] = true;
    result.acts[1].Ext<TumbleAct>().pops = pops;
    game.MainUtility->CurrentAct = 2;
    game.MainStates.spin->SpinBegin();
    EXPECT_THAT(*result.acts[1].Ext<TumbleAct>().pops->Find(1), testing::ElementsAre(false, false, true));

    ParseAwards::Awards awards{host::Award{.involved = {{.reel = 0, .segment = 0}, {.reel = 1, .segment = 1}}}};
    game.MainUtility->parseAwards->Ext<UpwardAwards>().FlipWinningSegments(awards);
    EXPECT_THAT(awards[1].involved, testing::ElementsAre(host::Cell{.reel = 0, .segment = 2}, host::Cell{.reel = 1, .segment = 1}));
}

// The host has no symbol for the cell that enters at the bottom of reel 1 in the second act: the message names the screen's
// row, and the cell holds the host's answer as it stands, the round ending at rest all the same.
TEST(QIM084Tumbler, ACellThatTheHostHasNoSymbolForHoldsTheHostsAnswer) {
    Play play(PackConfig("game-QIM084"));
    play.Round("no-symbol");
    Game& game = play.game();
    ASSERT_EQ(game.GameResults.at("Main").acts.size(), 2);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[1][3], 65535);
    EXPECT_THAT(play.Lines({"console invalid symbol returned from reel 1 stop 3"}), testing::SizeIs(1));
    EXPECT_TRUE(play.session.AtRest());
}

// The bonus symbol's win and loop movies go to their own layer; any other movie keeps the depth that its caller gave.
TEST(QIM084Symbols, TheBonusSymbolsMoviesPlayOnTheirOwnLayer) {
    Play play(PackConfig("game-QIM084"));
    Game& game = play.game();
    const int layer = game.Layer("BonusSymbolAnimation");
    for (const auto& [movie, depth] : {std::pair{"B1", layer}, {"B1Loop", layer}, {"M1Loop", 7}, {"B1Explode", 7}}) {
        play.trace.clear();
        game.Symbol->Animate(2, 2, movie, false, 7);
        const std::vector<std::string> draws = play.Lines({Cat("movie \"", movie, "\" ")});
        ASSERT_THAT(draws, testing::SizeIs(1)) << movie;
        EXPECT_THAT(draws[0], testing::HasSubstr(Cat(" ", depth, " "))) << movie;
    }
}

// On the tablet the win cycle celebrates with the phone celebration whatever the layout names (the cabinet's platform
// names its own later), and no symbol has a loop sound.
TEST(QIM084WinCycle, ThePhoneCelebrationAndNoLoopSound) {
    Play play(PackConfig("game-QIM084", "[layout.WINCYCLE]\nCELEBRATION_MOVIE = \"LayoutCelebration\"\n"), "TABLET/VRX");
    Game& game = play.game();
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.CelebrationMovie, "MobileCelebration");
    for (int symbol = 0; symbol < 12; ++symbol) EXPECT_EQ(winCycle.GetLoopSoundForSymbolType(symbol), "") << symbol;
    play.Round("small-win");
    EXPECT_THAT(play.Lines({"PlaySound", "Loop\""}), testing::IsEmpty());
}

// The spin sound fades to silence over the tumble and plays on silent: only the next act's start stops it.
TEST(QIM084Spin, TheSpinSoundFadesToSilenceAndPlaysOn) {
    Play play(PackConfig("game-QIM084"));
    play.Round("small-win");
    const auto at = [&](std::string_view text) {
        const auto found = std::ranges::find_if(play.trace, [&](const std::string& line) { return line.ends_with(text); });
        return found == play.trace.end() ? -1 : int(found - play.trace.begin());
    };
    const int silent = at("SetSoundVolume \"ReelSpin0\" 0"), stopped = at("StopSound \"ReelSpin0\"");
    ASSERT_GE(silent, 0);
    ASSERT_GT(stopped, silent);
    EXPECT_THAT(play.trace[stopped - 1], testing::EndsWith("SetSoundVolume \"ReelSpin0\" 1"));
}

}  // namespace
}  // namespace rw::test
