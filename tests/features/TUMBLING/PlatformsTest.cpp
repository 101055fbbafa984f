#include <gmock/gmock.h>

#include "common/Library/Events.h"
#include "common/MainStates/Spin.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

void Space(Play& play) {
    play.session.host.ReleaseKey(dev::KeySpace);
    play.session.host.PressKey(dev::KeySpace);
    play.session.Step();
    play.session.host.ReleaseKey(dev::KeySpace);
}

// The canvas win cycle waits for the player; the cascade then goes on through the explosion.
TEST(Canvas, ACascadeStepWaitsForASpinPressThenExplodesAndAPressJustAfterASlamIsRefused) {
    Play play(PackConfig("tumbling", "platforms = [\"CANVAS\"]\n"), "CANVAS");
    Game& game = play.game();
    play.session.host.ArmGaffe("cascade");
    Space(play);
    ASSERT_TRUE(play.Until("Main:winCycle"));
    for (int frame = 0; frame < 600; ++frame) play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:winCycle");
    EXPECT_FALSE(game.UI_ACTIVE);
    Space(play);
    play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:explode");

    // POST_SLAM_DELAY is 0.5 s: the press is refused and leaves the last press's time alone; later it is taken.
    PlatformInput& input = *game.Platform->Input;
    game.MainStates.spin->SlamTime = game.Now() - 0.1;
    const double before = game.Platform->SpinActivityTimer;
    play.session.host.PressKey(dev::KeySpace);
    EXPECT_FALSE(input.SpinPressed());
    EXPECT_EQ(game.Platform->SpinActivityTimer, before);
    EXPECT_TRUE(game.Platform->UI->SpaceBar);
    game.MainStates.spin->SlamTime = game.Now() - 0.6;
    EXPECT_TRUE(input.SpinPressed());
    EXPECT_EQ(game.Platform->SpinActivityTimer, game.Now());
}

// A re-tumble never replays the spin button's animation; a later act on reels that do not tumble does.
TEST(SocialPublisher, TheSpinButtonAnimatesForEverySpinThatDoesNotTumble) {
    Play play(PackConfig("tumbling"), "TABLET/VRX");
    Game& game = play.game();
    bool& shown = game.Platform->UI->Ext<SpinAnimation>().showSpinAnimation;
    for (const auto& [act, tumbling, expected] : {std::tuple{1, true, true}, {2, true, false}, {2, false, true}}) {
        game.MainUtility->CurrentAct = act;
        game.MainUtility->tumbling = tumbling;
        shown = false;
        game.Event->Trigger("SpinStateStarted");
        EXPECT_EQ(shown, expected) << act << " " << tumbling;
    }
}

// The whole spin's check that idle makes: nothing in a tournament, and no pop-up once it has been shown.
TEST(SocialPublisher, TheWholeSpinsBigWinIsDueOnceAndNeverInATournament) {
    Play play(PackConfig("tumbling"), "TABLET/VRX");
    Game& game = play.game();
    LevelUpPopup* const popup = LevelUpPopups(game);
    ASSERT_NE(popup, nullptr);
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:spin"));
    Money total;
    for (const host::Act& act : game.GameResults.at("Main").acts) total += act.win;
    popup->BigWinThreshold = Money(1);
    TumblingIdle& idle = game.MainStates.Find("idle")->Ext<TumblingIdle>();
    for (const auto& [tournament, shown, due] : {std::tuple{false, false, true}, {false, true, false}, {true, false, false}}) {
        game.MetaGame->Tournament.IsEnabled = tournament;
        popup->BigWinPopupDone = shown;
        const std::optional<TumblingIdle::BigWin> check = idle.CheckBigWin();
        EXPECT_EQ(check.has_value(), !tournament);
        EXPECT_EQ(check && check->due, due) << tournament << " " << shown;
        if (check) {
            EXPECT_EQ(check->win, total);
        }
    }
}

TEST(Fortune, ALayoutRefreshWhileTheStageTumblesLeavesTheFortuneReelAlone) {
    // The fortune game's edition, with the tumbling layer.
    Play play(PackConfig("fortune", R"(layers = ["common", "features/TUMBLING"]
[layout.TUMBLER]
SEGMENT_DELAY = "0.05"
GRAVITY = "60"
BOUNCE_FACTOR = "0.3"
TUMBLE_HEIGHT_OFFSET = "100"
SMART_SOUND_DELAY = "0.3"
CAN_SLAM = "TRUE"
POST_SLAM_DELAY = "0.5"

[layout.TUMBLER.DIRECTION]
REEL1 = "Down"
REEL2 = "Down"
REEL3 = "Down"
REEL4 = "Down"
REEL5 = "Down"

[layout.TUMBLER.START_DELAY]
REEL1 = "0"
REEL2 = "0.05"
REEL3 = "0.1"
REEL4 = "0.15"
REEL5 = "0.2"

# Scatters on any reel announce themselves while three are still possible.
[layout.TUMBLER.SMARTSOUND.SYMBOL]
THRESHOLD = "3"
LINE_TRIGGERED = "FALSE"
SYMBOL_BY_REEL = "11111"
)"),
              "PROTOTYPE/FERNWICK");
    Game& game = play.game();
    FortuneReelSpinner& spinner = FortuneReelSpinnerOf(game);
    spinner.start().OnFirstCall();
    ASSERT_FALSE(spinner.FortuneSpinnerState.empty());
    // The wheel at rest, so that a refresh would set it up at once.
    const Ref<SpinRecord> record = spinner.FortuneSpinnerState[1];
    record->state = "Done";
    game.MainUtility->tumbling = true;
    game.Event->Trigger("RefreshLayout");
    EXPECT_EQ(spinner.FortuneSpinnerState[1], record);
    EXPECT_FALSE(spinner.RefreshLayout);
    game.MainUtility->tumbling = false;
    game.Event->Trigger("RefreshLayout");
    EXPECT_NE(spinner.FortuneSpinnerState[1], record);
}

}  // namespace
}  // namespace rw::test
