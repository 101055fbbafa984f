#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM190/QIM190.h"
#include "features/TUMBLING/Tumbling.h"
#include "host/Keys.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The frame of the first line after `from` that holds every text, or -1.
int FrameAfter(const Play& play, int from, std::initializer_list<std::string_view> texts) {
    for (const std::string& line : play.Lines(texts))
        if (std::stoi(line) >= from) return std::stoi(line);
    return -1;
}

// Three scatters on reels 1 to 3: reel 1 sounds as it lands, while reel 2's scatter lands before reel 3's and plays a
// plain reel stop; reel 3 then sounds first among the middle reels.
TEST(QIM190Tumbler, TheBonusStopsAreHeardFromTheMiddleReel) {
    Play play(PackConfig("family-QIM190"));
    play.Round("bonus");
    const int stop3 = play.FrameOf("PlaySound \"BonusStop3\"");
    ASSERT_GE(stop3, 0);
    EXPECT_GE(play.FrameOf("PlaySound \"BonusStop1\""), 0);
    const int plain2 = play.FrameOf("PlaySound \"ReelStop2\"");
    ASSERT_GE(plain2, 0);
    EXPECT_LE(plain2, stop3);
    EXPECT_THAT(play.Lines({"console Playing Smart from Tumbler"}), testing::Not(IsEmpty()));
}

// The scatters at the bottom of reels 3 and 4 stay in place while the wins above them pop: each reel sounded its bonus
// stop in the fresh drop, and the refill sounds neither again.
TEST(QIM190Tumbler, AReelSoundsItsBonusStopOnceASpin) {
    Play play(PackConfig("family-QIM190"));
    play.Round("staying-bonus");
    ASSERT_THAT(play.Lines({"console Continue tumbling"}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop3\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop4\""}), SizeIs(1));
    const int refill = play.FrameOf("console Continue tumbling");
    EXPECT_EQ(FrameAfter(play, refill, {"PlaySound \"BonusStop"}), -1);
}

// The host has no symbol for the cell that enters at the top of reel 1 in the refill: the console names it, and the cell
// holds the host's answer as it stands, the round ending at rest all the same.
TEST(QIM190Tumbler, ACellThatTheHostHasNoSymbolForHoldsTheHostsAnswer) {
    Play play(PackConfig("family-QIM190"));
    play.Round("no-symbol");
    EXPECT_THAT(play.Lines({"console invalid symbol returned from reel 1 stop 1"}), SizeIs(1));
    EXPECT_EQ(play.game().MainUtility->VisibleSymbols[1][1], 65535);
    EXPECT_TRUE(play.session.AtRest());
}

// The host's answer for no symbol is looked for in the evaluated symbol, before an "R1" takes its replacement: a new "R1"
// that the act replaces by that answer is not reported, while an evaluated answer is.
TEST(QIM190Tumbler, ARefillLooksForNoSymbolBeforeR1IsReplaced) {
    struct Case {
        int evaluated;
        std::size_t reports;
    };
    constexpr int R1 = 4;
    for (const Case& c : {Case{R1, 0}, Case{65535, 1}}) {
        Play play(PackConfig("family-QIM190"));
        play.Start("no-win");
        ASSERT_TRUE(play.Until("Main:idle"));
        Game& game = play.game();
        static int evaluated;
        evaluated = c.evaluated;
        game.MainStage->GetReelPicture = [](GameStage&, int, int reel, int segment) { return reel == 1 && segment == 1 ? evaluated : 1; };
        game.MainStage->GetSymbolName = [](GameStage&, int symbol) { return std::string(symbol == R1 ? "R1" : "Other"); };
        game.CurrentAct().replacement = Act::Replacement{};
        game.CurrentAct().replacement->reels.push_back({{R1, 65535}});
        Grid<bool> pops = Grid<bool>::Filled(5, List<bool>::Filled(3, false));
        pops[1][3] = true;
        TumblerState& state = game.Ext<TumblerState>();
        for (const Ref<SpinRecord>& record : state.reels) record->As<TumbleReel>().symbols.clear();
        play.trace.clear();
        game.ReelTumbler->As<ReelTumbler>().start().DoMoreTumble(pops);
        EXPECT_THAT(play.Lines({"invalid symbol returned from reel 1 stop 1"}), SizeIs(c.reports)) << c.evaluated;
        EXPECT_EQ(state.Reel(1).symbols[1].symbolNumber, 65535) << c.evaluated;
    }
}

// With line-triggered bonuses the scatters lie on no payline with the reels before them: the payline test turns them down
// and settles their reels, so that the drops end at once and the refill follows.
TEST(QIM190Tumbler, ARefillEndsWhenThePaylineTestTurnsTheStayingScattersDown) {
    Play play(PackConfig("family-QIM190", "[layout.TUMBLER.SMARTSOUND.SYMBOL]\nLINE_TRIGGERED = \"TRUE\"\n"));
    play.Round("staying-bonus", 2000);
    ASSERT_THAT(play.Lines({"console Continue tumbling"}), testing::Not(IsEmpty()));
    EXPECT_TRUE(play.session.AtRest());
    // The fresh drop is not held up: the round reaches its animation well within two seconds.
    EXPECT_LT(play.FrameOf("state Main:animate") - play.FrameOf("console Fresh Tumble"), 120);
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop"}), IsEmpty());
}

// With line-triggered bonuses the scatters of reels 1 to 3 lie on the middle payline: the symbol below each lands first
// and its smart attempt plays nothing, yet leaves the reel open, so the scatter's own landing sounds its bonus stop.
TEST(QIM190Tumbler, ALandingBesideTheBonusRowLeavesTheSoundToTheBonus) {
    Play play(PackConfig("family-QIM190", "[layout.TUMBLER.SMARTSOUND.SYMBOL]\nLINE_TRIGGERED = \"TRUE\"\n"));
    play.Round("bonus");
    for (const std::string_view sound : {"Main.PlaySound \"BonusStop1\"", "Main.PlaySound \"BonusStop2\"", "Main.PlaySound \"BonusStop3\""})
        EXPECT_THAT(play.Lines({sound}), SizeIs(1)) << sound;
}

// Outside a fresh drop a landing waits for the falling bonus symbols of the reel nearer the middle: reels 2 and 4 for
// reel 3's, reel 3 for its own, the outer reels for their inner neighbour's, and reel 1 for none.
TEST(QIM190Tumbler, ALandingWaitsForTheBonusesNearerTheMiddle) {
    struct Case {
        int reel, falling;
        bool attempts;
    };
    for (const Case& c : {Case{1, 2, true},
                          {2, 3, false},
                          {2, 1, true},
                          {3, 3, false},
                          {3, 2, true},
                          {4, 3, false},
                          {4, 5, true},
                          {5, 4, false},
                          {5, 3, true}}) {
        Play play(PackConfig("family-QIM190"));
        play.Start("no-win");
        Game& game = play.game();
        TumblerState& state = game.Ext<TumblerState>();
        ASSERT_TRUE(play.Until("Main:spin"));
        for (int frame = 0; frame < 100 && (!state.reels.Has(5) || state.Reel(c.falling).symbols.empty()); ++frame) play.session.Step();
        ASSERT_TRUE(state.reels.Has(5));
        for (int reel = 1; reel <= state.reels.size(); ++reel) state.SmartReelSegments.Grow(reel).clear();
        state.SmartReelSegments[c.falling].push_back(1);
        state.Reel(c.falling).symbols[1].bounced = false;
        state.Reel(c.reel).smartReel = false;
        state.CheckSmartTimer = false;
        state.SmartSoundHandler->smartSound.Grow(c.reel) = true;
        play.trace.clear();
        LandFromTheMiddle(state.Reel(c.reel), 2, *game.Stage);
        EXPECT_THAT(play.Lines({"console Playing Smart from Tumbler"}), SizeIs(c.attempts ? 1 : 0)) << c.reel << " " << c.falling;
        EXPECT_THAT(play.Lines({Cat("PlaySound \"ReelStop", c.reel, "\"")}), SizeIs(c.attempts ? 0 : 1)) << c.reel << " " << c.falling;
    }
}

// Symbols fall exactly the cells they cross: a fresh drop starts three symbol heights (576 pixels) above its cells.
TEST(QIM190Tumbler, AFreshDropFallsTheHeightOfTheWindow) {
    Play play(PackConfig("family-QIM190"));
    play.Start("no-win");
    play.session.Step();
    const TumblerState& state = play.game().Ext<TumblerState>();
    for (const Ref<SpinRecord>& record : state.reels)
        for (const FallingSymbol& symbol : record->As<TumbleReel>().symbols) EXPECT_LE(symbol.howFarAwayItIsNow, 3 * 192.0);
}

// In the refill every falling symbol falls exactly the cells it crosses, with no extra height.
TEST(QIM190Tumbler, ARefillsSymbolsFallWholeCells) {
    Play play(PackConfig("family-QIM190"));
    play.Start("staying-bonus");
    for (int frame = 0; frame < 3000 && play.Lines({"console Continue tumbling"}).empty(); ++frame) play.session.Step();
    const TumblerState& state = play.game().Ext<TumblerState>();
    ASSERT_TRUE(state.retumble);
    int falling = 0;
    for (const Ref<SpinRecord>& record : state.reels)
        for (const FallingSymbol& symbol : record->As<TumbleReel>().symbols) {
            if (symbol.bounced) continue;
            ++falling;
            EXPECT_EQ(std::fmod(symbol.howFarAwayItIsNow, 192.0), 0) << symbol.howFarAwayItIsNow;
        }
    EXPECT_GT(falling, 0);
}

// The win cycle covers still cells with their own "Dim" sprites, one depth above the resting symbols.
TEST(QIM190WinPresentation, StillCellsWearTheirOwnDimSprites) {
    Play play(PackConfig("family-QIM190"));
    play.Round("cascade");
    EXPECT_THAT(play.Lines({"sprite \"", "Dim\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"common_Dim\"", "Main"}), IsEmpty());
}

// A main-stage roll-up without a celebration ends with the plain closing sound.
TEST(QIM190WinPresentation, TheMainRollupClosesWithThePlainTerm) {
    Play play(PackConfig("family-QIM190"));
    play.Round("cascade");
    EXPECT_THAT(play.Lines({"PlaySound \"Rollup"}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"RollupTerm\""}), testing::Not(IsEmpty()));
}

// The bell's dim sprites fade in over two seconds to full strength, past the framework's 0.6.
TEST(QIM190WinPresentation, TheBellFadesInOverTwoSeconds) {
    Play play(PackConfig("family-QIM190"));
    Bell& bell = *play.game().MainStates.bell;
    for (const auto& [elapsed, alpha] : {std::pair{0.0, 0.0}, {1.0, 0.5}, {2.0, 1.0}, {5.0, 1.0}})
        EXPECT_DOUBLE_EQ(bell.GetDimColor(elapsed).alpha, alpha) << elapsed;
}

// The award search passes over an award that pays nothing or has no cells, unless it is of the bonus symbol.
TEST(QIM190WinPresentation, TheAwardSearchStopsAtPayingAwardsAndTheBonusSymbol) {
    Play play(PackConfig("family-QIM190"));
    Game& game = play.game();
    const int bonus = game.Stage->GetBonusSymbol();
    const int other = bonus == 0 ? 1 : 0;
    struct Case {
        Money win;
        bool cells;
        int type;
        bool skipped;
    };
    for (const Case& c : {Case{Money(100), true, other, false},
                          {Money(), true, other, true},
                          {Money(100), false, other, true},
                          {Money(), false, bonus, false}}) {
        host::Award award;
        award.win = c.win;
        award.type = c.type;
        if (c.cells) award.involved.push_back({});
        EXPECT_EQ(game.MainStates.winCycle->SkipAward(award), c.skipped) << c.cells << " " << c.type;
    }
}

// The bonus stage's animate, bell and win cycle were copied before the family changed the main ones: only the main game
// covers its cells with the symbols' own dim sprites.
TEST(QIM190WinPresentation, TheBonusKeepsTheFrameworksDimming) {
    Play play(PackConfig("family-QIM190"));
    play.Round("bonus");
    const std::regex dim(R"(sprite "[A-Z][A-Z0-9]*Dim(Loop)?")");
    const auto dims = [&](std::string_view stage) {
        const std::vector<std::string> lines = play.Lines({Cat("draw ", stage, ".sprite")});
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return std::regex_search(line, dim); });
    };
    ASSERT_THAT(play.States(), testing::Contains("Bonus:winCycle"));
    EXPECT_GT(dims("Main"), 0);
    EXPECT_EQ(dims("Bonus"), 0);
}

// In the free games every roll-up closes with its own tier's term, where the main game's uncelebrated one closes plainly.
TEST(QIM190WinPresentation, TheBonusRollupsCloseWithTheirTiersTerm) {
    Play play(PackConfig("family-QIM190"));
    play.Round("bonus");
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"RollupTerm\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"RollupTerm2\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"Main.PlaySound \"RollupTerm\""}), SizeIs(1));
}

// On the prototype the first developer key of a frame acts alone: with C and R together only the console toggles, and the
// coin goes in when R comes again; control turns G from the symbol names to the gaffes; 0 does nothing in the main game.
TEST(QIM190Prototype, TheFirstDeveloperKeyOfAFrameActsAlone) {
    Play play(PackConfig("family-QIM190"));
    Game& game = play.game();
    StageUtility& main = *game.MainUtility;
    const auto frame = [&](std::initializer_list<int> pressed, std::initializer_list<int> held = {}) {
        for (const int key : held) play.session.host.PressKey(key);
        for (const int key : pressed) play.session.host.PressKey(key);
        play.session.Step();
        for (const int key : pressed) play.session.host.ReleaseKey(key);
        for (const int key : held) play.session.host.ReleaseKey(key);
        play.session.Step();
    };
    frame({KEY_C, KEY_R});
    EXPECT_TRUE(play.session.host.ConsoleShown());
    EXPECT_FALSE(main.coinJustPutIn);
    frame({KEY_R});
    EXPECT_TRUE(main.coinJustPutIn);
    const bool symbols = main.flags.symbols, gaffes = main.flags.gaffes;
    frame({KEY_G}, {KEY_LCONTROL});
    EXPECT_EQ(main.flags.gaffes, !gaffes);
    EXPECT_EQ(main.flags.symbols, symbols);
    frame({KEY_G});
    EXPECT_EQ(main.flags.symbols, !symbols);
    play.trace.clear();
    frame({KEY_0});
    EXPECT_THAT(play.Lines({"UnderscoreTerm"}), IsEmpty());
}

// On touch screens the win is announced as a cluster win without a line count, and each line win as a cluster payout.
TEST(QIM190Mobile, WinsAreToldAsClusterPayouts) {
    Play play(PackConfig("family-QIM190"), "TABLET/VRX");
    play.Round("cascade");
    EXPECT_THAT(play.Lines({"\"common_MsgAreaLeft\" \"InGame.WinClustertallexNoPayout\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"common_MsgAreaLeft\" \"InGame.WinClustertallex\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"InGame.WinCycle"}), IsEmpty());
}

// The bet message is chosen at load: in a tournament the publisher's, which names the lines and no bet.
TEST(QIM190Mobile, ATournamentBetMessageShowsNoBet) {
    for (const bool tournament : {false, true}) {
        Play play(PackConfig("family-QIM190", tournament ? "[wallet.tournament]\nspins = 5\n" : ""), "TABLET/VRX");
        play.Round("cascade");
        EXPECT_EQ(play.Lines({"\"common_MsgAreaLeft\" \"InGame.PlayingNLinesNoBet\""}).empty(), !tournament);
        EXPECT_EQ(play.Lines({"\"common_MsgAreaLeft\" \"Playing 10 lines for "}).empty(), tournament);
    }
}

}  // namespace
}  // namespace rw::test
