#include <gmock/gmock.h>

#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "features/TUMBLEBLAST/TumbleBlast.h"
#include "host/Host.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST(Blast, ActivatorsWithoutAWinBlastStraightFromTheReelsAndTurnIntoTheReplacement) {
    Play play(PackConfig("tumbleblast"));
    play.Start("blast");
    ASSERT_TRUE(play.Until("Main:explode"));
    Game& game = play.game();
    Explode& explode = *game.MainStates.Slot<Explode>("explode");
    TumbleBlast& blast = explode.Ext<TumbleBlast>();
    // The bonus stage blasts with the very same state.
    EXPECT_EQ(game.BonusStates.Find("explode"), game.MainStates.Find("explode"));
    // The first act landed on the spinning reels: U1 on reel 2, U3 on reel 3, U2 on reel 4.
    EXPECT_FALSE(game.MainUtility->tumbling);
    EXPECT_THAT(play.Lines({"console Fresh Tumble"}), IsEmpty());
    play.session.Step();
    ASSERT_THAT(blast.ExplodeLocations, SizeIs(3));
    EXPECT_EQ(blast.ExplodeLocations[1].reel, 2);
    EXPECT_EQ(blast.ExplodeLocations[1].handler, &TumbleBlast::HandleXBlast);
    EXPECT_EQ(blast.ExplodeLocations[2].handler, &TumbleBlast::HandleBox);
    EXPECT_EQ(blast.ExplodeLocations[3].handler, &TumbleBlast::HandlePlus);
    EXPECT_FALSE(blast.PopLocations.empty());
    for (const ExplodeLocation& activator : blast.ExplodeLocations)
        EXPECT_FALSE(game.MainUtility->SymbolAttr()[activator.reel][activator.segment].show);
    // The first activator names the sound; the smoke is drawn mirrored on the default layer 4, the clouds tinted.
    const int start = play.FrameOf("state Main:explode") + 1;
    EXPECT_EQ(play.FrameOf("PlaySound \"U1\""), start);
    EXPECT_THAT(play.Lines({"draw Main.movie \"U1SmokeOverlay\"", " 4 -1 1"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"U1SmokeOverlay\"", " 4 -1 -1"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"U2SmokeOverlayHorz\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"CloudOverlayX\"", "1,1,0.4,0.2"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"CloudOverlay+\"", "1,0.3,0.6,1"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"CloudOverlaySq\""}), Not(IsEmpty()));

    // When its movies end the act finishes: the activators become F10, and the next act tumbles the blasted cells away.
    ASSERT_TRUE(play.Until("Main:spin"));
    const int transformTo = game.host.evaluator->GetSymbolAtAttributeIndex("Main", "TransformTo", 0);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][2], transformTo);
    EXPECT_TRUE(game.MainUtility->tumbling);
    // The state's end, in the next frame, stops the blast's sound and forgets the activators and the sound for the next blast.
    play.session.Step();
    EXPECT_THAT(play.Lines({"StopSound \"U1\""}), SizeIs(1));
    EXPECT_THAT(blast.ExplodeLocations, IsEmpty());
    EXPECT_EQ(blast.playSound, "");
    for (int frame = 0; frame < 5000 && !play.session.AtRest(); ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"console Continue tumbling"}), SizeIs(1));
    EXPECT_THAT(From(play.States(), "Main:spin"), ElementsAre("Main:spin", "Main:explode", "Main:spin", "Main:idle"));
}

TEST(Blast, AnActWithAWinBlastsAfterItsWinCycleAndASpinPressEndsTheBlastAtOnce) {
    Play play(PackConfig("tumbleblast"));
    play.Start("blast-win");
    ASSERT_TRUE(play.Until("Main:explode"));
    EXPECT_THAT(From(play.States(), "Main:spin"), ElementsAre("Main:spin", "Main:animate", "Main:winCycle", "Main:explode"));
    play.session.Step();
    play.session.Step();
    play.Press();
    play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:spin");
    EXPECT_TRUE(play.game().MainStates.Slot<Explode>("explode")->Slammed);
}

// The canvas has no explode state of its own: the blast still ends when its movies do, or at once at a press of space.
TEST(Blast, OnTheCanvasTheBlastEndsByItsMoviesOrASpinPress) {
    // The canvas spins at the space bar; it is held for one frame.
    const auto space = [](Play& play) {
        play.session.host.PressKey(dev::KeySpace);
        play.session.Step();
        play.session.host.ReleaseKey(dev::KeySpace);
    };
    {
        Play play(PackConfig("tumbleblast"), "CANVAS");
        play.session.host.ArmGaffe("blast");
        space(play);
        for (int frame = 0; frame < 3000 && !play.session.AtRest(); ++frame) play.session.Step();
        EXPECT_TRUE(play.session.AtRest()) << play.session.StateName();
        EXPECT_THAT(From(play.States(), "Main:spin"), ElementsAre("Main:spin", "Main:explode", "Main:spin", "Main:idle"));
    }
    Play play(PackConfig("tumbleblast"), "CANVAS");
    play.session.host.ArmGaffe("blast");
    space(play);
    ASSERT_TRUE(play.Until("Main:explode"));
    play.session.Step();
    space(play);
    EXPECT_EQ(play.session.StateName(), "Main:spin");
    EXPECT_TRUE(play.game().MainStates.Slot<Explode>("explode")->Slammed);
}

TEST(Blast, AMovieThatTheGameLacksHoldsNothing) {
    dev::Config config = PackConfig("tumbleblast");
    for (auto& [screen, assets] : config.assets)
        std::erase_if(assets, [](const dev::AssetDecl& asset) { return asset.name == "U1SmokeOverlay" || asset.name == "CloudOverlayX"; });
    Play play(std::move(config));
    play.Start("blast");
    for (int frame = 0; frame < 3000 && !play.session.AtRest(); ++frame) play.session.Step();
    EXPECT_TRUE(play.session.AtRest()) << play.session.StateName();
    EXPECT_THAT(From(play.States(), "Main:spin"), ElementsAre("Main:spin", "Main:explode", "Main:spin", "Main:idle"));
}

TEST(Blast, WithoutAReplacementSymbolTheErrorNamesTheAttribute) {
    Play play(PackConfig("tumbleblast", "[maths.attributes]\nF10 = \"\"\n"));
    play.Start("blast");
    try {
        for (int frame = 0; frame < 2000; ++frame) play.session.Step();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"TransformTo\""));
    }
}

}  // namespace
}  // namespace rw::test
