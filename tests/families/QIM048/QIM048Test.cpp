/*
 * Boots the QIM001 layer with QIM048 on top and checks a choice screen widened to five areas,
 * along with its settings, win sounds and tournament behaviour. A run starts the intro, steps
 * frames until PickLoop is current, then presses the mouse inside an area, which sends that choice
 * to the host. Clearing the wait flag lets the next frames move on to the reveal. The clock moves
 * only by the 0.1 that Frame adds, so tests count frames rather than wait for a time.
 */
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM001/QIM001.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Five areas in a row, each 100 wide from x = 100 on.
struct QIM048 : LayerGame {
    // The reference is bound when BootWith returns, so BootWith must work through testHost and its
    // own local, not through game.
    explicit QIM048(bool phoneTournament = false) : game(BootWith(phoneTournament)) {}

    Game& BootWith(bool phoneTournament) {
        // Choice n spans 100n to 100n + 90 across and 100 to 300 down, which leaves gaps of 10
        // between areas. The fifth is 500 to 590, so a press at 550, 200 falls inside it.
        for (int choice = 1; choice <= 5; ++choice) {
            const std::string tag = Cat("PICK_CHOICE_", choice);
            testHost.SetScene({{tag + "/LEFT", std::to_string(100 * choice)},
                               {tag + "/RIGHT", std::to_string(100 * choice + 90)},
                               {tag + "/TOP", "100"},
                               {tag + "/BOTTOM", "300"},
                               {tag + "/ALPHA", "0.5"}});
        }
        testHost.SetScene(
            {{"TRANSITION_INTRO/X", "10"}, {"TRANSITION_INTRO/Y", "-20"}, {"GAME_BEZEL/WIDTH", "1440"}, {"GAME_BEZEL/HEIGHT", "900"}});
        testHost.slot.movies = {"PickOutro5", "B1"};
        testHost.slot.sounds = {"PickOutro"};
        // Phone and tournament are switched on together, and before Boot, so that the layers load
        // with them in effect.
        if (phoneTournament) {
            testHost.platform = "SMARTPHONE";
            testHost.subDirectory = "Mobile";
            testHost.tournament = true;
        }
        Game& booted = Boot({{"families/QIM001"}, {"families/QIM048"}}, "34443_SETTINGS");
        // What the touch platforms' meter panel draws on.
        for (const std::string_view layer : {"TransitionFromBonus", "XPMeter"}) booted.LYT.Set(Cat("LAYERS.", layer), 100);
        return booted;
    }
    Game& game;

    void InChoiceLoop() {
        StartIntro(10);
        game.MainUtility->CurrentAct = 1;
        // Stops as soon as the choice loop is current, so callers begin on its first frames. The
        // limit of three keeps a broken transition from looping for ever.
        for (int frame = 0; frame < 3 && game.CurrentMainState->Name != "PickLoop"; ++frame) Frame();
        // A failed ASSERT leaves this helper alone, not the calling test, which would go on with
        // the wrong state.
        ASSERT_EQ(game.CurrentMainState->Name, "PickLoop");
    }
    void Frame(std::optional<Point> press = std::nullopt) {
        // The press is set before the frame runs so that this very frame can act on it.
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.now += 0.1;
        host::Frame(game);
    }
};

struct QIM048Test : testing::Test, QIM048 {};

// The reveal shows the fifth option with the one sound; the act number is left as the answer found it.
TEST_F(QIM048Test, TheFifthAreaSendsFiveAndTheRevealShowsIt) {
    InChoiceLoop();
    Frame(Point{550, 200});
    EXPECT_THAT(testHost.log.Starting("DoPickProcess"), testing::ElementsAre("DoPickProcess 5"));
    game.MainUtility->CurrentAct = 3;
    // Spoils the live result with 99 after the choice was sent. Finding 10 again at the reveal
    // proves that the copy held from before was put back.
    game.GameResults["Main"].acts[1].nextStageSpins = 99;
    game.WAIT_FOR_SERVER_RESPONSE = false;
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(game.CurrentMainState->Name, "PickReveal");
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 10) << "the results are the held copy";
    EXPECT_EQ(game.MainUtility->CurrentAct, 3);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie PickOutro5"));
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.PlaySound PickOutro"));
    EXPECT_TRUE(game.MainUtility->bonusSelect);
}

TEST_F(QIM048Test, SymbolsFromTwelveOnSoundAsSymbolZero) {
    game.GameResults["Main"].acts.push_back({});
    // 11 is the last symbol to keep its own sound number; 12 and 13 both map to 0.
    for (const auto& [symbol, sounded] : {std::pair{11, 11}, {12, 0}, {13, 0}}) {
        ParseAwards::Awards awards{{.win = 100, .type = symbol}};
        EXPECT_EQ(game.MainUtility->parseAwards->GetWinningSymbolSoundType(awards), sounded) << symbol;
    }
}

TEST_F(QIM048Test, TheSettingsCarryFiveAreasAndAScaleForEachStage) {
    Settings& settings = *game.Settings2;
    const List<ChoiceArea>& areas = settings.Ext<ChoiceSettings>().PickActivator;
    ASSERT_EQ(areas.size(), 5);
    // The list counts from 1, so index 5 is the fifth area and its left edge is 5 * 100.
    EXPECT_EQ(areas[5].left, 500);
    EXPECT_EQ(areas[5].alpha, 0.5);
    EXPECT_EQ(settings.transitionOffset.x, 10);
    EXPECT_EQ(settings.symbolImageWidth, 164);
    EXPECT_EQ(settings.messageArea->center.y, 785);
    EXPECT_TRUE(settings.scale && !settings.scale->pair && settings.scale->stages.contains("Main"));
    EXPECT_EQ(settings.reel[1][1].y - settings.reel[2][1].y, settings.symbolHeight / 2) << "the template's lowered first reel";
}

TEST(QIM048Phone, TheWinCycleCelebratesWithFireworks) {
    QIM048 phone(true);
    EXPECT_EQ(phone.game.MainStates.winCycle->CelebrationMovie, "MobileCelebration_Fireworks");
}

// In a tournament the choice screen sends the end-of-act message the spin still owes, once, and asks to leave on every
// frame while time is out, as long as the host has not left; outside tournaments it adds nothing.
TEST(QIM048Tournament, TheChoiceLoopSendsTheEndOfActOnceAndAsksToLeaveEveryFrame) {
    // The run without a tournament is the control: with the same time out and the same flag set,
    // nothing is sent and the flag stays true.
    for (const bool tournament : {true, false}) {
        QIM048 fresh(tournament);
        Game& game = fresh.game;
        fresh.testHost.timeLeft = false;
        fresh.InChoiceLoop();
        // Cleared once the loop is reached, because the frames on the way there may already have
        // logged an exit. The five frames below then account for exactly five requests.
        fresh.testHost.log.clear();
        game.sendEndOfActMsg = true;
        for (int frame = 0; frame < 5; ++frame) fresh.Frame();
        const std::vector<std::string> endOfAct = fresh.testHost.log.Starting("SendEndOfActPresentation");
        const std::vector<std::string> exits = fresh.testHost.log.Starting("ExitTournament");
        EXPECT_EQ(endOfAct.size(), tournament ? 1u : 0u) << tournament;
        EXPECT_EQ(exits.size(), tournament ? 5u : 0u) << tournament;
        // Sending the message clears the flag, which is what keeps the later frames from sending
        // it again.
        EXPECT_EQ(game.sendEndOfActMsg, !tournament);
        // The five-way hit test still decides.
        fresh.Frame(Point{250, 200});
        EXPECT_THAT(fresh.testHost.log.Starting("DoPickProcess"), testing::ElementsAre("DoPickProcess 2")) << tournament;
    }
}

}  // namespace
}  // namespace rw::test
