// The game QIM089 on the development host: the bonus music taken over from the intro, and its own loop when the intro's
// never started; the bonus super-symbol matrices cleared with the animate matrix.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "games/QIM089/QIM089.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view IntroMusic = "Slot.PlaySound \"Underscore\"", BonusMusic = "Bonus.PlaySound \"Underscore\" loop";

// The intro of the configuration runs five seconds: its music starts at 3.5 s and the bonus holds that voice, and starts
// no music of its own, neither then nor once the voice has ended. The game's start raises no stage-start event.
TEST(QIM089, TheBonusTakesTheIntroMusicOverAndStartsNoLoopOnceItEnds) {
    Play play(PackConfig("game-QIM089"));
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    play.session.Step();
    ASSERT_THAT(play.Lines({IntroMusic}), SizeIs(1));
    EXPECT_TRUE(game.BonusUtility->UnderscoreVoice);
    EXPECT_THAT(play.Lines({"event OnStageStart:Bonus"}), IsEmpty());
    EXPECT_EQ(game.BonusUtility->totalBonusWin, 0);
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    EXPECT_GT(play.session.host.Time(), 10.0) << "past the four seconds of the intro's music";
    EXPECT_THAT(play.Lines({BonusMusic}), IsEmpty());
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"UnderscoreTerm\""}), SizeIs(1));
    EXPECT_FALSE(game.BonusUtility->UnderscoreVoice);
}

// The game's start takes nothing else of the framework's: the layout's bonus spinner section is not put in force, and the
// main stage's gaffe message is not carried over.
TEST(QIM089, TheBonusStartKeepsTheSpinnerSectionAndTheBonusMessages) {
    Play play(PackConfig("game-QIM089", "[layout.SPINNER_BONUS]\nSPEED = \"3\"\n"));
    Game& game = play.game();
    play.Start("bonus");
    game.MainUtility->messages.CurrentGaffe = "bonus";
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    play.session.Step();
    EXPECT_NE(game.BonusUtility->messages.CurrentGaffe, "bonus");
    EXPECT_NE(game.LYT.Number("SPINNER.SPEED"), 3);
}

// Music that outlasts the bonus: the bonus stops the voice it took over as it ends, and starts no loop of its own after that.
TEST(QIM089, TheTakenMusicEndsWithTheBonusAndNoLoopFollows) {
    Play play(PackConfig("game-QIM089", "[assets.sounds]\nUnderscore = 600\n"));
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    play.session.Step();
    const host::Voice taken = game.BonusUtility->UnderscoreVoice;
    ASSERT_TRUE(taken);
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    for (int frame = 0; frame < 60; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({fmt::format("StopVoice {}", taken.id)}), SizeIs(1));
    EXPECT_FALSE(game.Slot->IsSoundPlaying("Underscore")) << "the intro's music, stopped through the bonus stage";
    EXPECT_THAT(play.Lines({BonusMusic}), IsEmpty());
    EXPECT_FALSE(game.BonusUtility->UnderscoreVoice);
}

// An intro shorter than 3.5 s never starts its music: the bonus starts its own loop as it begins.
TEST(QIM089, AShortIntroLeavesTheBonusToStartItsOwnMusic) {
    Play play(PackConfig("game-QIM089", "[assets.movies]\nTransitionIntro = [1440, 900, 2]\n"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    play.session.Step();
    EXPECT_THAT(play.Lines({IntroMusic}), IsEmpty());
    EXPECT_THAT(play.Lines({BonusMusic}), SizeIs(1));
    EXPECT_LE(play.FrameOf(BonusMusic), play.FrameOf("state Bonus:freeSpinMeterRollup") + 1);
}

// The bonus spin clears the animate matrix and both super-symbol matrices, a mark a visible cell, and keeps six reels' lists.
TEST(QIM089, TheBonusClearsItsSuperSymbolMatricesWithTheAnimateMatrix) {
    Play play(PackConfig("game-QIM089"));
    Game& game = play.game();
    BonusSuperMarks& marks = game.BonusUtility->Ext<BonusSuperMarks>();
    EXPECT_THAT(marks.BigSymbols, SizeIs(4));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    marks.BigAnimateMatrix[2].Grow(3) = true;
    marks.AboveAnimateMatrix[1].Grow(1) = true;
    game.BonusUtility->ClearAnimateMatrix();
    for (const Grid<bool>* matrix : {&marks.BigAnimateMatrix, &marks.AboveAnimateMatrix}) {
        ASSERT_THAT(*matrix, SizeIs(6));
        for (int reel = 1; reel <= 5; ++reel) EXPECT_THAT((*matrix)[reel], SizeIs(3)) << reel;
        for (const List<bool>& reel : *matrix) EXPECT_THAT(reel, Each(false));
    }
    for (const List<bool>& reel : game.BonusUtility->AnimateMatrix) EXPECT_THAT(reel, Each(false));
}

}  // namespace
}  // namespace rw::test
