#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/ReelSpinSound.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM208/QIM208.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using namespace QIM208;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view Config = "family-QIM208";

void Frames(Play& play, int frames) {
    for (int frame = 0; frame < frames; ++frame) play.session.Step();
}

// Rows switch through their movies; a switch from the wrong state does nothing, and rows switched in one frame sound once.
TEST(QIM208Rows, RowsSwitchThroughTheirMoviesAndSwitchesInOneFrameSoundOnce) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    RowManager& rows = RowManagerOf(play.game());
    auto states = [&] { return std::vector{rows._rows[1]->_state, rows._rows[2]->_state, rows._rows[3]->_state}; };
    EXPECT_EQ(states(), (std::vector<std::string>{"on", "on", "on"}));
    EXPECT_TRUE(RowPlays(play.game(), 1) && RowPlays(play.game(), 2) && RowPlays(play.game(), 3));

    rows.ActivateRow(1);
    rows.DeactivateRow(1);
    rows.DeactivateRow(3);
    rows.DeactivateRow(9);
    EXPECT_EQ(states(), (std::vector<std::string>{"intro", "on", "intro"}));
    EXPECT_EQ(play.Lines({"sound", "InactiveLineIntro"}).size(), 1u);
    EXPECT_THAT(play.Lines({"sound", "InactiveLineOutro"}), IsEmpty());
    EXPECT_TRUE(RowPlays(play.game(), 1));

    // Switched back on before its intro ends, row 3 never reaches "off".
    rows.ActivateRow(3);
    Frames(play, 60);
    EXPECT_EQ(states(), (std::vector<std::string>{"off", "on", "on"}));
    EXPECT_FALSE(RowPlays(play.game(), 1));
    rows.DeactivateRow(1);
    EXPECT_EQ(states()[0], "off");
    rows.DeactivateRow(2);
    EXPECT_EQ(play.Lines({"sound", "InactiveLineIntro"}).size(), 2u);
    EXPECT_THAT(play.Lines({"draw", "InactiveLineTop"}), testing::Not(IsEmpty()));
}

// An award starts at its first significant value, and only its cells are lit at the spin end; an award of zeros is left
// with no cell, and its messages name row 1.
TEST(QIM208Awards, LeadingZerosLeaveTheAwardAndStayDimmed) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("dollar-row", "Main:animate"));
    const host::Award& award = game.CurrentAct().awards[1];
    EXPECT_EQ(award.involved, (List<host::Cell>{{3, 0}, {4, 0}}));
    const RowTables& rows = RowsOf(game);
    EXPECT_TRUE(rows.VisibleDimMatrix[2][1] && rows.VisibleDimMatrix[3][1]);
    EXPECT_FALSE(rows.VisibleDimMatrix[4][1] || rows.VisibleDimMatrix[5][1]);
    EXPECT_EQ(rows.lossCounter, 0);
    EXPECT_EQ((*game.MainUtility->DescribeAward)(award, 1), "ROW 1 PAYS 15.00");

    List<host::Award> zeros{host::Award{.involved = {{2, 2}, {1, 2}, {4, 2}}}};
    game.MainStates.spin->As<Spin>().ModifyAwardList(zeros);
    EXPECT_THAT(zeros[1].involved, IsEmpty());
    EXPECT_EQ(AwardRow(zeros[1]), 1);
}

TEST(QIM208Awards, EveryWinIsAnimatedAndTheRowsAreCounted) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    ASSERT_TRUE(play.Enter("two-rows", "Main:animate"));
    Game& game = play.game();
    EXPECT_EQ(game.Utility().messages.Area("left").text, "2 Rows!");
    EXPECT_EQ((*game.MainUtility->DescribeAward)(game.CurrentAct().awards[2], 1), "ROW 2 PAYS 3.20");
}

// A progressive act plays no award sound at the animate start: its own intro sound comes later.
TEST(QIM208Awards, AProgressiveActPlaysNoAwardSound) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    ASSERT_TRUE(play.Enter("progressive", "Main:animate"));
    EXPECT_EQ(play.game().MainUtility->highestWin, RowsOf(play.game()).progressiveSymbol);
    EXPECT_THAT(play.Lines({"sound", "WinSound"}), IsEmpty());
}

// A press while the roll-up runs only slams it; the next press starts a new bet.
TEST(QIM208FinishAct, APressSlamsTheRollupFirstAndThenStartsANewBet) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("dollar-row", "Main:winCycle"));
    for (int frame = 0; frame < 100 && game.RollupPlayer->index == 0; ++frame) play.session.Step();
    ASSERT_GT(game.RollupPlayer->index, 0);
    FinishAct& finish = *game.MainUtility->finishAct;
    EXPECT_EQ(finish(true), "invalid");
    EXPECT_EQ(game.RollupPlayer->index, 0);
    EXPECT_EQ(finish(false), "invalid");
    EXPECT_EQ(finish(true), "wait");
}

// The next act is counted once, where the act ends, and each act's win is paid once: the wallet and the game's credits
// agree at rest.
TEST(QIM208FinishAct, ASpinOfTwoActsPresentsEachOnceAndPaysBoth) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    Game& game = play.game();
    const Money before = play.session.host.GetCredits();
    const Money bet = game.Utility().GetBet();
    play.Round("two-acts");
    ASSERT_TRUE(play.session.AtRest() || play.session.AtRestInWinCycle())
        << play.session.StateName() << " act " << game.MainUtility->CurrentAct;
    EXPECT_EQ(game.MainUtility->CurrentAct, 2);
    EXPECT_EQ(play.Lines({"Next Act: 2 out of 2"}).size(), 1u);
    EXPECT_THAT(play.Lines({"Next Act: 3"}), IsEmpty());
    EXPECT_EQ(play.session.host.GetCredits(), before - bet + Money(2000));
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
}

// A dollar row slides its sign to its first value and loops it there, framed by one row box; a slide the host lacks holds
// nothing.
TEST(QIM208Presentation, TheDollarSlidesToTheRowsFirstValue) {
    struct Case {
        std::string_view gaffe;
        int endReel;
        bool hasIntro;
    };
    for (const Case& each : {Case{"dollar-row", 3, true}, Case{"late-row", 4, false}}) {
        Play play(PackConfig(std::string(Config)));
        Frames(play, 5);
        ASSERT_TRUE(play.Enter(each.gaffe, "Main:animate")) << each.gaffe;
        const List<RowTables::DollarRecord>& dollars = RowsOf(play.game()).awardDollars;
        ASSERT_EQ(dollars.size(), 1) << each.gaffe;
        EXPECT_EQ(dollars[1].endReel, each.endReel) << each.gaffe;
        ASSERT_TRUE(play.Until("Main:winCycle", 600)) << each.gaffe;
        EXPECT_EQ(play.Lines({"draw", Cat("\"SFIntro", each.endReel, "\"")}).empty(), !each.hasIntro) << each.gaffe;
        Frames(play, 30);
        EXPECT_THAT(play.Lines({"draw", Cat("\"SFLoop", each.endReel, "\"")}), Not(IsEmpty())) << each.gaffe;
        EXPECT_THAT(play.Lines({"draw", "\"WinBoxRow\""}), Not(IsEmpty())) << each.gaffe;
    }
}

// A progressive row keeps its values still, plays its intro after the delay with its sound once, and the win cycle writes
// the fixed amount of the progressive art, not the award's win.
TEST(QIM208Presentation, AProgressiveRowShowsTheFixedAmountAfterItsDelay) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("progressive", "Main:animate"));
    EXPECT_EQ(RowsOf(game).progressiveAwards.size(), 1);
    for (int reel = 2; reel <= Reels; ++reel) EXPECT_FALSE(game.Utility().SymbolAttr()[reel][2].animatedWin) << reel;
    const int started = play.FrameOf("state Main:animate");
    ASSERT_TRUE(play.Until("Main:winCycle", 600));
    const std::vector<std::string> intro = play.Lines({"sound", "PlaySound \"JP1Intro\""});
    ASSERT_EQ(intro.size(), 1u);
    EXPECT_GE(std::stoi(intro.front()) - started, 60);
    Frames(play, 5);
    EXPECT_THAT(play.Lines({"draw", "JackpotFont", "\"$10,000\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw", "JackpotFont", game.MONETARY_FORMAT(game.CurrentAct().awards[1].win)}), IsEmpty());
}

// The two builds count a bet level's rows in opposite directions: the desktop message the level itself, at most 3, the
// mobile one 4 less the level, at least 1. The mobile feature meter names the fixed credits of its art.
TEST(QIM208Messages, TheBuildsCountTheBetLevelsRowsInOppositeDirections) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig(std::string(Config), "[wallet]\nbet_levels = [900, 600, 300, 150, 60]\n"), platform);
        Frames(play, 5);
        Game& game = play.game();
        for (const auto& [level, desktop, mobile] : {std::tuple{1, 1, 3}, {2, 2, 2}, {3, 3, 1}, {5, 3, 1}}) {
            play.session.host.SetBetLevel(level);
            Frames(play, 3);
            const std::string message = game.SystemText->BetMessage();
            if (game.IsPrototype()) {
                EXPECT_THAT(message, HasSubstr(Cat("Playing ", desktop, desktop > 1 ? " rows for " : " row for "))) << level;
            } else {
                EXPECT_EQ(message, "InGame.PlayingRows");
                EXPECT_EQ(play.session.host.Screen("Main").variables().at("ROWS"), std::to_string(mobile)) << level;
                EXPECT_THAT(play.Lines({"draw", "common_SingleFeatureText", "\"300 CREDITS\""}), Not(IsEmpty())) << level;
            }
        }
    }
}

// Sets switch after three spins in turn, and the new set begins with its second sound.
TEST(QIM208SpinSound, SetsTakeTurnsByTheSpinCount) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    ReelSpinSound& sounds = *play.game().ReelSpinSound;
    std::vector<std::string> names;
    for (int spin = 0; spin < 7; ++spin) names.push_back(sounds.GetReelSpinSound());
    EXPECT_THAT(names,
                ElementsAre("ReelSpin1-1", "ReelSpin1-2", "ReelSpin1-3", "ReelSpin2-2", "ReelSpin2-3", "ReelSpin2-1", "ReelSpin1-2"));

    Play single(PackConfig(std::string(Config), "[layout.SOUND.SPIN_SOUND]\nNUM_SETS = \"1\"\nSET_TYPE = \"RANDOM\"\n"));
    Frames(single, 5);
    for (int spin = 0; spin < 7; ++spin) EXPECT_THAT(single.game().ReelSpinSound->GetReelSpinSound(), HasSubstr("ReelSpin1-"));
}

// Three losing spins, then an idle longer than the wait: one encouragement, and the count starts again.
TEST(QIM208Idle, ARunOfLossesIsEncouragedOnce) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    for (int spin = 0; spin < 3; ++spin) {
        play.Round("no-win");
        Frames(play, 2);
    }
    EXPECT_EQ(RowsOf(play.game()).lossCounter, 3);
    Frames(play, 200);
    EXPECT_EQ(play.Lines({"sound", "Encouragement"}).size(), 1u);
    EXPECT_EQ(RowsOf(play.game()).lossCounter, 0);
    play.Round("no-win");
    Frames(play, 2);
    EXPECT_EQ(RowsOf(play.game()).lossCounter, 1);
    play.Round("dollar-row");
    Frames(play, 2);
    EXPECT_EQ(RowsOf(play.game()).lossCounter, 0);

    // A threshold of 0 is reached again as soon as the count restarts: still one encouragement for the stay.
    Play eager(PackConfig(std::string(Config), "[layout.SOUND]\nENCOURAGEMENT_THRESHOLD = \"0\"\n"));
    Frames(eager, 300);
    EXPECT_EQ(eager.Lines({"sound", "Encouragement"}).size(), 1u);
}

TEST(QIM208Settings, TheFirstReelsSymbolsStandLeftAndTheRowKeysAreRead) {
    Play play(PackConfig(std::string(Config)));
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    EXPECT_EQ(settings.symbolOffsets.size(), 3u);
    EXPECT_EQ(settings.symbolOffsets.at("JP1").offset, (Point{-64, -160}));
    EXPECT_EQ(settings.symbolOffsets.at("SF1").offset, (Point{-64, 0}));
    EXPECT_FALSE(settings.creditMeter || settings.leftGauge || settings.informationMeter);
    EXPECT_EQ(settings.backgroundDimensions.at("Main").SrcImageWidth, 1536);
    EXPECT_EQ(settings.FeatureIndicators, 1);
    const RowSettings& row = RowSettingsOf(game);
    EXPECT_EQ(row.jackpotSymbolImageWidth, 320);
    EXPECT_EQ(row.winboxOffset, (Point{-64, 0}));
    EXPECT_EQ(row.extraAdvance, 10);
    EXPECT_EQ(row.JPImageOffset.top, 196);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// Runs the spin of `gaffe` until reel 1 is anticipated; false if it never is.
bool UntilAnticipated(Play& play, std::string_view gaffe) {
    play.Start(gaffe);
    for (int frame = 0; frame < 2000; ++frame) {
        if (!RowsOf(play.game()).speedControllers.empty()) return true;
        play.session.Step();
    }
    return false;
}

// Each reel sounds what it landed in the playing rows, else its panned stop sound; a value on reel 3 anticipates reel 1,
// and a landed value fades in the zeros to its right but not the leading ones.
TEST(QIM208Spinner, LandingsSoundTheirRowsAndValuesFadeInTheZerosBehindThem) {
    struct Case {
        std::string_view gaffe;
        std::vector<std::string_view> sounds, silent;
    };
    for (const Case& each :
         {Case{"dollar-row",
               {"SF1IntroReel2", "Smart5Reel4", "Smart3Reel3", "Anticipation1"},
               {"JP1SmartIntro", "SFSmartSound2", "ReelStop3", "ReelStop4", "ReelStop1"}},
          Case{"progressive", {"JP1SmartIntro"}, {"SF1IntroReel", "Anticipation1"}},
          Case{"second-reel-anticipation", {"Anticipation2", "Smart3Reel2", "ReelStop1"}, {"Anticipation1", "SF1IntroReel"}}}) {
        Play play(PackConfig(std::string(Config)));
        Frames(play, 5);
        if (each.gaffe == "second-reel-anticipation")
            play.Round(each.gaffe);
        else
            ASSERT_TRUE(play.Enter(each.gaffe, "Main:animate")) << each.gaffe;
        for (std::string_view sound : each.sounds)
            EXPECT_THAT(play.Lines({Cat("PlaySound \"", sound, "\"")}), Not(IsEmpty())) << each.gaffe << " " << sound;
        for (std::string_view sound : each.silent)
            EXPECT_THAT(play.Lines({Cat("PlaySound \"", sound)}), IsEmpty()) << each.gaffe << " " << sound;
        EXPECT_EQ(RowsOf(play.game()).isAnticipating, each.gaffe != "progressive") << each.gaffe;
        if (each.gaffe == "progressive") {
            // Its image spans the rows either side, so hiding the winning statics leaves it shown.
            Game& game = play.game();
            game.VisibleSymbolAttr->Hide(1, 2);
            game.VisibleSymbolAttr->Hide(2, 2);
            EXPECT_TRUE(game.Utility().SymbolAttr()[1][2].show);
            EXPECT_FALSE(game.Utility().SymbolAttr()[2][2].show);
        }
    }
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    ASSERT_TRUE(play.Enter("dollar-row", "Main:animate"));
    EXPECT_THAT(play.Lines({"PlaySound \"ReelStop2\""}), ElementsAre(HasSubstr("pan=-0.5")));
    const RowTables& rows = RowsOf(play.game());
    // The middle row, 0 3 2 0, wins nothing: its last zero faded in behind the values, its leading zero stays dimmed.
    EXPECT_FALSE(rows.VisibleDimMatrix[5][2]);
    EXPECT_TRUE(rows.VisibleDimMatrix[2][2]);
    EXPECT_THAT(play.Lines({"draw", "\"N0\""}), Not(IsEmpty()));
}

// Reel 1 sounds its lead symbols in the playing rows: the smallest dollar slide wins, a dollar row without any value gives
// "SFSmartSound2" only when no dollar row has one, and a progressive outranks both; with none of them the stop sound plays.
TEST(QIM208Spinner, ReelOneSoundsItsLeadSymbolsInThePlayingRows) {
    constexpr int SF = 10, JP = 11, BL = 12;
    struct Case {
        List<int> lead;
        Grid<int> values;  // reels 2 to 5, by row
        std::string_view sound;
    };
    const Grid<int> none{List<int>{0, 0, 0}, List<int>{0, 0, 0}, List<int>{0, 0, 0}, List<int>{0, 0, 0}};
    const Grid<int> fromReel3And4{List<int>{0, 0, 0}, List<int>{0, 0, 4}, List<int>{0, 2, 0}, List<int>{0, 0, 0}};
    for (const Case& each : {Case{{SF, BL, SF}, fromReel3And4, "SF1IntroReel2"}, Case{{SF, BL, BL}, none, "SFSmartSound2"},
                             Case{{SF, SF, BL}, fromReel3And4, "SF1IntroReel3"}, Case{{SF, JP, BL}, fromReel3And4, "JP1SmartIntro"},
                             Case{{BL, BL, BL}, fromReel3And4, "ReelStop1"}}) {
        Play play(PackConfig(std::string(Config)));
        Frames(play, 5);
        play.Round("no-win");
        Game& game = play.game();
        Grid<int> picture{each.lead};
        for (const List<int>& reel : each.values) picture.push_back(reel);
        game.AnticipationHandler->ReelPicture = picture;
        game.SpinnerState[1]->OnReelLand();
        const std::vector<std::string> sounds = play.Lines({"PlaySound"});
        ASSERT_FALSE(sounds.empty());
        EXPECT_THAT(sounds.back(), HasSubstr(Cat("PlaySound \"", each.sound, "\""))) << each.sound;
    }
}

// The anticipation's ramp is not held at the anticipation speed: it rises on past it until the slowing begins. A slam
// leaves the controller running, so that it goes on setting reel 1's speed over the slam speed, and the reel still lands;
// a target speed of 0, a slowing shorter than a frame or a ramp that falls still lets reel 1 land.
TEST(QIM208Spinner, TheSpeedControllerRisesPastItsSpeedOutlastsASlamAndNeverStopsTheReel) {
    {
        Play play(PackConfig(std::string(Config), "[layout.SPINNER.ANTICIPATION.SYMBOL]\nSLOW_DURATION = \"0.05\"\n"));
        Frames(play, 5);
        ASSERT_TRUE(UntilAnticipated(play, "dollar-row"));
        Frames(play, 8);
        Game& game = play.game();
        ASSERT_FALSE(RowsOf(game).speedControllers.empty());
        EXPECT_GT(game.SpinnerState[1]->speed, game.AnticipationHandler->speed);
        // A slowing as short as this ends a frame past its duration: the reel stays at the target speed, where the
        // slowing's own slope would have taken it to nothing, and it lands.
        EXPECT_TRUE(play.Until("Main:animate", 600));
        EXPECT_DOUBLE_EQ(game.SpinnerState[1]->speed, game.LYT.Number("SPINNER.ANTICIPATION.SYMBOL.TARGET_SPEED"));
    }
    {
        Play play(PackConfig(std::string(Config)));
        Frames(play, 5);
        ASSERT_TRUE(UntilAnticipated(play, "dollar-row"));
        Frames(play, 3);
        Game& game = play.game();
        game.StandardSpinner->Slam();
        Frames(play, 2);
        ASSERT_EQ(game.SpinnerState[1]->state, "Advance");
        EXPECT_THAT(RowsOf(game).speedControllers, Not(IsEmpty()));
        EXPECT_NE(game.SpinnerState[1]->speed, game.LYT.Number("SPINNER.SPEED"));
        EXPECT_THAT(play.Lines({"StopSound \"Anticipation1\""}), Not(IsEmpty()));
        EXPECT_TRUE(play.Until("Main:animate", 600));
        EXPECT_THAT(RowsOf(game).speedControllers, IsEmpty());
    }
    {
        Play play(PackConfig(std::string(Config), "[layout.SPINNER.ANTICIPATION.SYMBOL]\nTARGET_SPEED = \"0\"\n"));
        Frames(play, 5);
        EXPECT_TRUE(play.Enter("dollar-row", "Main:animate"));
        EXPECT_GT(play.game().SpinnerState[1]->speed, 0);
    }
    {
        // An anticipation speed below the normal one: the ramp falls to it and stays there, where going on past it would
        // take the reel through 0 before the slowing point, and it would never land.
        Play play(PackConfig(std::string(Config),
                             "[layout.SPINNER.ANTICIPATION.SYMBOL]\nSPEED = \"0.5\"\n[layout.SOUND]\nANTICIPATION_LENGTH = \"3\"\n"));
        Frames(play, 5);
        ASSERT_TRUE(UntilAnticipated(play, "dollar-row"));
        Game& game = play.game();
        double slowest = game.SpinnerState[1]->speed;
        for (int frame = 0; frame < 600 && play.session.StateName() == "Main:spin"; ++frame) {
            play.session.Step();
            slowest = std::min(slowest, game.SpinnerState[1]->speed);
        }
        EXPECT_NE(play.session.StateName(), "Main:spin");
        EXPECT_DOUBLE_EQ(slowest, 0.5);
    }
}

// A controller whose reel 1 is already at rest ends, so that it drives the reel in no later spin.
TEST(QIM208Spinner, AControllerForAReelAtRestEnds) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    ASSERT_TRUE(UntilAnticipated(play, "dollar-row"));
    play.game().SpinnerState[1]->state = "Done";
    Frames(play, 1);
    EXPECT_THAT(RowsOf(play.game()).speedControllers, IsEmpty());
}

// A zero whose fade began 0.15 s ago shows its dimmed sprite under a half-faded plain one; past 0.3 s the fade ends, and
// the cell shows its plain sprite alone.
TEST(QIM208Drawing, AZeroFadesInOverItsDimmedSpriteAndThenShowsPlain) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    Game& game = play.game();
    RowTables& rows = RowsOf(game);
    auto& draws = play.session.host.recorder.draws;
    auto drawZero = [&] {
        draws.clear();
        game.Reel->DrawSymbol(0, 3, 2, 0, 0, 0);
    };
    rows.VisibleDimMatrix[3][2] = true;
    rows.fadeMatrix[3][2] = game.Now() - 0.15;
    drawZero();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].name, "N0Dim");
    EXPECT_EQ(draws[1].name, "N0");
    ASSERT_TRUE(draws[1].color);
    EXPECT_NEAR(draws[1].color->alpha, 0.5, 0.01);
    EXPECT_TRUE(rows.VisibleDimMatrix[3][2]);

    rows.fadeMatrix[3][2] = game.Now() - 0.31;
    drawZero();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_DOUBLE_EQ(draws[1].color->alpha, 1);
    EXPECT_FALSE(rows.VisibleDimMatrix[3][2]);
    EXPECT_EQ(rows.fadeMatrix[3][2], 0);
    drawZero();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].name, "N0");
}

// A value symbol that the layout's sprite properties place, with no offset of its own in the settings, is oversized art:
// waiting just below the window, the part of it that reaches into the window shows, where plain art shows nothing.
TEST(QIM208Drawing, AValueSymbolPlacedByTheLayoutReachesIntoTheWindowFromBelow) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    Game& game = play.game();
    const double H = ActiveSettings(game).symbolHeight;
    auto& draws = play.session.host.recorder.draws;
    const auto waitingBelow = [&] {
        draws.clear();
        game.Reel->DrawSymbol(5, 3, Rows, 0, 0, 1);
        EXPECT_EQ(draws.size(), 1u);
        return draws.empty() ? std::optional<host::Rect>() : draws[0].source;
    };
    EXPECT_EQ(waitingBelow(), host::Rect{});
    game.LYT.Set("SPRITE_PROPERTIES.N5.All.yOffset", -H / 2);
    const std::optional<host::Rect> reaching = waitingBelow();
    ASSERT_TRUE(reaching);
    EXPECT_DOUBLE_EQ(reaching->bottom, H);
    EXPECT_DOUBLE_EQ(draws[0].place.y, ActiveSettings(game).Cell(3, Rows).y + H - H / 2);
}

// Spinning or landed, a reel draws one waiting symbol either side of its window: the landed one in its place, the spinning
// one moved with its cells by the reel's offset.
TEST(QIM208Drawing, AReelDrawsOneWaitingSymbolEitherSideSpinningAndLanded) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    Game& game = play.game();
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    for (int frame = 0; frame < 2000 && (game.SpinnerState.empty() || game.SpinnerState[5]->state != "Done"); ++frame) play.session.Step();
    ASSERT_EQ(game.SpinnerState[5]->state, "Done");
    ASSERT_EQ(game.SpinnerState[3]->state, "Advance");
    const Settings& settings = ActiveSettings(game);
    VisibleSymbolGrid& symbols = game.Utility().VisibleSymbols;
    auto& draws = play.session.host.recorder.draws;
    const auto drawReel = [&](int reel) {
        draws.clear();
        game.Reel->Draw(*game.SpinnerState[reel], symbols[reel], symbols.Above[reel], symbols.Below[reel]);
        std::vector<double> drawn;
        for (const auto& draw : draws) drawn.push_back(draw.place.y);
        return drawn;
    };
    const double H = settings.symbolHeight;
    const double top = settings.Cell(5, 1).y;
    EXPECT_THAT(drawReel(5), ElementsAre(top - H, top, top + H, top + 2 * H, top + 3 * H));
    const double offset = game.Reel->CalculateOffset(*game.SpinnerState[3]);
    ASSERT_GT(offset, 0);
    const std::vector<double> spinning = drawReel(3);
    ASSERT_EQ(spinning.size(), 5u);
    EXPECT_DOUBLE_EQ(spinning[2], settings.Cell(3, 2).y + offset);
}

// The progressive's art fills the rows either side of it. Spinning, reel 1 cuts it at the window by its own height; waiting
// just outside the window of a landed reel 1 it gives way to a blank, so the landed reel shows no part of it in the window's
// edge row; and a blank waits beside a progressive landed in an edge row.
TEST(QIM208Drawing, TheProgressiveShowsOnlyInsideTheWindowAndWaitsNotOutsideALandedFirstReel) {
    for (const std::string_view gaffe : {"progressive-below", "progressive-above", "progressive-bottom"}) {
        Play play(PackConfig(std::string(Config)));
        Frames(play, 5);
        Game& game = play.game();
        const RowTables& rows = RowsOf(game);
        const Settings& settings = ActiveSettings(game);
        const double top = settings.Cell(1, 1).y, bottom = settings.Cell(1, Rows).y + settings.symbolHeight;
        auto& draws = play.session.host.recorder.draws;
        play.Start(gaffe);
        ASSERT_TRUE(play.Until("Main:spin")) << gaffe;
        int cut = 0;
        bool drawnLanded = false;
        for (int frame = 0; frame < 2000 && play.session.StateName() == "Main:spin"; ++frame) {
            draws.clear();
            play.session.Step();
            int progressives = 0;
            for (const auto& draw : draws) {
                if (draw.name.find("JP1") == std::string::npos) continue;
                ++progressives;
                const double height = (draw.source ? draw.source->bottom - draw.source->top : draw.height) * draw.place.scaleY;
                cut += height < settings.symbolHeight * 2;
                EXPECT_GE(draw.place.y, top - 0.5) << gaffe;
                EXPECT_LE(draw.place.y + height, bottom + 0.5) << gaffe;
            }
            const std::string& state = game.SpinnerState[1]->state;
            if (state != "BounceDown" && state != "BounceUp" && state != "Done") continue;
            drawnLanded = true;
            const VisibleSymbolGrid& symbols = game.Utility().VisibleSymbols;
            EXPECT_EQ(symbols.Above[1].back(), rows.blankSymbol) << gaffe;
            EXPECT_EQ(symbols.Below[1].front(), rows.blankSymbol) << gaffe;
            EXPECT_EQ(progressives, gaffe == "progressive-bottom" ? 1 : 0) << gaffe;
        }
        EXPECT_TRUE(drawnLanded) << gaffe;
        EXPECT_GT(cut, 0) << gaffe;
    }
}

}  // namespace
}  // namespace rw::test
