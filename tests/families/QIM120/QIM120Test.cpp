/*
 * Checks the QIM120 family's respin, anticipation, banner, win and music rules on a booted game,
 * without playing whole rounds. A test writes acts, visible symbols or reel records straight into
 * the game, calls one method of a state, spinner, banner manager or award parser, and reads back
 * the game's fields or the host's log of sounds and drawing. The stage in play, the current act
 * and the visible symbols are shared state, so they have to be set before the call under test.
 * Acts, awards, reels and rows count from 1 in the game's lists, while an award's involved cells
 * count from 0.
 */
#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM120/QIM120.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Wild and Respin must agree with the attributes handed to the host at boot, since the tests place
// these numbers on the reels and expect the game to recognise them.
constexpr int Wild = 0, M1 = 2, M2 = 3, Respin = 9;

// The game is booted by a member initialiser, which runs after the LayerGame base is constructed,
// so the boot can already use what the base provides.
struct QIM120 : LayerGame {
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        testHost.attributes = {{Wild, "Wild"}, {1, "Bonus"}, {Respin, "ReSpin"}};
        // The scene has to be in place before Boot, because the size test reads the settings with
        // no further step. The fractional 236.5 and 150.5 would expose a size cut to a whole
        // number.
        testHost.SetScene(
            {{"SYMBOL/IMAGEWIDTH", "236.5"}, {"SYMBOL/IMAGEHEIGHT", "188"}, {"SYMBOL/ANIMWIDTH", "200"}, {"SYMBOL/ANIMHEIGHT", "150.5"}});
        return Boot({{"families/QIM120"}});
    }

    // The acts of the stage's result, the current one `current`, and the reels showing `symbol` everywhere.
    void Acts(std::string_view stage, int count, int current, int symbol = M1) {
        // The stage is switched first because Utility() below follows the stage in play; the other
        // order would write the act and symbols to the previous stage.
        game.Stage = stage == "Bonus" ? game.BonusStage : game.MainStage;
        game.GameResults[std::string(stage)].acts = List<host::Act>::Filled(count);
        game.Utility().CurrentAct = current;
        // Five reels of three rows, valid as [1][1] to [5][3]. Assigning through the Grid<int>
        // reference replaces the cells and leaves alone anything the declared type adds to them.
        static_cast<Grid<int>&>(game.Utility().VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, symbol));
    }

    RespinSymbols& respins() { return RespinSymbolsOf(game); }

    // Reel records and an anticipation record, as a start leaves them.
    void Records() {
        game.AnticipationHandler = game.Make<AnticipationHandler>();
        // Without the clear, a second call would append reels after the old five, and a record's
        // reelIndex would no longer match its place in the list.
        game.SpinnerState.clear();
        for (int reel = 1; reel <= 5; ++reel) game.SpinnerState.push_back(game.Make<SpinRecord>())->reelIndex = reel;
    }
    // The state is looked up on each call, so after Acts("Bonus") this gives the free games' spin
    // state.
    Spin& spin() { return *game.StageState(&StageStates::spin)->TryAs<Spin>(); }
};

// GoogleTest constructs the fixture anew for each test, so every test boots its own game and no
// respin count or list carries over from another.
struct QIM120Test : testing::Test, QIM120 {};

// An "Empty" outcome wins 0 and any other 100. The involved cells are {reel, row} from 0, here the
// top row of the first three reels.
host::Award Award(int type, std::string outcome = {}) {
    host::Award award;
    award.type = type;
    award.win = outcome == "Empty" ? 0 : 100;
    award.outcomeType = std::move(outcome);
    award.involved = {{0, 0}, {1, 0}, {2, 0}};
    return award;
}

TEST_F(QIM120Test, TheSymbolSizesComeFromTheLayoutAsDecimals) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::tuple(settings.symbolImageWidth, settings.symbolImageHeight), std::tuple(236.5, 188));
    EXPECT_EQ(std::tuple(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::tuple(200, 150.5));
}

TEST_F(QIM120Test, RespinSymbolsOfAnActThatAnotherFollowsListTheirReelsAndRaiseTheCount) {
    Acts("Main", 2, 1);
    game.Utility().VisibleSymbols[3][1] = game.Utility().VisibleSymbols[3][3] = Respin;
    // The acts hold no awards, so the answer is false, yet the call still gathers the respin
    // symbols. Two on reel 3 list that reel twice.
    EXPECT_FALSE(spin().HasAwards());
    EXPECT_THAT(respins().ReSpinReels, testing::ElementsAre(3, 3));
    EXPECT_EQ(respins().MainRespinCount, 5);
    spin().HasAwards();
    EXPECT_THAT(respins().ReSpinReels, testing::ElementsAre(3, 3));
    EXPECT_EQ(respins().MainRespinCount, 5) << "an act decided again while its end waits counts once";

    // The last act's respin symbols count for nothing.
    game.Utility().CurrentAct = 2;
    // Act 2 of 2 has no successor: the same two symbols are still visible, but the list is emptied
    // and the count is kept.
    spin().HasAwards();
    EXPECT_THAT(respins().ReSpinReels, testing::IsEmpty());
    EXPECT_EQ(respins().MainRespinCount, 5);

    // In the free games each adds twice the main count.
    respins().MainRespinCount = 3;
    Acts("Bonus", 3, 1);
    game.Utility().VisibleSymbols[2][2] = game.Utility().VisibleSymbols[5][1] = Respin;
    respins().BonusRespinCount = 3;
    spin().HasAwards();
    EXPECT_THAT(respins().ReSpinReels, testing::ElementsAre(2, 5));
    // The two symbols each add 2 * 3 to the starting 3, so 3 + 6 + 6 = 15; the main count is read
    // but not changed.
    EXPECT_EQ(respins().BonusRespinCount, 15);
    EXPECT_EQ(respins().MainRespinCount, 3);
}

TEST_F(QIM120Test, EmptyAwardsCountAsNoneAndAreNotPresented) {
    Acts("Main", 2, 1);
    host::Act& act = game.CurrentAct();
    act.awards = {Award(Respin, "Empty")};
    EXPECT_FALSE(spin().HasAwards());
    EXPECT_TRUE(game.Utility().isRespin) << "the next start moves to the next act";

    // Cleared by hand so that the check below shows a real award among empty ones does not set the
    // flag again.
    game.Utility().isRespin = false;
    act.awards = {Award(M1), Award(Respin, "Empty"), Award(M2)};
    EXPECT_TRUE(spin().HasAwards());
    EXPECT_FALSE(game.Utility().isRespin);
    // ModifyAwardList edits the list it is given, so it gets a copy and the act keeps its three
    // awards. The two real ones must stay in order.
    List<host::Award> awards = act.awards;
    game.MainStates.spin->ModifyAwardList(awards);
    ASSERT_EQ(awards.size(), 2);
    EXPECT_EQ(std::pair(awards[1].type, awards[2].type), std::pair(std::optional(M1), std::optional(M2)));

    // The last act's: no next act to move to.
    game.Utility().CurrentAct = 2;
    game.CurrentAct().awards = {Award(Respin, "Empty")};
    EXPECT_FALSE(spin().HasAwards());
    EXPECT_FALSE(game.Utility().isRespin);
}

TEST_F(QIM120Test, NoReelAnticipatesInARespin) {
    StandardSpinner& spinner = *game.StandardSpinner;
    Records();
    // With the trigger set on all five reels, only the current act differs between the two calls:
    // act 1 is the first spin, act 2 a respin.
    game.AnticipationHandler->antiTrigger = List<bool>::Filled(5, true);
    Acts("Main", 2, 1);
    EXPECT_TRUE(spinner.ShouldAnticipate(*game.SpinnerState[2], 2));
    game.Utility().CurrentAct = 2;
    EXPECT_FALSE(spinner.ShouldAnticipate(*game.SpinnerState[2], 2));
}

// A respin starts the listed reels without their start delay, and any other whose stop the host moved; the rest stay done.
TEST_F(QIM120Test, ARespinStartsTheListedReelsAloneWithNoStartDelay) {
    game.LYT.Set("SPINNER.SPEED", Tree("20"));
    game.LYT.Set("SPINNER.DURATION", Tree("1"));
    game.LYT.Set("SPINNER.START_DELAY.REEL3", Tree("0.5"));
    Acts("Main", 2, 1);
    // Compared with act 2, the stops differ on reel 3 (3 to 9) and reel 5 (5 to 7). Reel 3 is also
    // listed for the respin, while reel 5 starts only because its stop moved.
    game.GameResults["Main"].acts[1].stops = {0, 2, 3, 4, 5};
    game.GameResults["Main"].acts[2].stops = {0, 2, 9, 4, 7};
    (*game.StandardSpinner->Start)();
    // Stands for the first spin having come to rest, so a "BuckUp" seen later can only come from
    // the second start.
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->state = "Done";
    game.Utility().CurrentAct = 2;
    respins().ReSpinReels = {3, 3};
    testHost.log.clear();
    (*game.StandardSpinner->Start)();
    std::vector<std::string> states;
    for (const Ref<SpinRecord>& record : game.SpinnerState) states.push_back(record->state);
    EXPECT_THAT(states, testing::ElementsAre("Done", "Done", "BuckUp", "Done", "BuckUp"));
    // Zero although the layout gives reel 3 a start delay of 0.5, which a respin leaves out.
    EXPECT_EQ(game.SpinnerState[3]->splineTime, 0);
    EXPECT_EQ(game.SpinnerState[3]->targetStop, 9);

    // A layout reload between the acts makes the records anew: none of them has a strip to rest on, so every reel starts,
    // reel 1 too, whose stop is the new record's.
    game.StandardSpinner->start().Init->SpinnerState();
    (*game.StandardSpinner->Start)();
    for (const Ref<SpinRecord>& record : game.SpinnerState) {
        EXPECT_EQ(record->state, "BuckUp") << record->reelIndex;
        EXPECT_FALSE(record->advanceReelStrip.empty()) << record->reelIndex;
    }
    EXPECT_EQ(game.SpinnerState[1]->targetStop, 0);
}

// The final picture's respin symbols mark their reels, and such a reel sounds them as it lands, on every act.
TEST_F(QIM120Test, AReelThatLandsARespinSymbolSoundsIt) {
    testHost.main.sounds = {"RespinAnti4", "ReSpin1", "ReelStop4"};
    Records();
    AnticipationHandler& record = *game.AnticipationHandler;
    record.ReelPicture = Grid<int>::Filled(5, List<int>::Filled(3, M1));
    record.ReelPicture[4][3] = Respin;
    // Turns the picture into one flag per reel; the single respin symbol, in reel 4's bottom row,
    // sets the fourth flag alone.
    game.IntelliSymbols->ProcessBySymbol(record);
    EXPECT_THAT(record.Ext<RespinAnticipation>().RespinAnti, testing::ElementsAre(false, false, false, true, false));

    // With a single act no respin follows, so the landing sound cannot depend on there being a
    // next act.
    Acts("Main", 1, 1);
    StandardSpinner& spinner = *game.StandardSpinner;
    // Installed twice on purpose: a handler that wrapped the previous one would play the sounds
    // twice. The records and flags must exist before the landing is run.
    spinner.start().Init->OnReelLand(5);
    spinner.start().Init->OnReelLand(5);
    testHost.log.clear();
    game.SpinnerState[4]->OnReelLand();
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"),
                testing::ElementsAre("Main.PlaySound ReelStop4 pan=0", "Main.PlaySound RespinAnti4", "Main.PlaySound ReSpin1"))
        << "once, however often the landings are installed";
    testHost.log.clear();
    game.SpinnerState[3]->OnReelLand();
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound RespinAnti"), testing::IsEmpty());
}

TEST_F(QIM120Test, TheRespinBannerShowsTheCountDrawnOnTheSharedAssetsWhereTheyHaveTheFont) {
    BannerManager& banners = *game.BannerManager;
    // The banner draws DrawnRespinCount, a field separate from the main and bonus counts, as "X"
    // and the number.
    respins().DrawnRespinCount = 7;
    banners.GoTo("RespinBanner", true);
    testHost.main.fonts = {"RespinFont"};
    banners.Draw();
    EXPECT_THAT(testHost.log.Starting("Main.DrawString"), testing::ElementsAre("Main.DrawString RespinFont \"X7\" 200 200"));
    // Both asset sets now have the font, and the shared one takes over: the text is drawn there
    // once and no longer on the main stage's.
    testHost.slot.fonts = {"RespinFont"};
    testHost.log.clear();
    banners.Draw();
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString"), testing::ElementsAre("Slot.DrawString RespinFont \"X7\" 200 200"));
    EXPECT_THAT(testHost.log.Starting("Main.DrawString"), testing::IsEmpty());
    banners.GoTo("LogoBanner", false);
    testHost.log.clear();
    banners.Draw();
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString"), testing::IsEmpty());
}

TEST_F(QIM120Test, TheWildsSoundListIsElevenThenZeroInBothStages) {
    EXPECT_THAT(game.MainUtility->parseAwards->WildListForSound, testing::ElementsAre(11, 0));
    EXPECT_THAT(game.BonusUtility->parseAwards->WildListForSound, testing::ElementsAre(11, 0));
}

// A win above the bet animates in the free games only with a wild among its cells; a wild of any award may give the sound.
TEST_F(QIM120Test, FreeGameWinsAnimateOnlyWithAWild) {
    Acts("Bonus", 1, 1);
    game.CurrentAct().win = 100000;
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    List<host::Award> awards{Award(M1), Award(M2)};
    // Cells from 0: {1, 2} is the second reel's third row, which is VisibleSymbols[2][3], where
    // the wild is placed below.
    awards[2].involved = {{0, 2}, {1, 2}, {2, 2}};
    EXPECT_FALSE(parse.ShouldGoToAnimate(awards));
    game.Utility().VisibleSymbols[2][3] = Wild;
    EXPECT_TRUE(parse.ShouldGoToAnimate(awards)) << "a wild in the second award";
    // The wild stays in place, so only the small win can turn the answer to false.
    game.CurrentAct().win = 1;
    EXPECT_FALSE(parse.ShouldGoToAnimate(awards)) << "the earlier answer still counts";

    game.Utility().CurrentAward = 1;
    // Emptied so that the set holds this call's result alone. The current award gives "M1" and the
    // wild in the second award gives "WW", but that award's own symbol is not added.
    parse.winSymbols.reset();
    parse.GetAudioControlInvolved(awards);
    EXPECT_THAT(*parse.winSymbols, testing::UnorderedElementsAre("M1", "WW"));

    Acts("Main", 1, 1);
    game.CurrentAct().win = 100000;
    // Takes the wild away again, so the main stage's answer rests on the win and not on a wild.
    game.Utility().VisibleSymbols[2][3] = M1;
    EXPECT_TRUE(game.MainUtility->parseAwards->ShouldGoToAnimate(awards)) << "the main stage's rule is the framework's";
}

// The intro begins the bonus music once, with the layout's loop points; the bonus stage's start begins none, and still
// starts the bonus total from nothing.
TEST_F(QIM120Test, TheBonusMusicStartsWithTheIntroAndNotAtTheBonusStart) {
    testHost.bonus.sounds = {"Underscore"};
    game.LYT.Set("SOUND.BONUS_UNDERSCORE_LOOP_START", Tree("2000"));
    game.LYT.Set("SOUND.BONUS_UNDERSCORE_LOOP_END", Tree("30000"));
    State& intro = *game.TransitionStates.Find("TransitionIntro");
    intro.OnStateStart(game.MainStates.Find("winCycle").get());
    intro.OnStateStart(game.MainStates.Find("winCycle").get());
    EXPECT_THAT(testHost.log.Starting("Bonus.PlaySound"), testing::ElementsAre("Bonus.PlaySound Underscore loop"));
    EXPECT_EQ(testHost.log.Starting("Bonus.SetSoundLoopPoints").size(), 1u);

    // Clears the voice the intro left, so the silence checked below cannot be put down to music
    // that is already playing.
    game.BonusUtility->UnderscoreVoice = {};
    game.BonusUtility->totalBonusWin = 500;
    testHost.log.clear();
    game.BonusUtility->OnStageStart();
    EXPECT_THAT(testHost.log.Starting("Bonus.PlaySound"), testing::IsEmpty());
    EXPECT_EQ(game.BonusUtility->totalBonusWin, 0);
    EXPECT_EQ(game.BonusUtility->CurrentAct, 1);
}

}  // namespace
}  // namespace rw::test
