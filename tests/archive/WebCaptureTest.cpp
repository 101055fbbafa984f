// The older generation's web capture: a test layer loads it from its bonus module, as a game does, and enters "webCapture"
// itself.
#include <gmock/gmock.h>

#include "archive/BonusStates/WebCapture/WebCapture.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/archive/Flow.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void LoadCapture(Game& game) {
    game.Load("BonusStates/WebCapture/BonusWebCapture");
}

const Module capture{"tests/archive-capture", "Bonus", LoadCapture};

// How often the act's finish was asked.
struct Finishes {
    int calls = 0;
};

// The first call slams the act's roll-up and answers "invalid"; by the next the roll-up is over.
std::string FinishAfterSlam(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    game.Print("finish {}", userInitiated);
    return game.Ext<Finishes>().calls++ == 0 ? "invalid" : "idle";
}

struct ArchivedWebCapture : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot({{"tests/archive-capture"}});
    TestHost& testHost = archive.testHost;
    StageUtility& bonus = *game.BonusUtility;
    CaptureMeters& meters = CaptureMetersOf(game);

    ArchivedWebCapture() {
        game.Stage = game.BonusStage;
        // The state shows every resting symbol of the bonus reels.
        static_cast<Grid<int>&>(bonus.VisibleSymbols) = Grid<int>::Filled(testHost.reels, List<int>::Filled(testHost.rows, 2));
        game.GameResults["Bonus"].acts = {
            {.captureType = 2, .nextCaptureValue = std::map<int, Money>{{1, 500}, {2, 1000}, {3, 300}, {4, 2000}}}};
        meters.Old(1) = meters.Shown(1) = 50;
        meters.Old(3) = meters.Shown(3) = 600;
        meters.Old(4) = meters.Shown(4) = 1000;
        ActiveSettings(game).Keys.Set("captureMovieScale", 0.5);
        game.LYT.Set("LAYERS.WinBox", 40);
        for (const char* asset : {"CaptureM2Intro", "CaptureM2Loop"}) {
            testHost.bonus.movies.insert(asset);
            testHost.bonus.sounds.insert(asset);
        }
        bonus.finishAct->exec = FinishAfterSlam;
        testHost.printed.clear();
    }
    // A frame a tenth of a second; the name of the state current after it.
    std::string Frame() {
        testHost.now += 0.1;
        host::Frame(game);
        return game.CurrentBonusState->Name;
    }
    std::string Enter() {
        game.CurrentBonusState = game.BonusStates.Find("webCapture");
        return Frame();
    }
    // The frames until the state is that one, at most so many; the count.
    int Until(std::string_view state, int most = 100) {
        for (int frames = 1; frames <= most; ++frames)
            if (Frame() == state) return frames;
        return -1;
    }
    bool Drawn(std::string_view movie) { return !testHost.log.Starting(Cat("Bonus.DrawMovie ", movie)).empty(); }
};

TEST_F(ArchivedWebCapture, ALongIntroPlaysOnIntoTheRollUpAndTheLoopStartsInTheFrameItEnds) {
    testHost.bonus.movieFrames = 24;
    Enter();
    EXPECT_THAT(testHost.log.Starting("Bonus.PlaySound"), ElementsAre("Bonus.PlaySound CaptureM2Intro"));
    const host::MovieDraw& intro = testHost.bonus.movieDrawn["CaptureM2Intro"];
    EXPECT_EQ(std::tuple(intro.x, intro.y, intro.layer, intro.scaleX), std::tuple(0.0, 0.0, 40, 0.5));
    EXPECT_EQ(Until("webCaptureRollUp"), 20) << "two seconds";
    EXPECT_TRUE(WebCaptureRollUpOf(game).ContinueIntroAnimation);

    testHost.log.clear();
    while (!Drawn("CaptureM2Loop")) Frame();
    EXPECT_FALSE(testHost.log.Starting("Bonus.RewindMovie CaptureM2Intro").empty()) << "the loop starts as the intro ends";
    EXPECT_THAT(testHost.log.Starting("Bonus.StopSound"), ElementsAre("Bonus.StopSound CaptureM2Intro"));
    const host::MovieDraw& loop = testHost.bonus.movieDrawn["CaptureM2Loop"];
    EXPECT_EQ(std::tuple(loop.x, loop.y, loop.layer, loop.scaleX), std::tuple(56.0, -64.0, 3, 0.5));

    // The meters rise from the roll-up's start; one whose value is lower waits, and meter 1 is never rolled up.
    testHost.now = bonus.timer + 1.5;
    host::Frame(game);
    EXPECT_EQ(meters.Shown(2), 500);
    EXPECT_EQ(meters.Shown(3), 600);
    EXPECT_EQ(meters.Shown(4), 1500);
    EXPECT_EQ(meters.Shown(1), 50);
}

// The intro shows every symbol; the roll-up forgets a slam left from an earlier capture, and rolls up for its whole time.
TEST_F(ArchivedWebCapture, TheIntroShowsEverySymbolAndTheRollUpStartsUnslammed) {
    if (!bonus.symbolAttr) bonus.BuildSymbolAttr();
    bonus.SymbolAttr()[2][2].show = false;
    WebCaptureRollUpOf(game).RollupSlammed = true;
    testHost.bonus.movieFrames = 5;
    Enter();
    EXPECT_TRUE(bonus.SymbolAttr()[2][2].show);
    Until("webCaptureRollUp");
    Frame();
    EXPECT_FALSE(WebCaptureRollUpOf(game).RollupSlammed);
    Frame();
    EXPECT_GT(meters.Shown(4), Money(1000));
    EXPECT_LT(meters.Shown(4), Money(2000)) << "a tenth of a second into three";
}

// Only a game that has the capture loads its states: the bonus root does not.
TEST(ArchivedWebCaptureStates, TheBonusRootLoadsNone) {
    ArchiveGame archive;
    Game& game = archive.Boot();
    EXPECT_FALSE(game.BonusStates.Find("webCapture"));
    EXPECT_FALSE(game.BonusStates.Find("webCaptureRollUp"));
}

// The text clears the act's values before it asks the finish, which answers "invalid" as it slams the act's roll-up: the
// state would never ask again. It asks on every frame until it has an answer, and applies the capture once.
TEST_F(ArchivedWebCapture, ASlamSetsTheMetersAtOnceAndTheStateAsksTheFinishUntilItNamesTheNextState) {
    testHost.bonus.movieFrames = 5;
    Enter();
    Until("webCaptureRollUp");
    EXPECT_FALSE(WebCaptureRollUpOf(game).ContinueIntroAnimation) << "an intro shorter than two seconds is over";
    testHost.log.clear();
    Frame();
    EXPECT_THAT(testHost.log.Starting("Bonus.StopSound"), ElementsAre("Bonus.StopSound CaptureM2Intro"));
    EXPECT_FALSE(testHost.log.Starting("Bonus.PlaySound CaptureM2Loop").empty());

    WebCaptureRollUpOf(game).RollupSlammed = true;
    testHost.printed.clear();
    EXPECT_EQ(Frame(), "webCaptureRollUp");
    EXPECT_EQ(std::tuple(meters.Shown(1), meters.Shown(2), meters.Shown(3), meters.Shown(4)),
              std::tuple(Money(50), Money(1000), Money(300), Money(2000)));
    EXPECT_EQ(meters.Old(3), 300);
    EXPECT_FALSE(game.CurrentAct().nextCaptureValue);
    testHost.log.clear();
    EXPECT_EQ(Frame(), "idle");
    EXPECT_THAT(testHost.printed, testing::IsSupersetOf({"finish true", "finish true"}));
    EXPECT_EQ(std::ranges::count(testHost.printed, "finish true"), 2);
    EXPECT_THAT(testHost.log.Starting("Bonus.DrawMovie"), IsEmpty()) << "nothing of the capture after it is applied";
}

// The text ends the roll-up only for an act that still has its values: one without would stay in the state for good.
TEST_F(ArchivedWebCapture, AnActWithoutValuesEndsAfterTheRollUpsTimeAndTheScaleIsTheSettingsToGive) {
    game.CurrentAct().nextCaptureValue.reset();
    testHost.bonus.movieFrames = 5;
    Enter();
    EXPECT_GT(Until("idle"), 30);
    EXPECT_EQ(meters.Shown(2), 0);

    ActiveSettings(game).Keys = Tree::Table("Settings");
    EXPECT_THAT([&] { Enter(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("captureMovieScale")));
}

}  // namespace
}  // namespace rw::test
