#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM049/QIM049.h"
#include "families/QIM117/QIM117.h"
#include "features/TUMBLING/Tumbling.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

constexpr int MysterySymbol = 9;

struct QIM049 : LayerGame {
    Game& game = BootFamily();

    Game& BootFamily() {
        testHost.attributes[MysterySymbol] = "MysteryTallex";
        testHost.SetScene({{"BONUS_ANIMATION/WIDTH", "448"},
                           {"BONUS_ANIMATION/HEIGHT", "448"},
                           {"BONUS_ANIMATION_OFFSET/X", "-112"},
                           {"BONUS_ANIMATION_OFFSET/Y", "-100"},
                           {"GAME_MTALLEX/X", "112"},
                           {"GAME_MTALLEX/Y", "40"},
                           {"GAME_MTALLEX/WIDTH", "130"},
                           {"GAME_MTALLEX/YSCALE", "0.8"}});
        testHost.slot.movies.insert("B1");  // win movies, so that the game is not the reduced one
        return Boot({{"features/TUMBLING"}, {"families/QIM049"}});
    }

    Act& ActWith(List<host::Award> awards, Money win) {
        Act& act = game.GameResults["Main"].acts.push_back({});
        act.awards = std::move(awards);
        act.win = win;
        game.MainUtility->CurrentAct = 1;
        static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, 5));
        return act;
    }
};

struct QIM049Test : testing::Test, QIM049 {};

// The main stage's bet level, which the host reports (the free games are always at level 1), and the host's lines.
int mainLevel = 1, activeLines = 30, firstLevelLines = 30;

// A unit is the bet on three lines, and level 1's bet holds the 27 side-bet units besides its lines' units: so the free
// games at level 1 bet the whole of it over the first level's lines, and elsewhere the bet on those lines alone.
TEST(QIM049Bet, TheFreeGamesBetTheUnitsOfTheFirstLevelAndTheSideBetsOnlyWhenThePlayerPlaysIt) {
    struct Case {
        int level;
        int bet, activeLines, firstLevelLines;
        int freeGamesBet;
    };
    for (const Case& c :
         {Case{1, 3700, 30, 30, 3700}, Case{1, 3700, 30, 60, 4700}, Case{2, 1000, 30, 60, 2000}, Case{2, 1000, 30, 30, 1000}}) {
        QIM049 fresh;
        Game& game = fresh.game;
        mainLevel = c.level;
        fresh.testHost.bet = c.bet;
        activeLines = c.activeLines, firstLevelLines = c.firstLevelLines;
        game.MainStage->GetBetLevel = [](GameStage&) { return mainLevel; };
        game.Stage = game.BonusStage;
        game.BonusStage->GetBetMultiplier = [](GameStage&) { return 2.0; };
        game.BonusStage->GetActivePaylines = [](GameStage&) { return activeLines; };
        game.BonusStage->GetLinesInBetLevel = [](GameStage&, int level) { return level == 0 ? firstLevelLines : 10; };
        EXPECT_EQ(game.BonusUtility->GetBet(), Money(c.freeGamesBet)) << c.level << " " << c.firstLevelLines;
    }
}

// The free games carry the main win into their meter even where the layout rolls it up before them; what they won leaves
// it out all the same, or the return counts it twice on the win meter.
TEST(QIM049Bet, WhatTheFreeGamesWonLeavesOutTheMainWinThatTheirMeterCarriedIn) {
    for (const bool preRollUp : {false, true}) {
        QIM049 fresh;
        Game& game = fresh.game;
        if (preRollUp) game.LYT.Set("PRESENTATION.PRE_ROLL_UP", true);
        game.MainUtility->winMeter = 100;
        game.BonusUtility->PrepStage->SetMeterPanelMessages(*game.MainStage);
        EXPECT_EQ(game.BonusUtility->winMeter, Money(100)) << preRollUp;
        game.BonusUtility->winMeter += 500;
        EXPECT_EQ(WonInFreeGames(game), Money(500)) << preRollUp;
    }
}

TEST_F(QIM049Test, SwitchingTheSideBetShowsItsOverlayForOneAndAHalfSecondsButTheFirstReportShowsNothing) {
    testHost.main.sprites = {"MTEnabled", "MTDisabled"};
    game.LYT.Set("LAYERS.FeaturePopup", Tree(115));
    StageUtility& main = *game.MainUtility;
    const auto overlay = [&] {
        testHost.log.clear();
        (*main.CommonRender)();
        for (const std::string& line : testHost.log.Starting("Main.DrawSprite MT")) return line.substr(16, line.find(' ', 16) - 16);
        return std::string("none");
    };
    main.OnBetLevelChange(2);
    EXPECT_EQ(overlay(), "none");
    main.OnBetLevelChange(1);
    EXPECT_EQ(overlay(), "MTEnabled");
    testHost.now = 1.0;
    main.OnBetLevelChange(2);
    EXPECT_EQ(overlay(), "MTDisabled") << "the latest change";
    testHost.now = 2.6;
    EXPECT_EQ(overlay(), "MTDisabled");
    EXPECT_EQ(overlay(), "none");
}

TEST_F(QIM049Test, TheWinCycleRollsUpThePrimaryWinAndPassesOverMysteryAwards) {
    const host::Award line{.win = 300, .type = 2, .paylines = {1}}, mystery{.win = 500, .type = MysterySymbol};
    Act& act = ActWith({mystery, line}, 800);
    act.Ext<TumbleAct>().RevealMatrix = Grid<Money>::Filled(5, List<Money>::Filled(3, Money(0)));
    ParseAwards& parse = *game.MainUtility->parseAwards;
    EXPECT_FALSE(parse.SortAwards(mystery, line));
    EXPECT_TRUE(parse.SortAwards(line, mystery));
    EXPECT_EQ(parse.ComputeWin(), Money(300));
    EXPECT_EQ(Mystery(*game.MainUtility).MysteryWin, Money(500));
    EXPECT_EQ(SideBet(*game.MainUtility).PrimaryWin, Money(300));
}

// An act with no reveal to come, such as a trigger that leads to the free games before it tumbles, rolls its mystery
// awards up with the rest, or their credits would never reach the meter.
TEST_F(QIM049Test, AnActWithoutRevealValuesRollsItsMysteryAwardsUpWithTheRest) {
    const host::Award line{.win = 300, .type = 2, .paylines = {1}}, mystery{.win = 500, .type = MysterySymbol};
    ActWith({line, mystery}, 800);
    EXPECT_EQ((*game.MainUtility->parseAwards).ComputeWin(), Money(800));
    EXPECT_EQ(Mystery(*game.MainUtility).MysteryWin, Money(0));
}

// The reveal pays what the win cycle left out, whatever the values on the animated cells add up to, so the act is paid whole.
TEST_F(QIM049Test, TheRevealPaysTheMysteryAwardsThatTheWinCycleLeftOut) {
    const host::Award line{.win = 300, .type = 2, .paylines = {1}}, mystery{.win = 500, .type = MysterySymbol};
    Act& act = ActWith({line, mystery}, 800);
    Grid<Money> values = Grid<Money>::Filled(5, List<Money>::Filled(3, Money(0)));
    values[2][2] = 200;
    act.Ext<TumbleAct>().RevealMatrix = values;
    game.MainUtility->AnimateMatrix = Grid<bool>::Filled(5, List<bool>::Filled(3, false));
    game.MainUtility->AnimateMatrix[2][2] = true;
    const Money primary = (*game.MainUtility->parseAwards).ComputeWin();
    EXPECT_EQ(primary + game.MainStates.Slot<RevealState>("revealIntro")->calculateMysteryTallexWin(), act.win);
}

// An act whose awards are all mystery awards ends the pass on one of them rather than cycling for ever.
TEST_F(QIM049Test, AnActOfMysteryAwardsAloneDoesNotCycleForEver) {
    const host::Award mystery{.win = 500, .type = MysterySymbol};
    ActWith({mystery, mystery}, 1000);
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_NE((*winCycle.CycleAward)(winCycle), nullptr);
}

// The animate state reads true as "still playing", for the bonus symbol's movies as for every other.
TEST_F(QIM049Test, BonusSymbolMoviesPlayAtTheBonusScaleAndReportStillPlayingLikeEveryOther) {
    testHost.main.movies = {"B1Intro", "B1Loop"};
    testHost.main.movieFrames = 3;
    ActWith({}, 0);
    for (const std::string_view movie : {"B1Intro", "B1Loop"}) {
        std::vector<bool> playing;
        for (int frame = 0; frame < 4; ++frame)
            playing.push_back(
                game.Symbol->Animate(2, 2, movie, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        EXPECT_THAT(playing, testing::ElementsAre(true, true, false, false)) << movie;
    }
    EXPECT_DOUBLE_EQ(game.Settings2->Ext<BonusSymbolSettings>().bonusHorizontalAnimationScale, 224.0 / 448);
    EXPECT_FALSE(game.Reel->AnimateSymbol(2, 2, "B9Intro", 0, 0)) << "a movie that the stage lacks";
}

TEST(QIM049Reveal, TheIntroSoundsOnlyWithTheSideBet) {
    for (const int level : {1, 2}) {
        QIM049 fresh;
        fresh.testHost.main.sounds = {"CreditIntro", "CreditUntriggered"};
        fresh.game.MainUtility->OnBetLevelChange(level);
        fresh.game.MainStates.Slot<RevealState>("revealIntro")->PlayIntroSound();
        EXPECT_EQ(fresh.testHost.log.Starting("Main.PlaySound Credit").size(), level == 1 ? 1u : 0u) << level;
    }
}

TEST(QIM049Reveal, WithTheLayoutsSwitchSymbolsExplodeSilentlyUnlessTheFeatureIsOn) {
    for (const auto& [switched, on, sound] : {std::tuple{false, false, "M1Explode"}, {true, true, "M1Explode"}, {true, false, ""}}) {
        QIM049 fresh;
        fresh.testHost.featureEnabled = on;
        if (switched) fresh.game.LYT.Set("PRESENTATION.EXPLODE_SOUND_ONLY_FOR_FEATURE", Tree(true));
        EXPECT_EQ(fresh.game.MainStates.Slot<Explode>("explode")->GetExplodeSoundForSymbolType(2, std::nullopt), sound) << switched << on;
    }
}

TEST_F(QIM049Test, ARevealedCellShowsNothingOnceItsExplodeMovieHasPlayed) {
    testHost.main.movies = {"CreditExplode"};
    testHost.main.movieFrames = 2;
    ActWith({}, 0);
    RevealState& explode = *game.MainStates.Slot<RevealState>("revealExplode");
    for (int frame = 0; frame < 4; ++frame) explode.AnimateRevealCell(2, 2, "CreditExplode");
    EXPECT_EQ(testHost.log.Starting("Main.DrawMovie CreditExplode").size(), 2u);
}

// A revealed value is drawn as digit movies 80 pixels below the cell's value point, on draw depth 5.
TEST_F(QIM049Test, ARevealedValueIsDrawnInDigitMoviesOnDepthFive) {
    testHost.main.movies = {"Number_2", "Number_5", "Number_PERIOD", "Number_0"};
    RevealState& loop = *game.MainStates.Slot<RevealState>("revealLoop");
    loop.drawNumberString(Money(2500), 1, 1, std::nullopt, {});
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie Number_"), testing::SizeIs(5)) << "25.00";
    for (const std::string_view digit : {"Number_2", "Number_5", "Number_PERIOD", "Number_0"}) {
        const host::MovieDraw& drawn = testHost.main.movieDrawn.at(std::string(digit));
        EXPECT_EQ(drawn.layer, 5) << digit;
        EXPECT_EQ(drawn.y, game.Settings2->reel[1][1].y + 40 + 80) << digit;
    }
}

}  // namespace
}  // namespace rw::test
