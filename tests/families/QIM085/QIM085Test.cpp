#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Wait.h"
#include "common/StageUtility.h"
#include "devhost/Evaluate.h"
#include "families/QIM085/QIM085.h"
#include "host/Scenes.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

struct QIM085Play : testing::Test {
    Play play{PackConfig("family-QIM085")};
    Game& game = play.game();

    // Touches the choice button's centre.
    void Choose(int choice) {
        const ChoiceCircle& circle = ActiveSettings(game).Ext<CharmedSettings>().pickChoice[choice];
        play.Tap({circle.x, circle.y});
    }
    std::vector<std::string> Sent() { return play.Lines({"charmed choice"}); }
    bool Until(std::string_view state) { return play.Until(state, 30000); }
};

// The first start chooses the first symbol and tells the host; a touch on another button chooses it, in idle.
TEST_F(QIM085Play, TheFirstStartChoosesTheFirstSymbolAndAButtonChoosesAnother) {
    EXPECT_EQ(MainChoice(game), 1);
    ASSERT_FALSE(Sent().empty());
    EXPECT_THAT(Sent().back(), testing::HasSubstr("charmed choice 0"));
    const auto enabled = [this](std::string_view tag) {
        for (const Banner& banner : game.BannerManager->Current())
            if (banner.tag == tag) return banner.enabled;
        return false;
    };
    EXPECT_TRUE(enabled("HP1Pays"));
    Choose(3);
    EXPECT_EQ(MainChoice(game), 3);
    EXPECT_THAT(Sent().back(), testing::HasSubstr("charmed choice 2"));
    EXPECT_EQ(std::pair(enabled("HP1Pays"), enabled("HP3Pays")), std::pair(false, true)) << "the pays banner follows";
    play.Tap({700, 450});
    EXPECT_EQ(MainChoice(game), 3);
}

// The chosen choice's movie is drawn in the buttons' pass, once for every button, so it advances as often in a frame.
TEST_F(QIM085Play, TheChoiceMovieIsDrawnOnceForEveryButton) {
    const int buttons = LayoutScenes(game).GetSceneInt("FEATURE", "CHOICE_COUNT");
    ASSERT_GT(buttons, 1);
    Choose(2);
    play.trace.clear();
    play.session.Step();
    EXPECT_EQ(play.Lines({"movie \"HP2_PickChosenIntro\""}).size(), buttons);
}

// A spin holds the buttons. Between free spins they choose: the main choice and the host's change, while the bonus keeps
// the choice taken into it, and the main stage takes that one back on the way out.
TEST_F(QIM085Play, TheButtonsRestDuringASpinAndChooseBetweenFreeSpins) {
    Choose(2);
    play.Start("anticipated-bonus");
    ASSERT_TRUE(Until("Main:spin"));
    play.session.Step();
    Choose(4);
    EXPECT_EQ(MainChoice(game), 2);
    ASSERT_TRUE(Until("Bonus:idle"));
    EXPECT_EQ(game.BonusUtility->Ext<CharmedChoice>().charmedChoice, 2);
    Choose(4);
    EXPECT_EQ(MainChoice(game), 4);
    EXPECT_THAT(Sent().back(), testing::HasSubstr("charmed choice 3"));
    EXPECT_EQ(game.BonusUtility->Ext<CharmedChoice>().charmedChoice, 2);
    ASSERT_TRUE(Until("Main:returnFromBonusWinCycle"));
    play.session.Step();
    EXPECT_EQ(MainChoice(game), 2);
    EXPECT_THAT(Sent().back(), testing::HasSubstr("charmed choice 1"));
}

// Every spin starts with the host holding the choice in force, and after the free spins the buttons choose again.
TEST_F(QIM085Play, EverySpinStartsWithTheHostHoldingTheChoiceAndTheButtonsChooseAgainAfterTheBonus) {
    const auto held = [this] { return Sent().back().substr(Sent().back().find("charmed choice ")); };
    Choose(3);
    play.Start("anticipated-bonus");
    ASSERT_TRUE(Until("Main:spin"));
    EXPECT_EQ(held(), "charmed choice 2");
    ASSERT_TRUE(Until("Main:returnFromBonusWinCycle"));
    for (int frame = 0; frame < 3000 && !play.session.AtRestInWinCycle(); ++frame) play.session.Step();
    EXPECT_EQ(held(), "charmed choice 2");
    Choose(4);
    EXPECT_EQ(MainChoice(game), 4);
    EXPECT_EQ(held(), "charmed choice 3");
    play.Start("small-win");
    ASSERT_TRUE(Until("Main:spin"));
    EXPECT_EQ(held(), "charmed choice 3");
}

// The buttons rest only from the spin's start: a touch while the answer is awaited still chooses, and the spin starts
// with that choice.
TEST_F(QIM085Play, ATouchWhileTheSpinsAnswerIsAwaitedChooses) {
    play.session.host.network = dev::Network::Slow;
    Choose(2);
    play.Start("small-win");
    ASSERT_TRUE(Until("Main:wait"));
    Choose(4);
    ASSERT_EQ(play.session.StateName(), "Main:wait");
    EXPECT_EQ(MainChoice(game), 4);
    EXPECT_THAT(Sent().back(), testing::HasSubstr("charmed choice 3"));
    ASSERT_TRUE(Until("Main:spin"));
    play.session.Step();
    EXPECT_EQ(ButtonsOf(game).prevcharmedChoice, 4);
}

// A replay restores the choice that its spin started with; before any spin there is none, and the choice in force stays.
TEST_F(QIM085Play, AReplayRestoresTheChoiceItsSpinStartedWithOnlyOnceThereIsOne) {
    Choose(3);
    ChoiceButtons& buttons = ButtonsOf(game);
    ASSERT_EQ(buttons.prevcharmedChoice, 0);
    Wait& wait = *game.MainStates.wait;
    game.REPLAY_START_CREDITS = game.MainUtility->credits;
    wait.exec();
    EXPECT_EQ(MainChoice(game), 3);
    buttons.prevcharmedChoice = 2;
    game.REPLAY_START_CREDITS = game.MainUtility->credits;
    wait.exec();
    EXPECT_EQ(MainChoice(game), 2);
    EXPECT_THAT(Sent().back(), testing::HasSubstr("charmed choice 1"));
}

// Each stage's settings place its own window; both windows are kept.
TEST_F(QIM085Play, EachStagesSettingsPlaceItsOwnWindow) {
    PublishSettings(game, "Bonus");
    EXPECT_EQ(game.Settings2->Cell(1, 1).y, 110);
    const CharmedSettings& windows = game.Settings2->Ext<CharmedSettings>();
    EXPECT_EQ(windows.mainReel[1][1].y, 85);
    EXPECT_EQ(windows.bonusReel[2][1].y, 110);
    PublishSettings(game, "Main");
    EXPECT_EQ(game.Settings2->Cell(1, 1).y, 85);
    EXPECT_EQ(windows.StackAnimScale.count(2), 0u);
}

// A stack of the chosen symbol gets its frame, its width's sound and the shared stack frame's sound; the chosen symbol rests
// framed where its cell shows, and a hidden cell leaves its frame out.
TEST_F(QIM085Play, TheChosenSymbolIsFramedAtRestAndOnItsStacks) {
    play.Start("chosen-stack");
    for (int frame = 0; frame < 3000 && !play.session.SettledInWinCycle(); ++frame) play.session.Step();
    EXPECT_FALSE(play.Lines({"movie \"FeatureFrameSuperStack\""}).empty());
    EXPECT_FALSE(play.Lines({"PlaySound \"M1SuperStack_3\""}).empty());
    EXPECT_FALSE(play.Lines({"Slot.PlaySound \"FeatureFrameSuperStack\""}).empty());
    EXPECT_TRUE(play.Lines({"Slot.PlaySound \"FeatureFrame\""}).empty()) << "a stack's win sounds the stack frame only";
    EXPECT_FALSE(play.Lines({"sprite \"FeatureFrame\""}).empty());

    StageUtility& main = *game.MainUtility;
    const auto framesAtRest = [&] {
        play.trace.clear();
        main.DrawSymbolOverLay();
        return play.Lines({"sprite \"FeatureFrame\""}).size();
    };
    game.VisibleSymbolAttr->ShowAll();
    const size_t shown = framesAtRest();
    ASSERT_GT(shown, 0u);
    for (int reel = 1; reel <= main.VisibleSymbols.size(); ++reel)
        for (int segment = 1; segment <= main.VisibleSymbols[reel].size(); ++segment)
            if (main.VisibleSymbols[reel][segment] == MainChoice(game)) game.VisibleSymbolAttr->Hide(reel, segment);
    EXPECT_EQ(framesAtRest(), 0u);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// The anticipated reel slows and holds the later ones; the reel after it, landing without a trigger, lets them go. Every
// reel still lands on the act's stop.
TEST_F(QIM085Play, AnticipatedReelsLandOnTheActsStops) {
    int triggered = 0, cancelled = 0;
    play.Start("anticipated-bonus");
    ASSERT_TRUE(Until("Main:bell"));
    for (const std::string& line : play.trace) {
        triggered += line.find("Anticipation triggered on reel") != std::string::npos;
        cancelled += line.find("Anticipation cancelled on reel") != std::string::npos;
    }
    EXPECT_GT(triggered, 0);
    EXPECT_GT(cancelled, 0);
    const dev::Picture picture = dev::PictureOf(play.session.host.config.maths.Stage("Main"), game.GameResults["Main"].acts[1]);
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(game.MainUtility->VisibleSymbols[reel][row], picture[reel - 1][row - 1]) << reel << ", " << row;
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// The paylines move into the bonus reel window with the bonus, and back with the main stage.
TEST_F(QIM085Play, ThePaylinesFollowTheReelWindowOfTheStage) {
    play.Start("anticipated-bonus");
    ASSERT_TRUE(Until("Main:returnFromBonusWinCycle"));
    const std::vector<std::string> bonus = play.Lines({"draw Bonus.line \"Payline1\""});
    ASSERT_FALSE(bonus.empty());
    EXPECT_THAT(bonus.front(), testing::HasSubstr(" 272,446 "));
    for (int frame = 0; frame < 3000 && !play.session.AtRestInWinCycle(); ++frame) play.session.Step();
    play.trace.clear();
    play.Start("small-win");
    for (int frame = 0; frame < 3000 && play.Lines({"draw Main.line \"Payline1\""}).empty(); ++frame) play.session.Step();
    const std::vector<std::string> main = play.Lines({"draw Main.line \"Payline1\""});
    ASSERT_FALSE(main.empty());
    EXPECT_THAT(main.front(), testing::HasSubstr(" 272,421 "));
}

// A layer before the family that answers its own transitions: the family's transitions bind the framework's lookup again.
std::string Elsewhere(Game&, std::string_view, std::string_view) {
    return "Elsewhere";
}

void LoadOwnLookup(Game& game) {
    game.TransitionLookup = Elsewhere;
}

const Module ownLookup{"families/LOOKUPTEST", "Transitions", LoadOwnLookup};

TEST(QIM085Transitions, TheFamilyBindsTheFrameworksLookupAgain) {
    Play play{PackConfig("family-QIM085", "layers = [\"common\", \"features/STACKS\", \"families/LOOKUPTEST\", \"families/QIM085\"]\n")};
    EXPECT_EQ(play.game().TransitionLookup("Main", "Bonus"), "TransitionIntro");
    EXPECT_EQ(play.game().TransitionLookup("Bonus", "Bonus"), "Retrigger");
}

}  // namespace
}  // namespace rw::test
