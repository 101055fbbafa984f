// The game QIM087 on the development host: its settings from the layout's scene tags, the wild that explodes on the bottom
// row only, the bell that keeps symbol 8 bright, the bonus music that the intro starts, and the
// social publisher's stop of the highest win's intro sound.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(QIM087, SettingsComeFromTheSceneTagsWithUpperCaseLayers) {
    Play play(PackConfig("game-QIM087", "[layout.GAME_BG]\nX = \"12\"\nY = \"-34\"\n[layout.GAME_BEZEL]\nX = \"7\"\n"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.screen.width, 1366);
    EXPECT_EQ(settings.screen.height, 768);
    EXPECT_EQ(settings.symbolImageHeight, 172);
    EXPECT_EQ(settings.symbolAnimationHeight, 172);
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_FALSE(settings.backgroundOffsets);
    ASSERT_TRUE(settings.background && settings.bezel && settings.banner && settings.retrigger && settings.introFont);
    EXPECT_EQ(settings.background->x, 12);
    EXPECT_EQ(settings.background->y, -34);
    EXPECT_EQ(settings.background->z, -30);
    EXPECT_EQ(settings.backgroundY, -34);
    EXPECT_EQ(settings.bezel->x, 7);
    EXPECT_EQ(settings.bezel->z, 60);
    EXPECT_EQ(settings.banner->z, 70);
    EXPECT_EQ(settings.retrigger->z, 100);
    EXPECT_EQ(settings.introFont->z, 100);
    EXPECT_EQ(settings.spinsPlayed->z, 85);
    EXPECT_EQ(settings.symbolStatic, -10);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_FALSE(settings.doubleUpButton || settings.creditLabel || settings.totalWin);
    EXPECT_FALSE(play.Lines({" console reels calculated"}).empty());
    EXPECT_FALSE(play.Lines({"presentation component EnduringWildsPC"}).empty());
}

// Symbol 0 explodes on the bottom row only; any other winning symbol wherever it has a movie.
TEST(QIM087, TheWildExplodesOnTheBottomRowOnly) {
    Play play(PackConfig("game-QIM087"));
    Game& game = play.game();
    Explode& explode = *game.MainStates.Slot<Explode>("explode");
    const struct {
        int symbol, segment;
        std::optional<std::string> movie;
    } cases[] = {{0, 1, std::nullopt}, {0, 2, std::nullopt}, {0, 3, "WWExplode"}, {2, 1, "M1Explode"}, {2, 3, "M1Explode"}};
    for (const auto& c : cases) {
        game.Utility().VisibleSymbols[2][c.segment] = c.symbol;
        EXPECT_EQ(explode.GetMovieForPosition(2, c.segment), c.movie) << c.symbol << " " << c.segment;
    }
    Play stays(PackConfig("game-QIM087"));
    stays.Round("wild-stays");
    EXPECT_THAT(stays.Lines({"movie \"WWExplode\""}), IsEmpty());
    EXPECT_THAT(stays.States(), testing::Contains("Main:explode"));
    Play explodes(PackConfig("game-QIM087"));
    explodes.Round("wild-explodes");
    EXPECT_THAT(explodes.Lines({"movie \"WWExplode\""}), testing::Not(IsEmpty()));
}

// Symbol 8 stays bright over the dim; the bonus symbol, of another index, dims.
TEST(QIM087, TheBellKeepsSymbolEightBright) {
    Play play(PackConfig("game-QIM087"));
    Game& game = play.game();
    Bell& bell = *game.MainStates.bell;
    game.Utility().VisibleSymbols[3][1] = 8;
    game.Utility().VisibleSymbols[3][2] = 1;
    EXPECT_TRUE(bell.SymbolShouldNotDim(3, 1));
    EXPECT_FALSE(bell.SymbolShouldNotDim(3, 2));
}

constexpr std::string_view IntroMusic = "Slot.PlaySound \"BonusUnderscore\"", BonusMusic = "Bonus.PlaySound \"Underscore\" loop";

// The intro's six seconds of music outlast the intro: the bonus holds no voice and starts no loop of its own, neither then
// nor once the music has ended; the way out of the bonus plays its term and leaves the intro's music alone.
TEST(QIM087, ABonusEnteredDuringTheIntrosMusicStartsNoLoopOfItsOwn) {
    Play play(PackConfig("game-QIM087"));
    Game& game = play.game();
    play.Start("bonus-bell");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    play.session.Step();
    ASSERT_THAT(play.Lines({IntroMusic}), SizeIs(1));
    EXPECT_THAT(play.Lines({"event OnStageStart:Bonus"}), SizeIs(1));
    EXPECT_FALSE(game.BonusUtility->UnderscoreVoice);
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    EXPECT_GE(play.session.host.Time(), 7.0) << "the intro's music has ended";
    EXPECT_THAT(play.Lines({BonusMusic}), IsEmpty());
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"UnderscoreTerm\""}), SizeIs(1));
    EXPECT_FALSE(game.BonusUtility->UnderscoreVoice);
}

// Music shorter than the intro has ended by the bonus start, which then starts the loop itself; a bonus that ends while
// the music still plays leaves it playing.
TEST(QIM087, TheBonusStartsItsLoopAfterShortMusicAndLeavesLongMusicPlaying) {
    Play early(PackConfig("game-QIM087", "[assets.Slot.sounds]\nBonusUnderscore = 1\n"));
    early.Start("bonus-bell");
    ASSERT_TRUE(early.Until("Bonus:freeSpinMeterRollup"));
    early.session.Step();
    ASSERT_THAT(early.Lines({BonusMusic}), SizeIs(1));
    EXPECT_EQ(early.FrameOf(BonusMusic), early.FrameOf("event OnStageStart:Bonus"));

    Play late(PackConfig("game-QIM087", "[assets.Slot.sounds]\nBonusUnderscore = 1000\n"));
    late.Round("bonus-bell", 200000);
    EXPECT_THAT(late.Lines({BonusMusic}), IsEmpty());
    EXPECT_THAT(late.Lines({"StopSound \"BonusUnderscore\""}), IsEmpty());
    EXPECT_TRUE(late.game().Slot->IsSoundPlaying("BonusUnderscore"));
}

// Leaving a tumbling win for the explosion stops the highest win's intro sound, unless a level advanced in the act.
TEST(QIM087, TheTumblingWinCycleStopsTheIntroSoundUnlessALevelAdvanced) {
    for (const bool advanced : {false, true}) {
        Play play(PackConfig("game-QIM087", "[assets.sounds]\nM1Intro = 5\n"), "TABLET/VRX");
        Game& game = play.game();
        game.Utility().highestWin = 2;
        game.Stage->PlaySound("M1Intro");
        game.MetaGame->Metagame.Player.AdvancedDuringThisAct = advanced;
        play.trace.clear();
        EXPECT_EQ(game.MainStates.winCycle->FinishActAlternative(), "explode");
        EXPECT_THAT(play.Lines({"StopSound \"M1Intro\""}), SizeIs(advanced ? 0 : 1)) << advanced;
        EXPECT_EQ(game.Stage->IsSoundPlaying("M1Intro"), advanced);
    }
    Play none(PackConfig("game-QIM087", "[assets.sounds]\nM1Intro = 5\n"), "TABLET/VRX");
    none.game().Stage->PlaySound("M1Intro");
    none.game().Utility().highestWin.reset();
    none.game().MainStates.winCycle->FinishActAlternative();
    EXPECT_TRUE(none.game().Stage->IsSoundPlaying("M1Intro"));
}

}  // namespace
}  // namespace rw::test
