#include <gmock/gmock.h>

#include "common/Library/AdvanceStrip.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "core/Error.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"
#include "features/RESPINS/Respins.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

std::vector<std::string> From(std::vector<std::string> states, std::string_view first) {
    states.erase(states.begin(), std::find(states.begin(), states.end(), first));
    return states;
}

// The respin strip's symbol of a respin act's reel at a position from 1, as the host's maker wrote it.
int StripSymbol(Game& game, int reel, int position) {
    const List<int>& strip = RespinStrip(game, reel);
    return strip[Modulo(position - 1, strip.size()) + 1];
}

TEST(StateTransition, AWinningTriggerLeadsThroughIntroPauseAndRespinsToTheOutroAndItsWinCycle) {
    Play play(PackConfig("respins"));
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:RespinIntro"));
    play.session.Step();
    Game& game = play.game();
    RespinStage& respins = Respins(*game.MainUtility);
    RespinGlobals& globals = RespinsOf(game);
    EXPECT_EQ(respins.RespinState, "intro");
    EXPECT_EQ(respins.NumberRespins, 2);
    EXPECT_EQ(respins.RespinsPlayed, 0);
    EXPECT_TRUE(respins.SavedSymbols);
    // Without the symbol swap the respin comes in at the end of the intro.
    EXPECT_FALSE(globals.InRespin);
    EXPECT_EQ(respins.Background, "Background");

    ASSERT_TRUE(play.Until("Main:RespinPause"));
    play.session.Step();
    EXPECT_TRUE(globals.InRespin);
    EXPECT_EQ(respins.Background, "RespinLoop");
    EXPECT_EQ(game.MainStates.winCycle->BackgroundOverlayAsset, "RespinLoop");
    const double pauseStart = game.Now();
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_GE(game.Now() - pauseStart, 1.0);
    EXPECT_EQ(respins.RespinState, "loop");
    EXPECT_EQ(game.MainUtility->CurrentAct, 2);
    EXPECT_EQ(respins.RespinsPlayed, 1);
    // The respin spins on its own strips.
    const SpinStrip* const own = game.SpinnerState[1]->FindExt<SpinStrip>();
    ASSERT_TRUE(own && own->symbols);
    EXPECT_EQ(*own->symbols, RespinStrip(game, 1));
    EXPECT_EQ(game.AnticipationHandler->ReelPicture[2][1], StripSymbol(game, 2, 1));

    // The first respin wins nothing: the second starts in place, without a change of state.
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_EQ(game.MainUtility->CurrentAct, 3);
    EXPECT_EQ(respins.RespinsPlayed, 2);
    // The last respin's win cycle ends as any last act's does, at the player's word.
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.Press();
    ASSERT_TRUE(play.Until("Main:RespinOutro"));
    play.session.Step();
    EXPECT_EQ(respins.RespinState, "outro");
    EXPECT_TRUE(respins.returnFromFeature);
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    EXPECT_EQ(respins.RespinState, "inactive");
    EXPECT_FALSE(globals.InRespin);
    EXPECT_TRUE(globals.ReturnFromRespin);
    EXPECT_EQ(game.MainStates.winCycle->BackgroundOverlayAsset, "Background");

    EXPECT_THAT(From(play.States(), "Main:winCycle"), ElementsAre("Main:winCycle", "Main:RespinIntro", "Main:RespinPause", "Main:spin",
                                                                  "Main:animate", "Main:winCycle", "Main:RespinOutro", "Main:winCycle"));
    EXPECT_THAT(play.Lines({"console <!> Current Act: "}), SizeIs(3));
    // Respin reel stops, roll-ups and win sounds take their respin names; the first spin's do not.
    EXPECT_THAT(play.Lines({"PlaySound \"RSReelStop1\""}), SizeIs(2));
    EXPECT_THAT(play.Lines({"PlaySound \"ReelStop1\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"RSRollup"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"RSM3\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"RSUnderscore\" loop"}), Not(IsEmpty()));
}

TEST(StateTransition, ATriggerWithoutPayGoesOnWithoutCyclingAndAnAwardlessLastRespinEndsInIdle) {
    Play play(PackConfig("respins"));
    play.Round("respin-only");
    EXPECT_THAT(From(play.States(), "Main:spin"),
                ElementsAre("Main:spin", "Main:animate", "Main:RespinIntro", "Main:RespinPause", "Main:spin", "Main:animate",
                            "Main:winCycle", "Main:spin", "Main:RespinOutro", "Main:idle"));
    Game& game = play.game();
    // The trigger's win reached the meters without its win cycle: the round's win is the trigger's and the respin's.
    EXPECT_EQ(game.MainUtility->winMeter, game.GameResults.at("Main").win);
    for (int frame = 0; frame < 400; ++frame) play.session.Step();
    EXPECT_EQ(Respins(*game.MainUtility).RespinState, "inactive");
    // After the sequence idle swaps the game over and the total win.
    EXPECT_THAT(play.Lines({"console Return from feature"}), SizeIs(1));
}

TEST(StateTransition, ALevelUpThatBringsTheSkippedActBackCreditsItsWinOnce) {
    Play play(PackConfig("respins"), "TABLET/VRX");
    play.Round("respin-only");
    EXPECT_THAT(From(play.States(), "Main:animate"), testing::IsSupersetOf({"Main:levelUp", "Main:RespinIntro"}));
    Game& game = play.game();
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
    EXPECT_EQ(game.MainUtility->winMeter, game.GameResults.at("Main").win);
}

// An act whose win went on the meters as it left for a pop-up, and that comes back and stays, enters the win cycle without
// the roll-up that would credit its win a second time.
TEST(StateTransition, AnActWhoseWinWentOnTheMetersStartsNoSecondRollUpIntoTheWinCycle) {
    Play play(PackConfig("respins"));
    play.session.Step();
    Game& game = play.game();
    Animate& animate = *game.MainStates.animate;
    State* const winCycle = &*game.MainStates.winCycle;
    EXPECT_TRUE(animate.RollsUpInto(winCycle));
    animate.Ext<RespinAnimate>().winCredited = true;
    EXPECT_FALSE(animate.RollsUpInto(winCycle));
}

TEST(StateTransition, RespinsAfterAPaidSpinWithoutAwardsStartFromTheSpinAndRestartInPlace) {
    Play play(PackConfig("respins"));
    play.Round("respin-no-award");
    EXPECT_THAT(From(play.States(), "Main:spin"),
                ElementsAre("Main:spin", "Main:RespinIntro", "Main:RespinPause", "Main:spin", "Main:RespinOutro", "Main:idle"));
    EXPECT_THAT(play.Lines({"console <!> Current Act: 3"}), SizeIs(1));
    EXPECT_EQ(Respins(*play.game().MainUtility).RespinsPlayed, 2);
}

TEST(StateTransition, ARetriggerShowsItsPopUpAndRaisesTheMeterOnce) {
    Play play(PackConfig("respins"));
    play.Start("respin-retrigger");
    ASSERT_TRUE(play.Until("Main:RespinPause"));
    Game& game = play.game();
    RespinStage& respins = Respins(*game.MainUtility);
    EXPECT_EQ(respins.NumberRespins, 2);
    ASSERT_TRUE(play.Until("Main:spin"));
    ASSERT_TRUE(play.Until("Main:animate"));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_EQ(respins.NumberRespins, 3);
    EXPECT_THAT(play.Lines({"draw Main.movie \"Retrigger\""}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Main:idle"));
    EXPECT_EQ(respins.NumberRespins, 3);
    EXPECT_EQ(respins.RespinsPlayed, 3);
    EXPECT_EQ(game.GameResults.at("Main").acts.size(), 4);
    // Only the spin's first act starts the respins; the retrigger among them does not.
    std::vector<bool> triggered;
    for (host::Act& act : game.GameResults.at("Main").acts) triggered.push_back(act.Ext<RespinAct>().respinTriggered);
    EXPECT_THAT(triggered, ElementsAre(true, false, false, false));
}

// While the respin reels show, the act end never asks for a new paid spin, which would take the bet again.
TEST(StateTransition, NoNewPaidSpinStartsWhileTheRespinReelsShow) {
    Play play(PackConfig("respins"));
    Game& game = play.game();
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:RespinPause"));
    play.session.Step();
    ASSERT_TRUE(RespinsOf(game).InRespin);
    const Money credits = game.MainUtility->credits;
    EXPECT_EQ(game.MainUtility->finishAct->CallNewBet(), "");
    EXPECT_EQ(game.MainUtility->credits, credits);
}

TEST(StateTransition, AResultOfOneActNeverEntersTheRespinStates) {
    Play play(PackConfig("respins"));
    play.Round("small-win");
    for (const std::string& state : play.States()) EXPECT_THAT(state, Not(HasSubstr("Respin")));
}

TEST(StateTransition, WithTheSymbolSwapTheIntroShowsTheRespinSymbolsAndTheOutroBringsActOneBack) {
    Play play(PackConfig("respins-swap"));
    Game& game = play.game();
    StageUtility& main = *game.MainUtility;
    RespinGlobals& globals = RespinsOf(game);
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:RespinIntro"));
    const Grid<int> actOne = main.VisibleSymbols;
    while (!globals.InRespin) play.session.Step();
    // Half a second in, before the intro ends, the reels take what the host put in the bonus stage's visible symbols.
    EXPECT_EQ(play.session.StateName(), "Main:RespinIntro");
    EXPECT_EQ(static_cast<const Grid<int>&>(main.VisibleSymbols), static_cast<const Grid<int>&>(game.BonusUtility->VisibleSymbols));
    EXPECT_NE(static_cast<const Grid<int>&>(main.VisibleSymbols), actOne);
    EXPECT_EQ(main.SymbolAttr()[1][1].index, main.VisibleSymbols[1][1]);
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.Press();
    ASSERT_TRUE(play.Until("Main:RespinOutro"));
    while (globals.InRespin) play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:RespinOutro");
    EXPECT_EQ(static_cast<const Grid<int>&>(main.VisibleSymbols), actOne);
    const List<host::Act>& acts = game.GameResults.at("Main").acts;
    EXPECT_EQ(acts[3].stops, acts[1].stops);
    EXPECT_EQ(acts[3].win, acts[1].win);
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle"));
}

// The last respin's win cycle is no end of the round: a bet key there is dead, so the sequence cannot leave for a bet change
// and play its outro, with act 1's symbols, on the next paid spin.
TEST(StateTransition, ABetKeyInTheLastRespinsWinCycleLeavesTheSequenceToItsOutro) {
    Play play(PackConfig("respins-swap"));
    Game& game = play.game();
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    ASSERT_TRUE(play.Until("Main:RespinIntro"));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    ASSERT_EQ(game.MainUtility->CurrentAct, 3);
    // The roll-up of its win over, the cycle waits for the player.
    for (int frame = 0; frame < 600 && (frame < 10 || game.RollupPlayer->IsRollingUp()); ++frame) play.session.Step();
    ASSERT_FALSE(game.RollupPlayer->IsRollingUp());
    EXPECT_FALSE(game.Platform->Input->IsEnabled());
    play.session.host.PressKey(KEY_2);
    play.session.Step();
    play.session.host.ReleaseKey(KEY_2);
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:winCycle");
    play.Press();
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle"));
    EXPECT_THAT(play.States(), Not(Contains("Main:paylineSelect")));
    // Once the outro has brought act 1 back, the controls are the player's again.
    for (int frame = 0; frame < 600 && !game.Platform->Input->IsEnabled(); ++frame) play.session.Step();
    EXPECT_TRUE(game.Platform->Input->IsEnabled());
}

TEST(StateTransition, OnTheTabletTheBackgroundMeterAndPayoutFollowTheSequence) {
    Play play(PackConfig("respins"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:RespinPause"));
    play.session.Step();
    // The respin background is a movie with the bezel in it; the meter shows both respins.
    EXPECT_THAT(play.Lines({"console Setting background function for RespinLoop: MainRespinIntro:End"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"draw Main.movie \"RespinLoop\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.sprite \"ReSpins\""}), Not(IsEmpty()));
    EXPECT_FALSE(game.MainStates.winCycle->IsPresentationComplete("winCycle"));
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_THAT(play.Lines({"draw Main.sprite \"LastReSpin\""}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Main:RespinOutro"));
    play.session.Step();
    EXPECT_EQ(game.MainUtility->messages.right.text, "InGame.GamePayout");
    EXPECT_THAT(play.Lines({"console Setting background function for RespinLoop: MainRespinOutro:Start"}), SizeIs(1));
}

TEST(StateTransition, TheRealMoneyHostHearsTheGameBusyForTheWholeSequence) {
    Play play(PackConfig("respins"), "TABLET/TALVO");
    Game& game = play.game();
    PublisherInput& input = game.Platform->Input->Ext<PublisherInput>();
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:RespinIntro"));
    EXPECT_TRUE(input.BusyCheck());
    ASSERT_TRUE(play.Until("Main:RespinOutro"));
    EXPECT_TRUE(input.BusyCheck());
}

TEST(FadeIn, TheFrameFadesInAfterTheTriggersRollUpCountsDownAndFadesOutAfterTheLastRespin) {
    Play play(PackConfig("respins-fadein"));
    Game& game = play.game();
    RespinStage& respins = Respins(*game.MainUtility);
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_EQ(respins.RespinState, "inactive");
    while (respins.RespinState == "inactive") play.session.Step();
    // The roll-up has ended: the fade-in starts over the running win cycle.
    EXPECT_EQ(play.session.StateName(), "Main:winCycle");
    EXPECT_EQ(respins.RespinState, "intro");
    EXPECT_TRUE(respins.ShowAwardedBanner);
    const double faded = respins.FadeTimer;
    while (respins.RespinState == "intro") play.session.Step();
    EXPECT_NEAR(game.Now() - faded, 0.5, 0.05);
    EXPECT_EQ(respins.TotalRespins, 2);
    // Faded in over the whole FADE_LIMIT, a frame at a time.
    EXPECT_THAT(play.Lines({"draw Main.sprite \"RespinLoop\"", ",1,1,1 "}), SizeIs(testing::Ge(25)));
    // The next act waits 1.5 seconds after the roll-up's end.
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_GT(game.Now() - respins.RespinTimer, 1.5);
    EXPECT_EQ(respins.TotalRespins, 1);
    EXPECT_FALSE(respins.ShowAwardedBanner);
    EXPECT_EQ(game.MainUtility->CurrentAct, 2);
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_EQ(game.MainUtility->CurrentAct, 3);
    EXPECT_EQ(respins.TotalRespins, 0);
    while (respins.RespinState == "loop") play.session.Step();
    EXPECT_EQ(respins.RespinState, "outro");
    EXPECT_THAT(play.Lines({"draw Main.sprite \"LastReSpinMsg\""}), Not(IsEmpty()));
    while (respins.RespinState == "outro") play.session.Step();
    EXPECT_THAT(play.Lines({"PlaySound \"RespinOutro\""}), SizeIs(1));
    // No states of its own.
    for (const std::string& state : play.States()) EXPECT_THAT(state, Not(HasSubstr("Respin")));
}

TEST(FadeIn, ARetriggerPulsesAndAddsItsRespinWhenThePulseEnds) {
    Play play(PackConfig("respins-fadein"));
    Game& game = play.game();
    RespinStage& respins = Respins(*game.MainUtility);
    play.Start("respin-retrigger");
    ASSERT_TRUE(play.Until("Main:spin"));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    while (!respins.RespinMessage) play.session.Step();
    EXPECT_EQ(respins.TotalRespins, 1);
    EXPECT_THAT(play.Lines({"PlaySound \"RespinFX\""}), SizeIs(1));
    while (respins.RespinMessage) play.session.Step();
    EXPECT_EQ(respins.TotalRespins, 2);
    EXPECT_THAT(play.Lines({"draw Main.movie \"RespinPulse\""}), Not(IsEmpty()));
}

TEST(FadeIn, RespinsAwardedWithoutAWinStillStartTheFrame) {
    Play play(PackConfig("respins-fadein"));
    play.Round("respin-no-award");
    EXPECT_THAT(play.Lines({"console <!> Current Act: 3"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"RespinIntro\""}), SizeIs(1));
    EXPECT_EQ(play.session.StateName(), "Main:idle");
}

// A scaled build grows the frame's sprites and movies by the bridge's scale, and leaves its counts, which are texts, as the
// font draws them.
TEST(FadeIn, AScaledBuildScalesTheFramesSpritesButNotItsCounts) {
    dev::Config loaded = PackConfig("respins-fadein");
    loaded.xBridgeScale = 2;
    Play play(std::move(loaded));
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    ASSERT_TRUE(play.Until("Main:spin"));
    const auto scales = [&play](std::string_view kind, std::string_view name, std::size_t skip) {
        const std::vector<std::string> fields = LastDrawOf(play, kind, name);
        return fields.size() > skip + 4 ? fields[skip + 3] + " " + fields[skip + 4] : std::string("not drawn");
    };
    EXPECT_EQ(scales("string", "RespinFont", 1), "1 1");
    EXPECT_EQ(scales("string", "BannerFont", 1), "1 1");
    EXPECT_EQ(scales("sprite", "RespinsBanner", 0), "2 2");
}

// The social publisher's big-win pop-up once came after the new spin had been asked for, and returned to the old win cycle
// with the new spin's result in play: there the fade-in's act end waited for a roll-up that never came.
TEST(FadeIn, ASpinPressOnTheFrameTheLastRollUpEndsStartsTheNextSpin) {
    for (int early = 0; early < 4; ++early) {
        Play play(PackConfig("respins-fadein"), "TABLET/VRX");
        Game& game = play.game();
        play.Start("respin-win");
        RollupPlayer& rollup = *game.RollupPlayer;
        for (int frame = 0; frame < 20000 && !(game.MainUtility->CurrentAct == 3 && rollup.IsRollingUp()); ++frame) play.session.Step();
        while (rollup.IsRollingUp() && rollup.targetTime - game.Now() > (early + 0.5) / 60) play.session.Step();
        const std::size_t before = play.States().size();
        play.Press();
        for (int frame = 0; frame < 600; ++frame) play.session.Step();
        std::vector<std::string> after = play.States();
        after.erase(after.begin(), after.begin() + before);
        const auto asked = std::find(after.begin(), after.end(), "Main:wait");
        if (asked == after.end()) continue;
        ASSERT_THAT(after, SizeIs(testing::Ge(2)));
        EXPECT_EQ(after[0], "Main:wait") << early;
        EXPECT_EQ(after[1], "Main:spin") << early;
        return;
    }
    FAIL() << "no press reached the new spin";
}

// The frame's act end leaves the last act to the player's press: the developer tools' automated slam, which the standard act
// end takes as one, does not end it.
TEST(FadeIn, TheLastActEndsOnAPressAndNotOnTheAutomatedSlam) {
    Play play(PackConfig("respins-fadein"));
    Game& game = play.game();
    play.Start("respin-win");
    for (int frame = 0; frame < 20000 && !(game.MainUtility->CurrentAct == 3 && play.session.StateName() == "Main:winCycle"); ++frame)
        play.session.Step();
    ASSERT_EQ(game.MainUtility->CurrentAct, 3);
    while (game.RollupPlayer->IsRollingUp()) play.session.Step();
    FinishAct& finish = *game.MainUtility->finishAct;
    game.ShouldSlamEverything = game.FrameScraped = true;
    EXPECT_EQ(finish(false), "invalid");
    EXPECT_TRUE(game.ShouldSlamEverything);
    game.ShouldSlamEverything = false;
    EXPECT_NE(finish(true), "invalid");
}

TEST(Respins, WithoutAnImplementationTheRespinActsStillPlayOneAfterAnother) {
    Play play(PackConfig("respins", "[layout.GAME_FEATURE.RESPINS]\nIMPLEMENTATION = \"Elsewhere\"\n"));
    play.Round("respin-no-award");
    EXPECT_THAT(play.Lines({"console Respin implementation \"Elsewhere\" not found"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"console <!> Current Act: 3"}), SizeIs(1));
    EXPECT_EQ(play.session.StateName(), "Main:idle");
}

struct LaterLayerCalls {
    int returns = 0, decisions = 0;
};

// A later layer reaches the members that the pack wraps under their kept names: what it puts there is what the pack falls
// back on, outside a sequence and on the restart of an awardless act.
TEST(StateTransition, ALaterLayerReplacesTheEarlierMembersThatThePackKeeps) {
    Play play(PackConfig("respins"));
    Game& game = play.game();
    RollupPlayer& player = *game.RollupPlayer;
    player.Ext<RespinRollupSounds>().respins_GetRollupSounds = [](RollupPlayer&, const Money&, const Money&) {
        return RollupSounds{"FamilyRollup", "FamilyRollupTerm"};
    };
    EXPECT_EQ(player.GetRollupSounds(Money(100), Money(100)).rollup, "FamilyRollup");
    Spin& spin = *game.MainStates.spin;
    RespinSpin& earlier = spin.Ext<RespinSpin>();
    earlier.respins_ReturnToSpin.Wrap([](Previous<&RespinSpin::respins_ReturnToSpin> previous, Spin& self, std::string_view next) {
        ++self.game.Ext<LaterLayerCalls>().returns;
        previous(self, next);
    });
    earlier.respins_DetermineNextState.Wrap([](Previous<&RespinSpin::respins_DetermineNextState> previous, Spin& self) {
        ++self.game.Ext<LaterLayerCalls>().decisions;
        return previous(self);
    });
    play.Round("respin-no-award");
    const LaterLayerCalls& calls = game.Ext<LaterLayerCalls>();
    // After the paid spin, on to the intro, and after the first respin, restarting in place.
    EXPECT_EQ(calls.returns, 2);
    // The paid spin and the first respin decide as before; the awardless last respin goes to the outro without them.
    EXPECT_EQ(calls.decisions, 2);
    EXPECT_EQ(play.session.StateName(), "Main:idle");
}

// The pack's own start keeps the records that the spinner made, so a start leaves them as they were (an anticipation flag
// of the spin before stays), and spins at the layout's speed without the free spins' increment.
TEST(Respins, TheStartKeepsTheReelRecordsAndTheLayoutsSpeedInTheFreeSpins) {
    Play play(PackConfig("respins", "[layout.SPINNER]\nSPEED_BONUS_INCREMENT = \"0.5\"\n"));
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    ASSERT_TRUE(play.Until("Bonus:idle"));
    const SpinRecord* const first = &*game.SpinnerState[1];
    game.SpinnerState[2]->isAnticipating = true;
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    ASSERT_GE(game.Stage->spinsPlayed(), 2);
    EXPECT_EQ(&*game.SpinnerState[1], first);
    EXPECT_TRUE(game.SpinnerState[2]->isAnticipating);
    for (const Ref<SpinRecord>& record : game.SpinnerState) EXPECT_DOUBLE_EQ(record->speed, 1.0);
}

// What the spinner's own strip query answers, where a layer changes it.
int FirstSymbolOnly(Previous<&StandardStart::GetSymbolFromReel>, StandardStart&, int, int) {
    return 0;
}

// The advances each reel had made when its "ReelSpinnerBuckUp" was raised.
struct BuckUpAdvances {
    std::vector<int> advances;
};

void NoteAdvances(Game& game, const EventArgs& event) {
    game.Ext<BuckUpAdvances>().advances.push_back(game.SpinnerState[static_cast<int>(event.p1.Number())]->advances);
}

// The start builds each reel's strip from the stage's strips, or from the act's respin strip, and never asks the spinner's
// query, which another layer may have changed; each reel's "ReelSpinnerBuckUp" comes before its advances start again.
TEST(Respins, TheStartReadsTheStripsItselfAndRaisesTheBuckUpBeforeTheReelIsSetOff) {
    Play play(PackConfig("respins"));
    Game& game = play.game();
    auto& query = game.StandardSpinner->start().GetSymbolFromReel;
    const auto own = query.Get();
    const auto strips = [&game] {
        std::vector<int> symbols;
        for (const Ref<SpinRecord>& record : game.SpinnerState)
            for (const int symbol : record->advanceReelStrip) symbols.push_back(symbol);
        return symbols;
    };
    game.Event->Register("ReelSpinnerBuckUp", NoteAdvances);
    query.Wrap(FirstSymbolOnly);
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_THAT(strips(), Contains(Not(0))) << "the first act spins on the stage's strips";
    // Reels that spun on one symbol alone would never show the act's picture: the rest of the act plays on the real query.
    query = own;
    ASSERT_TRUE(play.Until("Main:RespinPause"));
    std::vector<int>& advances = game.Ext<BuckUpAdvances>().advances;
    advances.clear();
    query.Wrap(FirstSymbolOnly);
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    ASSERT_GT(game.Utility().CurrentAct, 1);
    EXPECT_THAT(strips(), Contains(Not(0))) << "a respin act spins on its own strips";
    EXPECT_THAT(advances, Contains(testing::Gt(1))) << "the records are raised as the last act left them";
    query = own;
}

// A symbol of the respin picture that the stage counts as the bonus symbol under a name of its own, and the smart movies
// rewound, by name.
struct SmartVariant {
    int symbol = -1, plain = -1;
    std::vector<std::string> rewound;
};

int VariantIsBonus(Previous<&GameStage::GetBasicSymbolType> previous, GameStage& self, int symbol) {
    return symbol == self.game.Ext<SmartVariant>().symbol ? self.GetBonusSymbol() : previous(self, symbol);
}

// On a respin act the anticipation start rewinds the smart movies of the picture that the respin strips will show, not of
// the host's picture, and the bonus symbol's own intro of every reel and its loop.
TEST(Respins, TheRespinAnticipationStartRewindsTheSmartMoviesOfTheRespinPicture) {
    Play play(PackConfig("respins"));
    Game& game = play.game();
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:RespinPause"));
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    ASSERT_GT(game.Utility().CurrentAct, 1);
    GameStage& stage = *game.MainStage;
    StandardStart& start = game.StandardSpinner->start();
    start.AnticipationHandlerStart();
    SmartVariant& seen = game.Ext<SmartVariant>();
    const int bonus = stage.GetBonusSymbol();
    seen.symbol = game.AnticipationHandler->ReelPicture[2][1];
    ASSERT_NE(stage.GetBasicSymbolType(seen.symbol), bonus);
    const std::string variant = stage.GetSymbolName(seen.symbol), bonusName = stage.GetSymbolName(bonus);
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "Intro");
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", "Loop");
    stage.GetBasicSymbolType.Wrap(VariantIsBonus);
    // The host's picture shows no bonus symbol of any name.
    while (++seen.plain == seen.symbol || stage.GetBasicSymbolType(seen.plain) == bonus) {
    }
    stage.GetReelPicture = [](GameStage& self, int, int, int) { return self.game.Ext<SmartVariant>().plain; };
    stage.RewindMovie = [](Surface& self, std::string_view name) { self.game.Ext<SmartVariant>().rewound.emplace_back(name); };
    start.AnticipationHandlerStart();
    EXPECT_THAT(seen.rewound, Contains(Cat(variant, "Intro", 2)));
    EXPECT_THAT(seen.rewound, Contains(Cat(variant, "Loop")));
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) EXPECT_THAT(seen.rewound, Contains(Cat(bonusName, "Intro", reel)));
    EXPECT_THAT(seen.rewound, Contains(Cat(bonusName, "Loop")));
}

// The pack leaves the spinner's strip queries as they are: on a respin act they still read the stage's strips, while a reel
// whose advance strip is built again for the spin (an anticipation that lengthens it) keeps to its respin strip.
TEST(Respins, TheSpinnersStripQueriesReadTheStageAndARebuiltRespinStripKeepsToTheAct) {
    Play play(PackConfig("respins"));
    Game& game = play.game();
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:RespinPause"));
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    ASSERT_GT(game.Utility().CurrentAct, 1);
    StandardStart& start = game.StandardSpinner->start();
    GameStage& stage = *game.Stage;
    bool differs = stage.GetStopCount(1) != RespinStrip(game, 1).size();
    for (int position = 1; position <= stage.GetStopCount(1); ++position) {
        EXPECT_EQ(start.GetSymbolFromReel(1, position), stage.GetSymbolFromReel(1, position)) << position;
        differs = differs || StripSymbol(game, 1, position) != stage.GetSymbolFromReel(1, position);
    }
    EXPECT_EQ(start.GetStopCount(1), stage.GetStopCount(1));
    ASSERT_TRUE(differs) << "the respin strip is the stage's own";

    SpinRecord& record = *game.SpinnerState[2];
    record.currentAdvanceCount += 7;
    BuildAdvanceStrip(start, record);
    const int count = record.currentAdvanceCount;
    ASSERT_EQ(record.advanceReelStrip.size(), count);
    for (int entry = 1; entry <= count; ++entry) {
        const int position =
            record.direction == "Up" ? record.targetStop - count + entry + record.segCount : record.targetStop + (count - entry) - 1;
        EXPECT_EQ(record.advanceReelStrip[entry], StripSymbol(game, 2, position + 1)) << entry;
    }
}

TEST(Respins, AResultWithoutTheFieldsThatThePackReadsIsAnErrorNamingThem) {
    host::Act act;
    EXPECT_THAT([&] { RespinsAwarded(act); }, testing::ThrowsMessage<Error>(HasSubstr("RespinsAwarded")));
    Play play(PackConfig("respins"));
    Game& game = play.game();
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:RespinPause"));
    game.GameResults.at("Main").acts[2].Ext<RespinAct>().RespinReel.reset();
    game.MainUtility->CurrentAct = 2;
    EXPECT_THAT([&] { RespinStrip(game, 1); }, testing::ThrowsMessage<Error>(HasSubstr("RespinReel")));
}

}  // namespace
}  // namespace rw::test
