#include <gmock/gmock.h>

#include "common/Library/Settings.h"
#include "common/Transition/Components.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"
#include "core/Error.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

Point CellMiddle(Game& game, int reel, int segment) {
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.Cell(reel, segment);
    return {cell.x + settings.symbolWidth / 2, cell.y + settings.symbolHeight / 2};
}

TEST(PickBonusMajor, OnlyACellOfThePickReelsPicksAndItRevealsTheHostsMajor) {
    Play play(PackConfig("pickbonusmajor"), "TABLET/VRX");
    play.Start("major");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    Game& game = play.game();
    // Reels 2 to 4 of three rows are offered; a touch on reel 1, or on a cell's border, picks nothing.
    EXPECT_THAT(game.PickTargets(), SizeIs(9));
    play.Tap(CellMiddle(game, 1, 2));
    const CellPoint& corner = game.Settings2->Cell(3, 1);
    play.Tap({corner.x, corner.y});
    for (int frame = 0; frame < 60; ++frame) play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:PickLoop");
    EXPECT_FALSE(PBMajorOf(game).pickPosition);
    EXPECT_THAT(play.Lines({"B1PickLoop"}), Not(IsEmpty()));

    play.Tap(CellMiddle(game, 4, 3));
    const PBMajor& major = PBMajorOf(game);
    ASSERT_TRUE(major.pickPosition);
    EXPECT_EQ(major.pickPosition->r, 4);
    EXPECT_EQ(major.pickPosition->s, 3);
    EXPECT_EQ(major.pickSymbol, "M2");
    ASSERT_TRUE(play.Until("Main:PickOutro"));
    play.session.Step();
    play.session.Step();
    // The moving outro draws the major's static, from the touched cell towards the layout's cell.
    EXPECT_THAT(play.Lines({"sprite \"M2\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "TransitionPick"}), Not(IsEmpty()));
    for (int frame = 0; frame < 600 && !game.InBonus(); ++frame) play.session.Step();
    EXPECT_TRUE(game.InBonus());
    EXPECT_THAT(play.Lines({"movie \"TransitionIntroM2\""}), Not(IsEmpty()));
}

// The moving outro reads the record's positions as it plays: a layer that replaces them after the pack has loaded moves the
// static its own way.
TEST(PickBonusMajor, TheMovingOutroFollowsPositionsReplacedAfterThePackLoaded) {
    Play play(PackConfig("pickbonusmajor"), "TABLET/VRX");
    Game& game = play.game();
    PBMajorOf(game).GetPickPosition = {Number(100.0), Number(200.0)};
    PBMajorOf(game).GetFinalPosition = {Number(300.0), Number(400.0)};
    play.Start("major");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    play.Tap(CellMiddle(game, 4, 3));
    ASSERT_TRUE(play.Until("Main:PickOutro"));
    play.trace.clear();
    for (int frame = 0; frame < 600 && play.session.StateName() == "Main:PickOutro"; ++frame) play.session.Step();
    const std::vector<std::string> outro = play.Lines({"Slot.sprite \"M2\""});
    ASSERT_THAT(outro, Not(IsEmpty()));
    EXPECT_THAT(outro.front(), testing::HasSubstr("sprite \"M2\" 100 200 "));
    EXPECT_THAT(outro.back(), testing::HasSubstr("sprite \"M2\" 300 400 "));
}

TEST(PickBonusMajor, TheMovieOutroPlaysTheTouchedCellsMovie) {
    Play play(PackConfig("pickbonusmajor-movie"), "TABLET/VRX");
    play.Start("major");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    play.Tap(CellMiddle(play.game(), 2, 1));
    ASSERT_TRUE(play.Until("Main:PickOutro"));
    play.session.Step();
    play.session.Step();
    EXPECT_THAT(play.Lines({"movie \"PickAnim21\""}), Not(IsEmpty()));
}

TEST(PickBonusMajor, ATriggerWithoutItsTargetSymbolIsAnErrorNamingTheField) {
    Play play(PackConfig("pickbonusmajor"), "TABLET/VRX");
    play.Start("major");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    Game& game = play.game();
    game.CurrentAct().EraseExt<PBMajorAct>();
    EXPECT_THROW(
        try { play.Tap(CellMiddle(game, 3, 2)); } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("targetSymbol"));
            throw;
        },
        Error);
}

// The moving outro ends with its move, once more than MOVE.DURATION seconds have passed, and with a move that a layer made
// longer.
TEST(PickBonusMajor, TheMovingOutroEndsWithItsMove) {
    Play play(PackConfig("pickbonusmajor"), "TABLET/VRX");
    Game& game = play.game();
    TransitionState& outro = game.TransitionStates.Find("PickOutro")->As<TransitionState>();
    Condition& done = *outro.StateDoneCondition;
    EXPECT_FALSE(done.Evaluate(&outro, 1.0));
    EXPECT_TRUE(done.Evaluate(&outro, 1.01));
    outro.Components[1]->As<MoveComponent>().Duration = Number(2.0);
    EXPECT_FALSE(done.Evaluate(&outro, 1.5));
    EXPECT_TRUE(done.Evaluate(&outro, 2.01));
}

// The moving outro's sprite is the picked symbol, with OUTRO_NAME after it only where USE_OUTRO_NAME is set; the intro swaps
// the stages at 1.5 seconds.
TEST(PickBonusMajor, TheOutroSpriteTakesItsSuffixOnlyWhenAskedAndTheIntroSwapsAtOneAndAHalfSeconds) {
    for (const bool suffix : {false, true}) {
        dev::Config config = PackConfig("pickbonusmajor");
        config.layout.Set("GAME_FEATURE.PICK_BONUS_MAJOR_CONFIG.OUTRO_NAME", Tree("Glow"));
        if (suffix) config.layout.Set("GAME_FEATURE.PICK_BONUS_MAJOR_CONFIG.USE_OUTRO_NAME", Tree("TRUE"));
        Play play(config, "TABLET/VRX");
        PBMajor& major = PBMajorOf(play.game());
        major.pickSymbol = "M3";
        EXPECT_EQ(major.GetOutroName(), suffix ? "M3Glow" : "M3");
    }
    Play play(PackConfig("pickbonusmajor"), "TABLET/VRX");
    TransitionState& intro = play.game().TransitionStates.Find("TransitionIntro")->As<TransitionState>();
    EXPECT_FALSE(intro.SwapStageCondition->Evaluate(&intro, 1.49));
    EXPECT_TRUE(intro.SwapStageCondition->Evaluate(&intro, 1.5));
}

}  // namespace
}  // namespace rw::test
