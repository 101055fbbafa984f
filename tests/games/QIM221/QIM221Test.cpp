#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/ReelSpinSound.h"
#include "common/RollupPlayer.h"
#include "common/UnderscoreMusic.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The music's volume on the main stage as the spin has ended, and whether the spin's sound and its overlay were stopped.
struct SpinEnd {
    double volume = -1;
    bool soundStopped = false, overlayStopped = false;
};

SpinEnd PlaySpin(const std::string& extra, std::string_view gaffe, bool slam = false) {
    Play play(PackConfig("game-QIM221", extra));
    Game& game = play.game();
    play.Start(gaffe);
    EXPECT_TRUE(play.Until("Main:spin"));
    if (slam) {
        play.session.Step();
        play.Press();
    }
    for (int frame = 0; frame < 2000 && play.session.StateName() == "Main:spin"; ++frame) play.session.Step();
    play.session.Step();
    const std::string sound = SpinSoundOf(game)->SpinSoundName.value_or("");
    return {.volume = game.UnderscoreMusic->CurrentVolume["Main"],
            .soundStopped = !play.Lines({Cat("StopSound \"", sound, "\"")}).empty(),
            .overlayStopped = !play.Lines({"StopSound \"SpinOverlay1\""}).empty()};
}

// A win cycle whose roll-up ducks the music marks the spin's end to leave it ducked; one that does not duck leaves no mark,
// and the spin's end then restores the music on the main stage even while the roll-up runs. Either way the mark is gone.
TEST(QIM221Sound, TheSpinsEndKeepsTheRollupsDuckingAndElseRestoresTheMusic) {
    for (const char* ducking : {"0.5", "1"}) {
        Play play(PackConfig("game-QIM221", Cat("[layout.SOUND]\nUNDERSCORE_DUCKING_BASE_ROLLUP = \"", ducking, "\"\n")));
        Game& game = play.game();
        play.Start("big-win");
        ASSERT_TRUE(play.Until("Main:winCycle")) << ducking;
        play.session.Step();
        const bool ducks = std::string_view(ducking) == "0.5";
        EXPECT_EQ(game.ReelSpinSound->GoingToWinCycle, ducks) << ducking;
        ASSERT_TRUE(game.RollupPlayer->IsRollingUp()) << ducking;
        game.UnderscoreMusic->SetUnderscoreVolume(0.5, "Main");
        game.Event->Trigger("Mainspin:End");
        EXPECT_DOUBLE_EQ(game.UnderscoreMusic->CurrentVolume["Main"], ducks ? 0.5 : 1) << ducking;
        EXPECT_FALSE(game.ReelSpinSound->GoingToWinCycle) << ducking;
    }
}

// The overlay chosen for the spin stops with its sound though the layout does not ask for it on slams; a slam's fade of
// no length stops both at once.
TEST(QIM221Sound, TheOverlayEndsWithTheSpinSoundAndAFadeOfNoLengthStopsAtOnce) {
    for (const bool slam : {false, true}) {
        const SpinEnd end = PlaySpin("", "no-win", slam);
        EXPECT_TRUE(end.soundStopped) << slam;
        EXPECT_TRUE(end.overlayStopped) << slam;
    }
}

// The free games' spins keep the framework's end: it stops the spin's sound, but takes the overlay along only where the
// layout asks for it on slams.
TEST(QIM221Sound, OnlyTheMainSpinsEndTakesTheOverlayWithIt) {
    Play play(PackConfig("game-QIM221"));
    Game& game = play.game();
    play.Round("no-win");
    const std::string sound = SpinSoundOf(game)->SpinSoundName.value();
    game.ReelSpinSound->SpinOverlaySoundName = "SpinOverlay1";
    for (const std::string_view end : {"Bonusspin:End", "Mainspin:End"}) {
        game.Stage->PlaySound(sound);
        game.Stage->PlaySound("SpinOverlay1");
        game.Event->Trigger(end);
        EXPECT_FALSE(game.Stage->IsSoundPlaying(sound)) << end;
        EXPECT_EQ(game.Stage->IsSoundPlaying("SpinOverlay1"), end == "Bonusspin:End") << end;
    }
}

// Under the numbered anticipation sound the music sits at the anticipation level while the reels still spin.
TEST(QIM221Sound, TheMusicDucksUnderTheNumberedAnticipationSound) {
    Play play(PackConfig("game-QIM221"));
    Game& game = play.game();
    play.Start("anticipation");
    ASSERT_TRUE(play.Until("Main:spin"));
    bool ducked = false;
    for (int frame = 0; frame < 2000 && !ducked && play.session.StateName() == "Main:spin"; ++frame) {
        play.session.Step();
        ducked = game.UnderscoreMusic->CurrentVolume["Main"] == 0.3;
    }
    EXPECT_TRUE(ducked);
}

// With the unnumbered anticipation sound and a smart reel's sound playing together, the smart level wins over the level
// that the spinner's own ducking gives the anticipation.
TEST(QIM221Sound, ASmartSoundOutranksTheUnnumberedAnticipationSound) {
    Play play(PackConfig("game-QIM221", "[assets.sounds]\n\"BonusStop*\" = 2\n"));
    Game& game = play.game();
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    game.Stage->PlaySound("Anticipation");
    game.Stage->PlaySound(game.StandardSpinner->GetSmartSound(1, std::nullopt));
    play.session.Step();
    ASSERT_EQ(play.session.StateName(), "Main:spin");
    EXPECT_DOUBLE_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 0.6);
}

}  // namespace
}  // namespace rw::test
