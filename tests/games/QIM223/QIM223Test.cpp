#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Transition/ChoiceChain.h"
#include "families/QIM098/SmartReelOverlays.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(QIM223, TheSettingsCarryFourChoiceAreasAndTheGameBezelForBothStages) {
    Play play(PackConfig("game-QIM223"));
    Settings& settings = ActiveSettings(play.game());
    const List<ChoiceArea>& areas = settings.Ext<ChoiceSettings>().PickActivator;
    ASSERT_EQ(areas.size(), 4);
    EXPECT_EQ(std::tuple(areas[4].left, areas[4].right, areas[4].top, areas[4].bottom, areas[4].alpha),
              std::tuple(1050.0, 1320.0, 250.0, 650.0, std::optional(1.0)));
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").Width, settings.backgroundDimensions.at("Main").Width);
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").Height, settings.backgroundDimensions.at("Main").Height);
}

// Each smart reel's intro is numbered in landing order; the loop after it is the one movie that all of them share.
TEST(QIM223, SmartReelsShareOneLoopOverlay) {
    Play play(PackConfig("game-QIM223"));
    play.Round("two-smart");
    EXPECT_THAT(play.Lines({"\"SmartReelIntroOverlay1\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"SmartReelIntroOverlay2\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"SmartReelLoopOverlay\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"SmartReelLoopOverlay1\""}), IsEmpty());
}

// The win cycle moves the symbol animations to their own depth as it starts; the overlays keep the depth that the
// animations had before, and get theirs back as the state ends.
TEST(QIM223, TheOverlaysBorrowTheAnimationDepthForTheWinCycle) {
    Play play(PackConfig("game-QIM223",
                         "[layout.LAYERS]\nsmartOverLay = \"-2\"\nSymbolAnimation = \"5\"\n"
                         "SymbolAnimation_WinCycle = \"9\"\n"));
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("main-multipliers", "Main:winCycle"));
    EXPECT_EQ(game.Layer("SymbolAnimation"), 9);
    EXPECT_EQ(game.Layer("smartOverLay"), 5);
    // The first press ends the roll-up, the next leaves the win cycle.
    for (int press = 0; press < 3 && play.session.StateName() == "Main:winCycle"; ++press) play.Round("no-win", 600);
    ASSERT_NE(play.session.StateName(), "Main:winCycle");
    EXPECT_EQ(game.Layer("smartOverLay"), -2);
}

// The choice's loop sound plays as one host loop, stopped when its state ends; its intro, enduring, is not stopped.
TEST(QIM223, TransitionSoundsLoopThroughTheHost) {
    Play play(PackConfig("game-QIM223"));
    play.Round("choice");
    EXPECT_THAT(play.Lines({"sound Slot.PlaySound \"PickLoop\" loop"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"sound Slot.PlaySound \"PickIntro\""}), SizeIs(1));
}

int FirstDraw(const Play& play, std::string_view movie) {
    return play.FrameOf(Cat("draw Main.movie \"", movie, "\""));
}

// A later spin's overlays start from their first frames again, though the earlier spin played them to their end.
TEST(QIM223, EachSpinsOverlaysPlayFromTheirStart) {
    Play play(PackConfig("game-QIM223"));
    play.Round("two-smart");
    play.trace.clear();
    play.Round("two-smart");
    const int intro = FirstDraw(play, "SmartReelIntroOverlay1");
    ASSERT_GT(intro, 0);
    EXPECT_GT(FirstDraw(play, "SmartReelLoopOverlay"), intro + 1);
}

int OverlaysListed(Game& game) {
    int listed = 0;
    for (const Ref<SpecialFunction>& entry : game.specialFunction->GetspecialFunctionTable())
        listed += entry && entry->TryAs<SmartReelOverlay>();
    return listed;
}

// A main spin's overlays go with its end, but for exactly three smart reels: those stay through the award presentation and
// go as the choice's intro starts. The anticipation loop stops with the spin either way.
TEST(QIM223, AMainSpinsOverlaysGoWithItsEndOrWithTheChoicesIntro) {
    for (const auto& [gaffe, smart] : {std::pair{"two-smart", 2}, {"four-smart", 4}, {"choice", 3}}) {
        Play play(PackConfig("game-QIM223"));
        Game& game = play.game();
        play.Start(gaffe);
        ASSERT_TRUE(play.Until("Main:spin")) << gaffe;
        for (int frame = 0; frame < 20000 && play.session.StateName() == "Main:spin"; ++frame) play.session.Step();
        play.session.Step();
        EXPECT_EQ(game.Ext<SmartReelOverlays>().BonusSymbolCount, smart) << gaffe;
        EXPECT_THAT(play.Lines({"PlaySound \"AnticipationLoop\""}), SizeIs(1)) << gaffe;
        EXPECT_FALSE(game.Stage->IsSoundPlaying("AnticipationLoop")) << gaffe;
        if (smart != 3) {
            EXPECT_EQ(OverlaysListed(game), 0) << gaffe;
            continue;
        }
        ASSERT_TRUE(play.Until("Main:winCycle"));
        EXPECT_EQ(OverlaysListed(game), 3);
        ASSERT_TRUE(play.Until("Main:TransitionIntro"));
        play.session.Step();
        EXPECT_EQ(OverlaysListed(game), 0);
    }
}

// Three smart reels in a free spin, which no transition into the bonus follows: the overlays and the anticipation loop go
// with the spin's end there.
TEST(QIM223, NoOverlayOrLoopOutlivesAFreeSpin) {
    Play play(PackConfig("game-QIM223"));
    Game& game = play.game();
    play.Start("retrigger");
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:spin"));
    play.trace.clear();
    for (int frame = 0; frame < 20000 && play.session.StateName() == "Bonus:spin"; ++frame) play.session.Step();
    play.session.Step();
    const SmartReelOverlays& overlays = game.Ext<SmartReelOverlays>();
    EXPECT_EQ(overlays.BonusSymbolCount, 3);
    EXPECT_TRUE(overlays.keysPlaying.empty());
    EXPECT_EQ(OverlaysListed(game), 0);
    EXPECT_THAT(play.Lines({"PlaySound \"AnticipationLoop\""}), SizeIs(1));
    EXPECT_FALSE(game.Stage->IsSoundPlaying("AnticipationLoop"));
}

// The game's transition sound components, of one second each: a looping one is a single host loop, stopped with its state
// even once its length has passed; one that does not loop plays again whenever it has ended while its state presents it,
// and is left to end when its length has passed.
TEST(QIM223Sounds, ALoopIsTheHostsAndAShortSoundPlaysAgainUntilItsStateEnds) {
    LayerGame host;
    Game& game = host.Boot({{"games/QIM223"}});
    host.testHost.slot.sounds = {"Loop", "Short"};
    const Ref<Component> loop = game.Transition->Sound("Loop", true), once = game.Transition->Sound("Short", false);
    const auto present = [&](double t) {
        for (const Ref<Component>& sound : {loop, once}) sound->Present(t, 1);
    };
    loop->Reset();
    once->Reset();
    present(0.1);
    host.testHost.now += 2;
    present(2.1);
    EXPECT_THAT(host.testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound Loop loop", "Slot.PlaySound Short"));
    host.testHost.slot.playing.erase("Short");
    present(2.2);
    EXPECT_THAT(host.testHost.log.Starting("Slot.PlaySound"), SizeIs(3));
    host.testHost.now += 2;
    loop->Destroy();
    once->Destroy();
    EXPECT_THAT(host.testHost.log.Starting("Slot.StopVoice"), ElementsAre("Slot.StopVoice 1"));
}

// A layer beneath the game whose sound constructors name another asset: the game's constructors are its own.
Ref<Component> EarlierSound(Previous<&Transition::Sound> previous, Transition& self, Word, Flag loop, Number delay, bool stageAsset) {
    return previous(self, "Earlier", std::move(loop), std::move(delay), stageAsset);
}

Ref<Component> EarlierEnduringSound(Previous<&Transition::EnduringSound> previous, Transition& self, Word, Flag loop, Number delay) {
    return previous(self, "Earlier", std::move(loop), std::move(delay));
}

const Module earlierSounds{"games/QIM223EARLIER", "Transition/Components", [](Game& game) {
                               game.Transition->Sound.Wrap(EarlierSound);
                               game.Transition->EnduringSound.Wrap(EarlierEnduringSound);
                           }};

TEST(QIM223Sounds, TheSoundsAreTheGamesOwnWhateverTheLayersBeneathBuild) {
    LayerGame host;
    Game& game = host.Boot({{"games/QIM223EARLIER"}, {"games/QIM223"}});
    host.testHost.slot.sounds = {"Loop", "Short", "Earlier"};
    const Ref<Component> sounds[] = {game.Transition->Sound("Loop", true), game.Transition->EnduringSound("Short", false)};
    for (const Ref<Component>& sound : sounds) {
        sound->Reset();
        sound->Present(0.1, 1);
    }
    EXPECT_THAT(host.testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound Loop loop", "Slot.PlaySound Short"));
}

}  // namespace
}  // namespace rw::test
