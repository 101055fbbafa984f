#include <gmock/gmock.h>

#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "families/QIM033/QIM033.h"
#include "tests/families/QIM032/PickPlay.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

const std::vector<std::string_view> DoorStates = {"Main:PickIntro",
                                                  "Main:PickLoop",
                                                  "Main:PickReveal",
                                                  "Main:PickRollup",
                                                  "Main:PickRevealOutro",
                                                  "Main:returnFromBonus",
                                                  "Main:returnFromBonusWinCycle"};

// Every road into the door pick passes through animate, which leads into it. A pick act that wins no more than the bet,
// leads nowhere and whose first award is not of the bonus symbol used to go past animate, and its pick, to the win cycle.
// A pick whose reels 1, 3 and 5 never showed the bonus symbol has no door to wait for, and goes on. Each pays the act once.
TEST(QIM033Pick, EveryPickActReachesThePickThroughAnimateAndIsPaidOnce) {
    struct Case {
        std::string_view gaffe;
        std::vector<std::string_view> road;
        std::string_view config = "";
    };
    const std::string_view pickSymbolApart = "[maths.attributes]\nB1 = \"Bonus\"\nM1 = \"PickBonus\"\n";
    for (const Case& test : {Case{"door-pick", {"Main:spin", "Main:animate"}}, Case{"door-pick-nothing", {"Main:spin", "Main:animate"}},
                             Case{"door-pick-nothing", {"Main:spin", "Main:animate"}, pickSymbolApart},
                             Case{"door-pick-bell", {"Main:spin", "Main:bell", "Main:animate"}},
                             Case{"door-pick-loot", {"Main:spin", "Main:VardleLineDance", "Main:animate"}},
                             Case{"door-pick-no-doors", {"Main:spin", "Main:animate"}}}) {
        Play play(PackConfig("family-QIM033", std::string(test.config)));
        PlayPick(play, test.gaffe);
        ASSERT_TRUE(Settled(play)) << test.gaffe << " " << test.config;
        std::vector<std::string_view> road = test.road;
        road.insert(road.end(), DoorStates.begin(), DoorStates.end());
        EXPECT_TRUE(InOrder(play.States(), road)) << test.gaffe << " " << test.config;
        EXPECT_EQ(CreditsGap(play), Money()) << test.gaffe << " " << test.config;
    }
}

// An act that reaches animate without a pick goes on to the win cycle, through the preview of its lines only where the
// layout shows the preview, and not for real-money play alone.
TEST(QIM033Animate, AnActWithoutAPickGoesFromAnimateToThePreviewOnlyWhereTheLayoutShowsIt) {
    struct Case {
        std::string_view layout, after;
    };
    const std::string wildLine = "[gaffes.wild-line]\nstops = [23, 23, 23, 23, 23]\n";
    for (const Case& test : {Case{"", "Main:winCycle"}, Case{"[layout.PRESENTATION.PRESHOW]\nSHOW = \"TRUE\"\n", "Main:preShow"}}) {
        Play play(PackConfig("family-QIM033", wildLine + std::string(test.layout)));
        ASSERT_TRUE(play.Enter("wild-line", "Main:animate")) << test.layout;
        for (int frame = 0; frame < 600 && play.session.StateName() == "Main:animate"; ++frame) play.session.Step();
        EXPECT_EQ(play.session.StateName(), test.after) << test.layout;
    }
}

// The zoom of animate lasts as long as the act's longest win movie, whether or not the layout asks the framework for that.
TEST(QIM033Animate, TheZoomLastsAsLongAsTheLongestWinMovie) {
    for (const std::string_view longest : {"FALSE", "TRUE"}) {
        Play play(PackConfig("family-QIM033", Cat("[layout.PRESENTATION.ANIMATE.ZOOM]\nZOOM = \"TRUE\"\nEASING_FUNCTION = \"outQuad\"\n",
                                                  "SCALE_UP_TIMER = \"0.25\"\nSCALE_DOWN_TIMER = \"0.25\"\nSCALE_PERCENTAGE = \"0.15\"\n",
                                                  "USE_LONGEST_MOVIE = \"", longest, "\"\n[assets.movies]\nB1 = [224, 224, 1.25]\n")));
        ASSERT_TRUE(play.Enter("door-pick", "Main:animate")) << longest;
        Game& game = play.game();
        Animate& animate = *game.MainStates.animate;
        const std::string& movie = animate.Ext<LongestWinMovie>().longestMovie;
        ASSERT_FALSE(movie.empty()) << longest;
        EXPECT_GT(animate.ForceQuitAnimatetimer, 0) << longest;
        EXPECT_EQ(animate.ForceQuitAnimatetimer, SymbolSurface(game).GetMovieDuration(movie)) << longest;
    }
}

// The bell is the character's beckoning: no bell sound, no dim; the pick's intro sound follows it.
TEST(QIM033Pick, TheCharacterBeckonsInPlaceOfTheBell) {
    Play play(PackConfig("family-QIM033"));
    PlayPick(play, "door-pick-bell");
    EXPECT_THAT(play.Lines({"PlaySound \"ZantorPick"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"Bell\""}), IsEmpty());
    EXPECT_GT(play.FrameOf("PlaySound \"PickTranIntro\""), play.FrameOf("state Main:bell"));
}

// The front door is reel 3's; reels 1 and 5 have side doors, whose explosion and dimmed art take "Side".
TEST(QIM033Pick, TheTouchedDoorExplodesByItsKindAndTheOthersDimToTheLaterOptions) {
    struct Case {
        int place;
        std::string_view explosion, dim;
    };
    for (const Case& test : {Case{1, "\"DoorExplode\"", "\"DoorDimSide\""}, Case{0, "\"DoorExplodeSide\"", "\"DoorDim\""}}) {
        Play play(PackConfig("family-QIM033"));
        PlayPick(play, "door-pick", test.place);
        EXPECT_THAT(play.Lines({"draw", test.explosion}), Not(IsEmpty())) << test.place;
        EXPECT_THAT(play.Lines({"sprite", test.dim}), Not(IsEmpty())) << test.place;
        // The touched door shows five times the bet; the first and second others two and ten times.
        EXPECT_THAT(play.Lines({"\"PickFont\" \"250.00\""}), Not(IsEmpty()));
        EXPECT_THAT(play.Lines({"\"DimFont\" \"100.00\""}), Not(IsEmpty()));
        EXPECT_THAT(play.Lines({"\"DimFont\" \"500.00\""}), Not(IsEmpty()));
    }
}

// A touch is taken as it goes down, on the touch area's edge too; the pick's win reaches the meters only with the roll-up.
TEST(QIM033Pick, ATouchGoingDownOnTheEdgePicksAndTheWinCountsFromTheRollUp) {
    Play play(PackConfig("family-QIM033"));
    ASSERT_TRUE(play.Enter("door-pick", "Main:PickLoop"));
    const std::vector<Area> targets = play.game().PickTargets();
    ASSERT_EQ(targets.size(), 3u);
    const Money before = play.game().MainUtility->credits;
    play.session.host.MoveMouse({targets[2].x + targets[2].width, targets[2].y});
    play.session.host.PressButton(MOUSE_LEFT);
    play.session.Step();
    play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:PickReveal");
    EXPECT_EQ(PickOf(play.game()).pick, 5);
    EXPECT_EQ(play.game().MainUtility->credits, before) << "not while the door explodes";
    ASSERT_TRUE(play.Until("Main:PickRollup"));
    play.session.Step();
    EXPECT_EQ(play.game().MainUtility->credits, before + Money(25000));
}

// During the pick the roll-up plays the pick's own pair, and ends with its end sound though the natural end bakes it in.
TEST(QIM033Pick, ThePickRollsUpWithItsOwnSounds) {
    Play play(PackConfig("family-QIM033", "[layout.ROLLUP.Main]\nTERM_BAKED_IN = \"TRUE\"\n"));
    PlayPick(play, "door-pick");
    const int rollup = play.FrameOf("state Main:PickRollup");
    EXPECT_GE(play.FrameOf("PlaySound \"BonusRollup\" loop"), rollup);
    EXPECT_GT(play.FrameOf("PlaySound \"BonusRollupTerm\""), rollup);
    EXPECT_THAT(play.Lines({"PlaySound \"Rollup"}), IsEmpty());
}

// The family's roll-up sets the music's volume on its voice as it starts, where the framework's goes through the music
// player: ducked for a tier, silent for a celebration; the tier's sound starts with it.
TEST(QIM033Pick, ARollUpDucksOrMutesTheMusicOnItsVoiceAsItStarts) {
    struct Case {
        int times;
        std::string_view sound, volume;
    };
    for (const Case& test : {Case{2, "\"Rollup2\"", " 0.5"}, Case{10, "\"Rollup3\"", " 0"}}) {
        Play play(PackConfig("family-QIM033", "[layout.SOUND]\nBEAT_MAPPING_ROLLUP = \"TRUE\"\nBEAT_MAPPING_CELEBRATION = \"TRUE\"\n"));
        ASSERT_TRUE(play.Until("Main:idle"));
        Game& game = play.game();
        RollupPlayer& player = *game.RollupPlayer;
        const host::Voice music = game.Stage->PlaySound("BaseUnderscore", "loop");
        game.MainUtility->UnderscoreVoice = music;
        player.UnderscoreName = "BaseUnderscore";
        play.trace.clear();
        const Money bet = game.MainUtility->GetBet();
        player.Start(bet * test.times, bet, std::nullopt);
        EXPECT_THAT(play.Lines({"PlaySound", test.sound}), Not(IsEmpty())) << test.times;
        const std::vector<std::string> volumes = play.Lines({Cat("SetVoiceVolume ", music.id)});
        ASSERT_THAT(volumes, Not(IsEmpty())) << test.times;
        EXPECT_TRUE(volumes.back().ends_with(test.volume)) << volumes.back();
    }
}

// After a door pick the loot award stays on the return, unlike the safe pick's, and the pick's award carries the pick win.
TEST(QIM033Pick, TheReturnKeepsTheLootAwardAndPutsThePickWinOnThePickAward) {
    Play play(PackConfig("family-QIM033"));
    PlayPick(play, "door-pick-loot");
    bool loot = false, pick = false;
    for (const host::Award& award : play.game().CurrentAct().awards) {
        loot = loot || award.involved.empty();
        if (award.outcomeType == "PickBonus") pick = award.win == PickOf(play.game()).PickWin;
    }
    EXPECT_TRUE(loot);
    EXPECT_TRUE(pick);
    EXPECT_THAT(play.Lines({"\"ZantorReturn\""}), Not(IsEmpty()));
}

// The character's return plays once: coming back from a level-up pop-up after it has played does not replay it.
TEST(QIM033Pick, TheCharactersReturnIsNotReplayedAfterALevelUp) {
    Play play(PackConfig("family-QIM033"));
    PlayPick(play, "door-pick");
    for (int frame = 0; frame < 90; ++frame) play.session.Step();
    Game& game = play.game();
    State& state = *game.MainStates.returnFromBonusWinCycle;
    ASSERT_TRUE(state.Ext<CharacterReturn>().ZantorReturned);
    EXPECT_FALSE(LootFlagsOf(game).IsCharacterAnimating);
    const Ref<State> levelUp = game.Make<State>("levelUp");
    const std::size_t rewinds = play.Lines({"RewindMovie \"ZantorReturn\""}).size();
    state.OnStateStart(levelUp.get());
    EXPECT_TRUE(state.Ext<CharacterReturn>().ZantorReturned);
    EXPECT_EQ(play.Lines({"RewindMovie \"ZantorReturn\""}).size(), rewinds);
    EXPECT_EQ(CreditsGap(play), Money()) << "a return from a level-up credits nothing again";
}

// The phone frames the pick with two envelopes, and draws no bezel over the outro.
TEST(QIM033Pick, APhoneFramesThePickWithEnvelopes) {
    Play play(PackConfig("family-QIM033"), "SMARTPHONE/VRX");
    PlayPick(play, "door-pick");
    EXPECT_THAT(play.Lines({"\"LeftEnvelope\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"RightEnvelope\""}), Not(IsEmpty()));
    const int outro = play.FrameOf("state Main:PickRevealOutro");
    for (const std::string& line : play.Lines({"sprite \"Bezel\" 0 0 97"})) EXPECT_LT(std::stoi(line), outro);
}

// The family stands on QIM032's start-up and nothing else of it: the safe pick's own states are not there.
TEST(QIM033Pick, TheDoorPickStandsOnlyOnTheSafeFamilysStartUp) {
    Play play(PackConfig("family-QIM033"));
    EXPECT_FALSE(play.game().MainStates.Find("PickRevealIntro"));
    EXPECT_TRUE(play.game().MainStates.Find("PickRollup"));
    EXPECT_FALSE(play.game().MainStates.Find("VardleLinePointing"));
}

}  // namespace
}  // namespace rw::test
