#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"
#include "features/COLLECTION/Collection.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

void ExpectPaidAsTheHost(Play& play) {
    ASSERT_TRUE(play.session.AtRest());
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

// A meter completed in the last free game opens the pick at the finish act: the free-spins win that the pick multiplies
// is taken there too, so the roll-up pays (m - 1) times what the free games won, as the host does, and the texts show it.
TEST(QIM020, TheMeterOpensThePickWithTheFreeSpinsWin) {
    Play play(PackConfig("game-QIM020"));
    Game& game = play.game();
    play.Start("meter-gate");
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:IntoPick"));
    const Money won = game.BonusUtility->winMeter - game.MainUtility->winMeter;
    EXPECT_GT(won, 0);
    EXPECT_EQ(BonusWin(game), won);
    EXPECT_FALSE(game.CurrentAct().nextStageKey);
    EXPECT_THAT(play.Lines({"PlaySound \"UnderscoreTerm\""}), Not(IsEmpty()));
    // The multiplied win is paid once: the roll-up adds four times the free-spins win to the one that the meter holds,
    // and the way home adds nothing more, the credits ending as the host's.
    const Money before = game.BonusUtility->winMeter;
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:FromPick"));
    EXPECT_EQ(game.BonusUtility->winMeter, before + won * Money(4));
    PlayRoundPicking(play);
    EXPECT_THAT(play.Lines({"string \"PickMultiplier\" \"5X\""}), Not(IsEmpty()));
    ExpectPaidAsTheHost(play);
}

// A complete meter on an act that carries no pick ends the bonus through the math screen's three steps.
TEST(QIM020, ACompleteMeterWithoutAPickEndsThroughTheMathScreen) {
    Play play(PackConfig("game-QIM020"));
    play.Start("meter-no-pick");
    PlayRoundPicking(play);
    const std::vector<std::string> states = play.States();
    EXPECT_THAT(states, Not(Contains("Bonus:IntoPick")));
    EXPECT_THAT(states, testing::IsSupersetOf({"Bonus:Mathscreen", "Bonus:MathscreenWait", "Main:MathscreenExit"}));
    EXPECT_THAT(play.Lines({"PlaySound \"MusicTerm\""}), Not(IsEmpty()));
    ExpectPaidAsTheHost(play);
}

// The host's pick game: the pick's own music from the loop to the outro, a credit roll-up that sounds as one, and no roll-up
// pop-up while it counts, the switch on again afterwards.
TEST(QIM020, ThePickRollsUpItsCreditsWithThePopUpHidden) {
    Play play(PackConfig("game-QIM020"));
    Game& game = play.game();
    play.Start("pick-game");
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:PickRollup"));
    play.session.Step();
    EXPECT_FALSE(game.LYT.IsTrue("PRESENTATION.ROLLUP_POPUP"));
    PlayRoundPicking(play);
    EXPECT_TRUE(game.LYT.IsTrue("PRESENTATION.ROLLUP_POPUP"));
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"PickUnderscore\""}), Not(IsEmpty()));
    EXPECT_GT(play.FrameOf("PlaySound \"MusicTerm\""), play.FrameOf("state Bonus:FromPick"));
    ExpectPaidAsTheHost(play);
    game.CurrentTransition = game.TransitionStates.Find("PickRollup");
    const RollupSounds sounds = game.RollupPlayer->GetRollupSounds(Money(1000), Money(100));
    EXPECT_EQ(sounds.rollup, "CreditRollup");
    EXPECT_EQ(sounds.term, "CreditRollupTerm");
}

// An intro that outlasts 4.5 s starts the free spins' music itself at 4.5 s, once, when none plays by then.
TEST(QIM020, ALongIntroStartsTheFreeSpinsMusicAtFourAndAHalfSeconds) {
    Play play(PackConfig("game-QIM020-long-intro"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    ASSERT_EQ(play.Lines({"Slot.PlaySound \"Underscore\" loop"}).size(), 1u);
    const int frames = play.FrameOf("Slot.PlaySound \"Underscore\" loop") - play.FrameOf("state Main:TransitionIntro");
    EXPECT_NEAR(frames / 60.0, 4.5, 0.05);
    EXPECT_TRUE(play.game().BonusUtility->UnderscoreVoice);
}

// On a phone the meter goes from its intro straight to its loop; on a tablet it plays the intro.
TEST(QIM020, PhonesSkipTheMetersIntro) {
    for (const std::string_view platform : {"SMARTPHONE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig("game-QIM020"), platform);
        play.Start("pick");
        ASSERT_TRUE(PlayRoundPicking(play, "Bonus:spin")) << platform;
        for (int frame = 0; frame < 30; ++frame) play.session.Step();
        const std::size_t intros = play.Lines({"movie \"WordIntro\""}).size();
        if (platform == "SMARTPHONE/VRX")
            EXPECT_LE(intros, 1u) << platform;
        else
            EXPECT_GT(intros, 1u) << platform;
    }
}

// The phone's intro steps are put in once, at boot: a later stage start leaves the state table as it then stands.
TEST(QIM020, OnlyTheBootPutsInThePhonesIntroSteps) {
    Play play(PackConfig("game-QIM020"), "SMARTPHONE/VRX");
    Game& game = play.game();
    CollectionStateTable<CollectionMeter>& states = CollectionOf(game).CollectionMeterStateFunctions;
    const Body<CollectionMeter, void()> changed = [](CollectionMeter&) {};
    states["Intro"].Update = changed;
    game.MainUtility->OnStageStart();
    EXPECT_TRUE(states["Intro"].Update == changed);
}

}  // namespace
}  // namespace rw::test
