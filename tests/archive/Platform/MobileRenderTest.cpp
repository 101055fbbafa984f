// The older phone's and tablet's drawing: the platform's own spin button and experience bars, its background tag, the panel
// and its overlays, the message lines with the free-spins indicator, and the developer display of names and stops.
#include <gmock/gmock.h>

#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/Platform/StopOverlay.h"
#include "tests/archive/Platform/ArchivedMobile.h"
#include "tests/archive/Platform/MobileRoot.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct MobileRenderTest : testing::Test, ArchivedMobile {
    explicit MobileRenderTest(std::string_view platform = "SMARTPHONE", bool tournament = false) : ArchivedMobile(platform, tournament) {
        MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
        settings.spinButton = {100, 100, 50, 50};
        settings.autoplayToggle = {300, 100, 50, 50};
        settings.gameXPMeter = {.x = 500, .y = 800, .width = 200, .height = 20, .imagewidth = 100};
        settings.playerXPMeter = {.x = 100, .y = 800, .width = 300, .height = 20, .imagewidth = 100};
        settings.xpSparkle = {.x = -5, .y = -2, .sx = 1, .sy = 1};
    }
    // The draws of the spin button's art in this frame.
    std::vector<std::string> ButtonArt() {
        mobile.DrawSpinButton();
        std::vector<std::string> art;
        for (const std::string& line : testHost.log.lines)
            if (line.starts_with("Slot.Draw") && (line.find("Spin") != line.npos || line.find("Autoplay") != line.npos))
                art.push_back(line);
        testHost.log.clear();
        return art;
    }
};

// The button animates the first act of a spin, and every spin of reels that do not tumble: only a tumble's later acts keep
// it still.
TEST_F(MobileRenderTest, TheSpinButtonAnimatesEverySpinButATumblesLaterActs) {
    testHost.slot.movies.insert("common_SpinAnimation");
    struct Case {
        bool tumbling;
        int act;
        bool animates;
    } cases[] = {{false, 1, true}, {false, 2, true}, {true, 1, true}, {true, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tumbling << c.act);
        main.tumbling = c.tumbling;
        main.CurrentAct = c.act;
        game.Event->Trigger("SpinStateStarted");
        EXPECT_EQ(ButtonArt(),
                  std::vector<std::string>{c.animates ? "Slot.DrawMovie common_SpinAnimation" : "Slot.DrawSprite common_Spin 100 100 61"});
        game.Event->Trigger("SpinStateEnded");
        EXPECT_THAT(ButtonArt(), ElementsAre("Slot.DrawSprite common_Spin 100 100 61")) << "the spin's end stops it";
    }
}

// The spin's end rewinds the animation of the look in view only: the other look's movie is left where it stopped.
TEST_F(MobileRenderTest, TheSpinsEndRewindsTheAnimationOfTheLookInViewOnly) {
    struct Case {
        bool armed;
        int spinsRemaining;
        std::string rewound;
    } cases[] = {{false, 0, "Slot.RewindMovie common_SpinAnimation"},
                 {false, 4, "Slot.RewindMovie common_AutoplayAnimation"},
                 {true, 0, "Slot.RewindMovie common_AutoplayAnimation"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewound);
        game.Platform->UI->Ext<PublisherUI>().Autoplay = c.armed;
        game.Autoplay->SpinsRemaining = c.spinsRemaining;
        game.Event->Trigger("SpinStateStarted");
        testHost.log.clear();
        game.Event->Trigger("SpinStateEnded");
        std::vector<std::string> rewinds;
        for (const std::string& line : testHost.log.lines)
            if (line.find("RewindMovie") != line.npos) rewinds.push_back(line);
        EXPECT_THAT(rewinds, ElementsAre(c.rewound));
        EXPECT_FALSE(game.Platform->UI->Ext<SpinAnimation>().showSpinAnimation);
    }
}

// While autoplay runs the button is drawn at the toggle's place, pressed by a hold on the spin button's own rectangle, and a
// hold starts no autoplay timing; without autoplay a hold draws the pressed art, cuts the animation and starts the timing.
TEST_F(MobileRenderTest, AHoldIsTestedOnTheSpinButtonWhereverTheButtonIsDrawn) {
    testHost.slot.movies.insert("common_SpinAnimation");
    game.Event->Trigger("SpinStateStarted");
    testHost.mouse = {125, 125};
    testHost.buttonsHeld = {MOUSE_LEFT};
    testHost.now = 5;
    EXPECT_THAT(ButtonArt(), ElementsAre("Slot.DrawSprite common_SpinDown 100 100 61"));
    EXPECT_EQ(game.Autoplay->TimeOfButtonPress, 5);
    game.Autoplay->TimeOfButtonPress = -1;
    game.Autoplay->SpinsRemaining = 10;
    EXPECT_THAT(ButtonArt(),
                ElementsAre("Slot.DrawSprite common_AutoplayOffDown 300 100 61", "Slot.DrawSprite common_SpinArrow 300 100 61"));
    EXPECT_EQ(game.Autoplay->TimeOfButtonPress, -1);
    testHost.buttonsHeld.clear();
    ui.BetWidgetUp = true;
    EXPECT_THAT(ButtonArt(), ElementsAre("Slot.DrawSprite common_AutoplayOff 300 100 212", "Slot.DrawSprite common_SpinArrow 300 100 61"));
}

// The bars fill their rectangles, the levels show their numbers (each set just before its label), the sparkle stays for a
// second after the slam, no bar glows, and only the tablet draws the bars' backings.
TEST_F(MobileRenderTest, TheExperienceBarsShowTheirFillLevelsAndSparkle) {
    meta.Metagame.Game.XPLambda = 1;
    meta.Metagame.Player.XPLambda = 0.5;
    meta.Metagame.Game.Level = 1234;
    meta.Metagame.Player.Level = 7;
    meta.Metagame.Game.AdvancedDuringThisAct = true;
    testHost.slot.movies = {"common_XPSparkle", "common_GameXPGlow", "common_PlayerXPGlow"};
    game.RollupPlayer->slamTime = 10;
    testHost.now = 10.5;
    mobile.DrawMetagame();
    EXPECT_THAT(Drawn("Slot."),
                ElementsAre("Slot.DrawSprite common_GameMeterBar 500 800 201", "Slot.DrawSprite common_PlayerMeterBar 100 800 201",
                            "Slot.DrawMovie common_XPSparkle", "Slot.DrawMovie common_XPSparkle", "Slot.SetVarValue PLAYER_LEVEL 1,234",
                            "Slot.DrawString common_GameLevel \"1,234\" 906 864", "Slot.DrawString common_GameLevelLabel \"\" 0 0",
                            "Slot.SetVarValue PLAYER_LEVEL 7", "Slot.DrawString common_PlayerLevel \"7\" 406 864",
                            "Slot.DrawString common_PlayerLevelLabel \"\" 0 0"));
    EXPECT_EQ(testHost.slot.spriteDrawn["common_GameMeterBar"].scaleX, 2) << "full: the whole 200 over an image of 100";
    EXPECT_EQ(testHost.slot.spriteDrawn["common_PlayerMeterBar"].scaleX, 1.5);
    EXPECT_EQ(testHost.slot.movieDrawn["common_XPSparkle"].x, 100 - 5 + 150) << "the player's sparkle at the end of its bar";
    for (const auto& [now, locked] : {std::pair{10.5, true}, {11.5, false}}) {
        testHost.log.clear();
        testHost.now = now;
        meta.Lock(locked);
        mobile.DrawMetagame();
        EXPECT_THAT(Drawn("Slot.DrawMovie"), IsEmpty()) << "locked, or a second after the slam";
    }
}

struct TabletRenderTest : MobileRenderTest {
    TabletRenderTest() : MobileRenderTest("TABLET") {}
};

TEST_F(TabletRenderTest, TheTabletDrawsTheBarsBackings) {
    mobile.DrawMetagame();
    EXPECT_THAT(Drawn("Slot.DrawSprite"), Contains("Slot.DrawSprite common_PlayerMeterBG 0 0 200"));
    EXPECT_THAT(Drawn("Slot.DrawSprite"), Contains("Slot.DrawSprite common_GameMeterBG 0 0 200"));
}

// On the phone a stage's tag in capitals wins where it is in use; a tag in use tints the stage's own background, else the
// shared one is drawn. No production overlay is drawn over it.
TEST_F(MobileRenderTest, ThePhonesBackgroundTakesTheStagesTagInCapitalsFirst) {
    testHost.slot.sprites.insert("VRC_UI_OVERLAY");
    ui.DrawAppBackground();
    EXPECT_THAT(Drawn("Slot."), ElementsAre("Slot.DrawSprite common_GameBG 0 0 10"));
    testHost.log.clear();
    testHost.scene["GAME_BG.MAIN/USETHIS"] = "TRUE";
    Tree color = Tree::Table();
    for (const double part : {255.0, 0.0, 0.0, 51.0}) color.Append(part);
    Tree tag = Tree::Table("GAME_BG.MAIN");
    tag.Set("COLOR", color);
    testHost.tags["GAME_BG.MAIN"] = tag;
    ui.DrawAppBackground();
    EXPECT_THAT(testHost.log.lines, ElementsAre("Main.DrawSprite Background 0 0 10"));
    EXPECT_EQ(testHost.main.spriteDrawn["Background"].color, Surface::GenerateColor(0.2, 1, 0, 0));
}

// A feature overlay stays on the interface's base layer under an open bet widget, and the phone then draws no meter art.
TEST_F(MobileRenderTest, AFeatureOverlayStaysOnTheInterfacesBase) {
    mobile.DrawFeatureMeters = mobile.DrawSingleFeatureOverlay.Get();
    ui.BetWidgetUp = true;
    mobile.DrawUserInterface("PHONE");
    EXPECT_THAT(Drawn("Slot.DrawSprite"), Contains("Slot.DrawSprite common_FeatureOverlay 0 0 60"));
    EXPECT_THAT(Drawn("Slot.DrawSprite"), Not(Contains(testing::StartsWith("Slot.DrawSprite common_Meters"))));
}

// A frame of the whole render: no dim over a phone game that dims itself, no production overlay, no bottom envelope, no
// progressive meters; the envelopes of a transition beside the movie; no logo widget.
TEST_F(MobileRenderTest, AFrameDrawsTheEnvelopesOfATransitionAndNothingOfTheCurrentPanelsExtras) {
    testHost.slot.sprites.insert("VRC_UI_OVERLAY");
    mobile.TransitionEnvelope = "TRUE";
    game.TransitionPlaying = true;
    ui.GameIsDimmed = true;
    ui.Render();
    EXPECT_THAT(Drawn("Slot.DrawSprite"), Not(Contains(testing::HasSubstr("common_Dim")))) << "the game draws its own dim";
    EXPECT_THAT(Drawn("Slot.DrawSprite common_"), Contains("Slot.DrawSprite common_leftMovieEnvelope 0 0 241"));
    EXPECT_THAT(Drawn("Slot.DrawSprite common_"), Contains("Slot.DrawSprite common_rightMovieEnvelope 0 0 241"));
    EXPECT_THAT(Drawn("Slot.DrawSprite"), Not(Contains(testing::HasSubstr("VRC_UI_OVERLAY"))));
    EXPECT_THAT(testHost.log.lines, Not(Contains(testing::StartsWith("ShowWidget Logo"))));
    EXPECT_THAT(testHost.log.lines, Contains("ShowWidget FreeSpinsIndicator 0"));
    std::vector<std::string> keys;
    for (const MobileInput::Shortcut& row : game.Platform->Input->Ext<MobileInput>().ShortcutList) keys.push_back(row.key);
    EXPECT_THAT(keys, ElementsAre("F1", "G", "0(zero)", "TAB", "F5", "F8", "F12")) << "the older menu has no jackpot row";
}

// In the bonus a transition draws the envelopes unless the free spin in view leads into the bonus again: a retrigger.
TEST_F(MobileRenderTest, ARetriggerInTheBonusDrawsNoEnvelopes) {
    mobile.TransitionEnvelope = "TRUE";
    game.TransitionPlaying = true;
    game.Stage = game.BonusStage;
    game.BonusUtility->CurrentAct = 1;
    for (const bool retrigger : {true, false}) {
        game.GameResults["Bonus"].acts = {};
        game.GameResults["Bonus"].acts.push_back({}).nextStageKey = retrigger ? std::optional<std::string>("Bonus") : std::nullopt;
        testHost.log.clear();
        ui.Render();
        EXPECT_EQ(Drawn("Slot.DrawSprite common_leftMovieEnvelope").size(), retrigger ? 0u : 1u) << retrigger;
    }
}

// In the bonus the indicator waits for the transition into it unless a free spin has been played, and shows only where the
// layout asks for it.
TEST_F(MobileRenderTest, TheFreeSpinsIndicatorWaitsForTheTransitionIntoTheBonus) {
    game.Stage = game.BonusStage;
    game.LYT.Set("PRESENTATION.SHOW_FREE_GAMES_WIDGET", true);
    game.TransitionPlaying = true;
    testHost.spinsPlayed = 0;
    mobile.DrawSystemMessages();
    game.TransitionPlaying = false;
    mobile.DrawSystemMessages();
    EXPECT_THAT(testHost.log.Starting("ShowWidget"), ElementsAre("ShowWidget FreeSpinsIndicator 0", "ShowWidget FreeSpinsIndicator 1"));
    EXPECT_THAT(Drawn("Slot.DrawString common_MsgArea"), testing::SizeIs(6));
}

// Before the first result the stops show zeros; then each cell's strip position, in "Message"; the stops shown are the
// display's own copy, so clearing them leaves the act's as the host gave them.
TEST_F(MobileRenderTest, TheStopDisplayShowsACopyOfTheActsStops) {
    testHost.stopCount = 4;
    mobile.InitStops = [](PlatformUI& self) {
        for (auto& [stage, stops] : self.Ext<MobileUI>().Stops) stops = List<int>{0, 0, 0, 0, 0};
    };
    mobile.DrawStopIndices();
    EXPECT_THAT(Drawn("Slot.DrawString Message \"0\" 200 100"), testing::SizeIs(1));
    EXPECT_THAT(Drawn("Slot.DrawString Message"), testing::SizeIs(15));
    testHost.log.clear();
    host::Act& act = Act();
    mobile.DrawStopIndices();
    EXPECT_THAT(Drawn("Slot.DrawString Message \"3\" 400 100"), testing::SizeIs(1));
    EXPECT_THAT(Drawn("Slot.DrawString Message \"0\" 300 300"), testing::SizeIs(1)) << "reel 2 from stop 2, two rows lower, of 4";
    mobile.InitStops();
    EXPECT_THAT(act.stops, ElementsAre(1, 2, 3, 4, 5));
}

// On five independent reels of three cells each cell shows its own stop and its number under it: the cell of reel 2,
// segment 3 is number 6 down the reels, and 12 across the rows once a later layer asks for row order.
TEST_F(MobileRenderTest, IndependentCellsAreNumberedDownTheReelsUnlessRowOrderIsAsked) {
    main.independent = true;
    List<int>& stops = mobile.Stops["Main"];
    stops.clear();
    for (int cell = 1; cell <= 15; ++cell) stops.push_back(100 + cell);
    mobile.DrawStopIndices();
    EXPECT_THAT(Drawn("Slot.DrawString Message \"106\" 300 300"), testing::SizeIs(1));
    EXPECT_THAT(Drawn("Slot.DrawString Message \"6\" 300 325"), testing::SizeIs(1));
    testHost.log.clear();
    ui.Ext<IndependentMobileUI>().independentRowMajor = "TRUE";
    mobile.DrawStopIndices();
    EXPECT_THAT(Drawn("Slot.DrawString Message \"112\" 300 300"), testing::SizeIs(1));
    EXPECT_THAT(Drawn("Slot.DrawString Message \"12\" 300 325"), testing::SizeIs(1));
}

struct MobileTournamentRenderTest : MobileRenderTest {
    MobileTournamentRenderTest() : MobileRenderTest("SMARTPHONE", true) {}
};

// The tournament panel hands the update's plain win to the host's money format, draws no bars and takes the tournament's art.
TEST_F(MobileTournamentRenderTest, TheTournamentPanelFormatsTheWinAndDrawsNoBars) {
    testHost.moneyPrefix = "$";
    mobile.Win = "250";
    mobile.DrawUserInterface("PHONE");

    EXPECT_THAT(Drawn("Slot.DrawString tournament_WinValue"), ElementsAre("Slot.DrawString tournament_WinValue \"$250\" 0 0"));
    EXPECT_THAT(Drawn("Slot.DrawSprite common_"), IsEmpty());
    testHost.log.clear();
    EXPECT_THAT(ButtonArt(), ElementsAre("Slot.DrawSprite tournament_Spin 100 100 61"));
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

struct OlderPhoneRenderTest : OlderPhone {
    // A frame's update and drawing, on the layers the drawing reads.
    void Frame(Game& game) {
        SetDrawingLayers(game);
        game.Platform->UI->Update();
        testHost.log.clear();
        game.Platform->UI->Render();
    }
};

// The older root loads the platform's own meta-game and drawing: the bars' levels with their numbers, on the host's
// experience; in a tournament the update's plain win reaches the panel as the host's money text.
TEST_F(OlderPhoneRenderTest, TheOlderRootDrawsThePlatformsOwnMetaGame) {
    Game& game = Boot();
    Frame(game);
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString common_GameLevel \"1\" 906 864"));
    EXPECT_THAT(testHost.printed, Contains("initialized XP data; game XP: 0, player XP: 0"));

    Game& tournament = Boot("VRX", true);
    testHost.moneyPrefix = "$";
    tournament.MainUtility->winMeter = 250;
    Frame(tournament);
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString tournament_WinValue \"$250\" 0 0"));
    EXPECT_THAT(testHost.log.lines, Not(Contains(testing::HasSubstr("common_GameLevel"))));
}

}  // namespace
}  // namespace rw::test
