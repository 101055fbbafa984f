#include <gmock/gmock.h>

#include <sstream>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/TransitionState.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"
#include "features/STACKS/Stacks.h"
#include "games/QIM105/QIM105.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The overlay numbers that the rounds played, in order.
std::vector<int> OverlaysPlayed(const Play& play) {
    std::vector<int> played;
    for (const std::string& line : play.Lines({"PlaySound", "ReelSpinOverlay"}))
        played.push_back(std::stoi(line.substr(line.find("ReelSpinOverlay") + 15)));
    return played;
}

std::string OverlayLayout(std::string_view type, int count, double chance) {
    return fmt::format("[layout.GAME_FEATURE.SPIN_SOUND_OVERLAY]\nTYPE = \"{}\"\nCOUNTER = \"{}\"\nCHANCE_OF_PLAYING = \"{}\"\n", type,
                       count, chance);
}

TEST(QIM105, TheSettingsComeFromTheInterfaceTagsAndKeepTheLayoutsAnimationScales) {
    Play play(PackConfig("game-QIM105"));
    Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(std::pair(settings.symbolWidth, settings.symbolHeight), std::pair(232.0, 166.0));
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, 166.0 / 184);
    EXPECT_EQ(std::pair(settings.reelStripStart.x, settings.reelStripStart.y), std::pair(140.0, 70.0));
    // Computed, they would be the symbol over the movie size; the layout's stand.
    EXPECT_EQ(std::pair(settings.horizontalAnimationScale, settings.verticalAnimationScale), std::pair(1.04, 0.74));
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_EQ(settings.backgroundOffsets->at("Bonus").y, -20);
    EXPECT_EQ(settings.backgroundOffsets->at("Main").y, 0);
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").Height, 900);
    EXPECT_EQ(settings.postRollup, "TRUE");
    EXPECT_EQ(settings.creditDisplay->alignment, "center");
    EXPECT_EQ(settings.retrigger->y, -40);
    // The layers are the layout's own LAYERS, not under the interface tags.
    EXPECT_EQ(settings.retrigger->z, 100);
    EXPECT_EQ(settings.stackAnimation, -3);
    const SuperStackPlacement& stacks = settings.Ext<QIM105::StackSettings>().SuperStackAttributes;
    EXPECT_EQ(std::tuple(stacks.XOffset, stacks.YOffset, stacks.XScale, stacks.YScale), std::tuple(-6.0, -8.0, 1.02, 1.04));

    // A size table in the layout adds no symbol offsets: the template's zero entry for "B1" is the only one.
    Play sized(PackConfig("game-QIM105", "[layout.INTERFACE.SPRITE_SIZES.M1]\nXOFFSET = \"5\"\nYOFFSET = \"6\"\n"));
    const auto& offsets = ActiveSettings(sized.game()).symbolOffsets;
    ASSERT_EQ(offsets.size(), 1u);
    ASSERT_TRUE(offsets.contains("B1"));
    EXPECT_EQ(offsets.at("B1").offset.value_or(Point{1, 1}).x, 0);
}

// Every stack is moved by the offsets; only one across five reels takes the scales. The window is centred on the movie's
// middle shifted by the offset from centre, and the layer is just above the cells' movies, not the layout's stack layer.
TEST(QIM105, ACroppedStackIsMovedByTheAttributesAndScaledOnlyAcrossFiveReels) {
    Play play(PackConfig("game-QIM105"));
    play.session.Step();
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    const double windowScaleX = game.Platform->Settings->reelArea.width / 1160,
                 windowScaleY = game.Platform->Settings->reelArea.height / 664;
    for (const auto& [width, scale] : {std::pair(4, Point{1, 1}), {5, Point{1.02, 1.04}}}) {
        play.trace.clear();
        const SuperStack stack{.startReel = 1, .width = width, .symbolName = "HP1"};
        EXPECT_FALSE(SuperStackDrawingOf(game).AnimateCroppedSuperStack(stack, "HP1SuperStack", std::nullopt, 40.0, 2.0, 1.0, 3.0, 4.0));
        const std::vector<std::string> drawn = LastDrawOf(play, "movie", "HP1SuperStack");
        ASSERT_GE(drawn.size(), 7u) << width;
        EXPECT_DOUBLE_EQ(std::stod(drawn[0]), settings.Cell(1, 1).x - 6 + 3) << width;
        EXPECT_DOUBLE_EQ(std::stod(drawn[1]), settings.reelStripStart.y - 8 + 4) << width;
        EXPECT_EQ(std::stoi(drawn[2]), game.Layer("SymbolAnimation") + 1) << width;
        EXPECT_NEAR(std::stod(drawn[3]), windowScaleX * scale.x * 2, 1e-4) << width;
        EXPECT_NEAR(std::stod(drawn[4]), windowScaleY * scale.y, 1e-4) << width;
        double left = 0, top = 0, right = 0;
        ASSERT_EQ(std::sscanf(drawn[6].c_str(), "%lf,%lf,%lf", &left, &top, &right), 3) << drawn[6];
        EXPECT_NEAR((left + right) / 2, 1160 / 2 + 40, 0.5) << width;
    }
    // A depth given stands.
    SuperStackDrawingOf(game).AnimateCroppedSuperStack({.startReel = 2, .width = 3, .symbolName = "HP1"}, "HP1SuperStack", 7, std::nullopt,
                                                       std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(LastDrawOf(play, "movie", "HP1SuperStack")[2], "7");
}

// In turn, the rounds whose roll fails move nothing on; at random, never the same twice in a row; at random among one, that one.
TEST(QIM105, TheOverlayGoesRoundInTurnOrAtRandomOnTheSpinsWhoseRollPasses) {
    {
        Play play(PackConfig("game-QIM105", OverlayLayout("SEQUENTIAL", 3, 0.5)));
        for (int round = 0; round < 12; ++round) play.Round("no-win");
        const std::vector<int> played = OverlaysPlayed(play);
        ASSERT_GE(played.size(), 4u);
        EXPECT_LT(played.size(), 12u);
        for (std::size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i], static_cast<int>(i % 3) + 1) << i;
    }
    {
        Play play(PackConfig("game-QIM105", OverlayLayout("RANDOM", 3, 1)));
        for (int round = 0; round < 12; ++round) play.Round("no-win");
        const std::vector<int> played = OverlaysPlayed(play);
        ASSERT_EQ(played.size(), 12u);
        for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << i;
    }
    {
        Play play(PackConfig("game-QIM105", OverlayLayout("RANDOM", 1, 1)));
        for (int round = 0; round < 3; ++round) play.Round("no-win");
        EXPECT_THAT(OverlaysPlayed(play), ElementsAre(1, 1, 1));
    }
    {
        Play play(PackConfig("game-QIM105", "[layout.GAME_FEATURE.SPIN_SOUND_OVERLAY]\nCHANCE_OF_PLAYING = \"\"\n"));
        play.Round("no-win");
        EXPECT_THAT(OverlaysPlayed(play), IsEmpty()) << "a missing chance reads 0";
    }
}

// The free spins' spin state is a copy of the main one made after the overlay is added, so the free spins sound it too.
TEST(QIM105, TheFreeSpinsPlayTheOverlayToo) {
    Play play(PackConfig("game-QIM105", OverlayLayout("SEQUENTIAL", 2, 1)), "TABLET/VRX");
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("major", "Main:PickLoop"));
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(3, 2);
    play.Tap({cell.x + settings.symbolWidth / 2, cell.y + settings.symbolHeight / 2});
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    EXPECT_THAT(play.Lines({"Bonus.PlaySound", "ReelSpinOverlay1"}), Not(IsEmpty()));
}

// Slammed with fade on slam, the overlay fades to silence and then stops; unslammed it stops with the spin; with the spin
// sound trailing, or frozen, it plays on.
TEST(QIM105, TheSpinsEndStopsOrFadesTheOverlayByTheSpinSoundsRules) {
    const std::string always = OverlayLayout("SEQUENTIAL", 1, 1);
    for (const auto& [extra, slam, stops, fades] : {std::tuple(std::string(), true, true, true),
                                                    {std::string(), false, true, false},
                                                    {"[layout.SOUND.SPIN_SOUND]\nFADE_ON_SLAM = \"FALSE\"\n", true, true, false},
                                                    {"[layout.SOUND.SPIN_SOUND]\nTRAIL = \"TRUE\"\n", false, false, false},
                                                    {"[layout.SOUND.SPIN_SOUND]\nTYPE = \"FROZEN\"\n", true, false, false}}) {
        Play play(PackConfig("game-QIM105", always + extra));
        play.Start("no-win");
        for (int frame = 0; frame < 5; ++frame) play.session.Step();
        if (slam) play.Start("");
        for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
        for (int frame = 0; frame < 60; ++frame) play.session.Step();
        const std::string label = Cat(extra, slam);
        EXPECT_EQ(!play.Lines({"StopSound", "ReelSpinOverlay1"}).empty(), stops) << label;
        EXPECT_EQ(!play.Lines({"SetSoundVolume", "ReelSpinOverlay1"}).empty(), fades) << label;
        if (fades) {
            EXPECT_GT(play.FrameOf("StopSound \"ReelSpinOverlay1\""), play.FrameOf("SetSoundVolume \"ReelSpinOverlay1\"")) << label;
        }
    }
}

// The layout names the moving static, yet the pick reveals through the picked cell's movie; the chain runs pick loop,
// outro, intro into the bonus, and the free spins show the major's banner.
TEST(QIM105, ThePickAlwaysRevealsThroughTheCellsMovieIntoTheBonus) {
    Play play(PackConfig("game-QIM105"), "TABLET/VRX");
    Game& game = play.game();
    EXPECT_EQ(PBMajorOf(game).outroType, "movie");
    ASSERT_TRUE(play.Enter("major", "Main:PickLoop"));
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(3, 2);
    play.Tap({cell.x + settings.symbolWidth / 2, cell.y + settings.symbolHeight / 2});
    for (int frame = 0; frame < 2000 && !game.InBonus(); ++frame) play.session.Step();
    ASSERT_TRUE(game.InBonus());
    EXPECT_THAT(play.Lines({"movie \"PickAnim32\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "TransitionPick"}), IsEmpty()) << "no moving static";
    const std::vector<std::string> states = play.States();
    const auto loop = std::find(states.begin(), states.end(), "Main:PickLoop");
    ASSERT_NE(loop, states.end());
    EXPECT_THAT(std::vector(loop, std::min(loop + 3, states.end())),
                ElementsAre("Main:PickLoop", "Main:PickOutro", Cat("Main:", game.TransitionStates.Find("TransitionIntro")->Name)));
    for (const Banner& entry : game.BannerManager->Current())
        EXPECT_EQ(entry.enabled, entry.tag == "LogoBanner" || entry.tag == "HP3Stacked") << entry.tag;
}

// The pack hooks only the outro that the layout chose when it loaded, here the moving static: the movie outro that the game
// takes afterwards plays as the pack built it, with the transition flag up and nothing told to the bridge at its end.
TEST(QIM105, TheMovieOutroTakenAfterLoadPlaysWithoutThePacksOutroHooks) {
    Play play(PackConfig("game-QIM105", "bridge = true\n"), "TABLET/VRX");
    Game& game = play.game();
    const Ref<State> outro = game.TransitionStates.Find("PickOutro");
    ASSERT_TRUE(play.Enter("major", "Main:PickLoop"));
    EXPECT_FALSE(game.TransitionPlaying) << "the loop keeps its hooks";
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(3, 2);
    play.Tap({cell.x + settings.symbolWidth / 2, cell.y + settings.symbolHeight / 2});
    int outroFrames = 0, flagged = 0;
    std::size_t outroEnd = 0;
    for (int frame = 0; frame < 2000 && !game.InBonus(); ++frame) {
        play.session.Step();
        if (game.CurrentTransition == outro) {
            ++outroFrames;
            flagged += game.TransitionPlaying;
            outroEnd = play.trace.size();
        }
    }
    ASSERT_TRUE(game.InBonus());
    ASSERT_GT(outroFrames, 1);
    EXPECT_EQ(flagged, outroFrames);
    const std::vector<std::string> after(play.trace.begin() + static_cast<std::ptrdiff_t>(outroEnd), play.trace.end());
    EXPECT_TRUE(std::none_of(after.begin(), after.end(), [](const std::string& line) {
        return line.find("bridge") != std::string::npos && line.find("OnTransitionStart") != std::string::npos;
    }));
}

}  // namespace
}  // namespace rw::test
