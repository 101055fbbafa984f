#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// Activators land on reels 2 and 4: the one on reel 4 is drawn as "SF2" on the spinning reels and at rest, the one on
// reel 2 as itself.
TEST(QIM200Activator, OnReel4TheActivatorWearsItsOwnArt) {
    Play play(PackConfig("family-QIM200"));
    play.Round("trigger");
    EXPECT_THAT(play.Lines({"sprite \"SF2\""}), Not(IsEmpty()));
    const int spin = play.FrameOf("state Main:spin"), landed = play.FrameOf("state Main:animate");
    ASSERT_GT(landed, spin);
    EXPECT_GT(play.FrameOf("sprite \"SF2\""), spin);
    EXPECT_LT(play.FrameOf("sprite \"SF2\""), landed) << "on the spinning reel, after the packs have configured the reels";
    EXPECT_THAT(play.Lines({"sprite \"SF\""}), Not(IsEmpty()));
}

// A reel's landing sounds as its bounce-down begins, but the anticipation of the next reel is decided only when that
// bounce-down has ended.
TEST(QIM200Reels, TheNextReelsAnticipationComesAfterTheBounceDown) {
    Play play(PackConfig("family-QIM200"));
    play.Round("anticipation");
    const int landed = play.FrameOf("PlaySound \"ReelStop2\""), anticipation = play.FrameOf("event AnticipationTriggered");
    ASSERT_GE(landed, 0);
    ASSERT_GT(anticipation, landed);
    bool onBounceUp = false;
    for (const std::string& line : play.Lines({"event ReelSpinnerBounceUp"})) onBounceUp = onBounceUp || std::stoi(line) == anticipation;
    EXPECT_TRUE(onBounceUp);
}

// The transition into the free spins silences the main stage as it starts.
TEST(QIM200Transitions, TheWayIntoTheBonusSilencesTheStage) {
    Play play(PackConfig("family-QIM200"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:Transition0"));
    play.session.Step();
    const int start = play.FrameOf("state Main:Transition0"), silence = play.FrameOf("sound Main.StopAllSounds");
    EXPECT_GE(silence, start);
    EXPECT_LE(silence, start + 1);
}

// Five reels of four rows on the family's settings, without the packs' play.
struct QIM200Layer : LayerTest {
    Game& game = BootFamily();

    Game& BootFamily() {
        testHost.reels = 5;
        testHost.rows = 4;
        testHost.SetScene({{"SYMBOL/WIDTH", "240"},
                           {"SYMBOL/HEIGHT", "160"},
                           {"DIVIDER/WIDTH", "4"},
                           {"DIVIDER/HEIGHT", "6"},
                           {"REELS_TOP_LEFT/X", "100"},
                           {"REELS_TOP_LEFT/Y", "80"}});
        return Boot({{"features/TUMBLING"}, {"features/TUMBLETRIGGERS"}, {"families/QIM200"}}, "16X10_4X5_SETTINGS");
    }
};

// Symbols and win boxes alike are scaled from the family's 192 by 128 art, and the rows touch.
TEST_F(QIM200Layer, SymbolsAndWinBoxesScaleFromTheFamilysArt) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.horizontalSymbolScale, settings.verticalSymbolScale), std::pair(240.0 / 192, 160.0 / 128));
    EXPECT_EQ(settings.Keys.Number("horizontalWinboxScale"), 240.0 / 192);
    EXPECT_EQ(settings.Keys.Number("verticalWinboxScale"), 160.0 / 128);
    EXPECT_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, 160) << "no divider between rows";
}

// The stage's own reel fade at its own size, else the shared one-pixel dim stretched over five reels and four dividers by
// four rows.
TEST_F(QIM200Layer, TheWinCycleDimsTheReelAreaOnTheReelFadeLayer) {
    testHost.slot.sprites = {"common_Dim"};
    for (Surface* surface : std::initializer_list<Surface*>{&*game.MainStage, &*game.Slot})
        surface->DrawSprite.Wrap([](Previous<&Surface::DrawSprite> previous, Surface& self, std::string_view name, double x, double y,
                                    int layer, const Tint& color, const Rect* source, double scaleX, double scaleY,
                                    const SpriteOptions& options) {
            self.game.Print("{} {} {} {} {} {}", name, x, y, layer, scaleX, scaleY);
            previous(self, name, x, y, layer, color, source, scaleX, scaleY, options);
        });
    game.Stage = game.MainStage;
    const int fade = game.Layer("ReelFade");
    testHost.printed.clear();
    game.MainStates.winCycle->DimNonWinningSymbols();
    testHost.main.sprites = {"ReelFade"};
    game.MainStates.winCycle->DimNonWinningSymbols();
    EXPECT_THAT(testHost.printed, testing::ElementsAre(fmt::format("common_Dim 100 80 {} {} 640", fade, 5 * 240 + 4 * 4),
                                                       fmt::format("ReelFade 100 80 {} 1 1", fade)));
}

// The reel-spin sound stops with the spin state where the layout does not let it trail, and after a slam even where it does.
TEST_F(QIM200Layer, TheSpinSoundStopsWithTheSpinUnlessItTrailsUnslammed) {
    struct Case {
        const char* trail;
        bool slammed, stops;
    };
    game.GameResults["Main"].acts.push_back({});
    for (const Case& each : {Case{"FALSE", false, true}, Case{"TRUE", false, false}, Case{"TRUE", true, true}}) {
        testHost.SetScene({{"SOUND.SPIN_SOUND/TRAIL", each.trail}});
        SpinSound& sound = *SpinSoundOf(game);
        sound.SpinSoundIndex = 3;
        sound.Slammed = each.slammed;
        game.Stage = game.MainStage;
        testHost.log.clear();
        game.MainStates.spin->OnStateEnd(nullptr);
        EXPECT_EQ(!testHost.log.Starting("Main.StopSound ReelSpin3").empty(), each.stops) << each.trail << " " << each.slammed;
    }
}

// Continuous animation: the award on show plays on the animation layer whether or not it was prepared, a prepared cell
// outside it plays on the static layer, and a cell that is neither plays nothing.
TEST_F(QIM200Layer, ContinuousAnimationLiftsOnlyTheAwardOnShow) {
    game.Stage = game.MainStage;
    StageUtility& utility = *game.MainUtility;
    static_cast<Grid<int>&>(utility.VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, 2));
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    utility.AnimateMatrix = Grid<bool>::Filled(5, List<bool>::Filled(4, false));
    cells[1][1].winningSymbol = true;
    utility.AnimateMatrix[2][1] = true;
    cells[3][1].winningSymbol = true, utility.AnimateMatrix[3][1] = true;
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition = [](WinCycle&, int reel, int segment) -> std::optional<std::string> {
        return fmt::format("M{}{}", reel, segment);
    };
    winCycle.DrawSymbolMovieAtPosition = [](WinCycle& self, int, int, std::string_view name, std::optional<int>) {
        self.game.Print("{} {}", name, self.game.Layer("SymbolAnimation"));
    };
    const int animation = game.Layer("SymbolAnimation"), still = game.Layer("SymbolStatic");
    ASSERT_NE(animation, still);
    testHost.printed.clear();
    winCycle.DoContinuousAnimation(nullptr);
    EXPECT_THAT(testHost.printed,
                testing::ElementsAre(fmt::format("M11 {}", animation), fmt::format("M21 {}", still), fmt::format("M31 {}", animation)));
    EXPECT_EQ(game.Layer("SymbolAnimation"), animation) << "restored";
}

// A symbol half above the reel window loses its top rows, cut in image pixels, and is drawn at the window's top; one wholly
// above it is not drawn.
TEST_F(QIM200Layer, ASymbolAboveTheWindowIsCutAtItsTop) {
    game.Stage = game.MainStage;
    const CellPoint& top = game.Settings2->Cell(1, 1);
    const DrawnSymbol half = game.Reel->DrawSymbol(2, 1, 1, 0, -80, 0, false);
    ASSERT_TRUE(half.drawn);
    ASSERT_TRUE(half.source);
    EXPECT_EQ(half.y, top.y);
    EXPECT_EQ(half.source->top, 80 / 1.25);
    EXPECT_EQ(half.source->bottom, 128);
    EXPECT_EQ(half.source->right, 192);
    EXPECT_FALSE(game.Reel->DrawSymbol(2, 1, 1, 0, 0, -1, false).drawn) << "a whole symbol height above";
}

}  // namespace
}  // namespace rw::test
