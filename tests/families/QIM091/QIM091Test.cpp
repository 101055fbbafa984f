#include <algorithm>

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "families/QIM091/QIM091.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "tests/families/QIM032/PickPlay.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Five bets of the lowest bet level, the configuration's award.
Money Award(Play& play, int count) {
    return play.session.host.RoundBet() * Money(5 * count);
}

void PlayRound(Play& play, std::string_view gaffe) {
    play.Round(gaffe);
    ASSERT_EQ(play.session.StateName(), "Main:returnFromBonusWinCycle") << gaffe;
    for (int frame = 0; frame < 3000 && play.game().RollupPlayer->IsRollingUp(); ++frame) play.session.Step();
}

// Every bonus multiplier award is paid once after the free spins: a later award used to replace an earlier one that had
// already left its act's win. A last free spin whose only award it is still ends the bonus. The win meter shows them at
// once, the credits take them through the return's roll-up.
TEST(QIM091, EveryMultiplierAwardIsPaidOnceAfterTheBonus) {
    struct Case {
        std::string_view gaffe;
        int awards;
    };
    for (const Case& test : {Case{"multiplier-award", 2}, Case{"award-last", 1}, Case{"mathscreen", 0}}) {
        Play play(PackConfig("family-QIM091"));
        PlayRound(play, test.gaffe);
        Game& game = play.game();
        EXPECT_EQ(BonusOf(game).bonusMultAward, Award(play, test.awards)) << test.gaffe;
        EXPECT_EQ(CreditsGap(play), Money()) << test.gaffe;
        EXPECT_EQ(game.MainUtility->winMeter, game.BonusUtility->winMeter) << test.gaffe;
        EXPECT_TRUE(MainFlagsOf(game).justReturnedFromBonus) << test.gaffe;
    }
}

// A free spin whose only award is the multiplier award rests in idle, as a spin without awards does, and the award is held;
// one that retriggers rests there too, and idle's next free spin shows the retrigger first. Only an act that a later act
// follows goes on to it, since idle would start the next free spin without it.
TEST(QIM091, AFreeSpinLeftWithoutAwardsRestsInIdle) {
    Play play(PackConfig("family-QIM091"));
    play.Start("multiplier-award");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    Game& game = play.game();
    host::Act& act = game.CurrentAct();
    act.win = Money(500);
    act.awards = {host::Award{.win = Money(500), .type = -1}};
    act.nextStageKey.reset();
    EXPECT_EQ((*game.BonusUtility->parseAwards)(), "idle");
    EXPECT_THAT(play.Lines({"No awards means go to idle"}), SizeIs(1));
    EXPECT_EQ(BonusOf(game).bonusMultAward, Money(500));
    EXPECT_EQ(act.win, Money());

    act.awards = {host::Award{.win = Money(500), .type = -1}};
    act.nextStageKey = "Bonus";
    EXPECT_EQ((*game.BonusUtility->parseAwards)(), "idle");
    EXPECT_EQ((*game.BonusUtility->newBet)(), "Retrigger");

    act.awards = {host::Award{.win = Money(500), .type = -1}};
    act.nextStageKey.reset();
    game.CurrentResult().acts.push_back(host::Act{});
    EXPECT_EQ((*game.BonusUtility->parseAwards)(), "spin");
}

// The free spins' start is the family's own. A preparation from the bonus itself is a retrigger, whichever stage the host
// has current as it asks, and keeps the award, the counters and the meters; one from the main stage starts them afresh
// with the main win meter, whatever the layout says of a roll-up before the bonus.
TEST(QIM091, TheFreeSpinsStartKeepsEverythingOnARetriggerAndCarriesTheMainWinIn) {
    Play play(PackConfig("family-QIM091", "[layout.PRESENTATION]\nPRE_ROLL_UP = \"TRUE\"\n"));
    play.Start("multiplier-award");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    Game& game = play.game();
    StageUtility& utility = *game.BonusUtility;
    MultiplierBonus& bonus = BonusOf(game);
    const auto hold = [&] {
        bonus.bonusMultAward = Money(500);
        bonus.activatorsCollected = 3;
        bonus.bonusMultiplier = 2;
        utility.totalFreeSpinsMeter = 4;
        utility.winMeter = Money(700);
        utility.CurrentAct = 2;
        utility.justRetriggered = false;
    };
    PrepStage& prep = *utility.PrepStage;
    const Ref<GameStage> inPlay = game.Stage;
    for (const Ref<GameStage>& current : {game.BonusStage, game.MainStage}) {
        hold();
        game.Stage = current;
        prep.SetMeterPanelMessages(*game.BonusStage);
        game.Stage = inPlay;
        EXPECT_TRUE(utility.justRetriggered) << current->GetName();
        EXPECT_EQ(bonus.bonusMultAward, Money(500)) << current->GetName();
        EXPECT_EQ(bonus.activatorsCollected, 3) << current->GetName();
        EXPECT_EQ(utility.totalFreeSpinsMeter, 4) << current->GetName();
        EXPECT_EQ(utility.winMeter, Money(700)) << current->GetName();
        EXPECT_EQ(utility.CurrentAct, 2) << current->GetName();
    }

    hold();
    game.MainUtility->winMeter = Money(300);
    prep.SetMeterPanelMessages(*game.MainStage);
    EXPECT_FALSE(utility.justRetriggered);
    EXPECT_EQ(bonus.bonusMultAward, Money());
    EXPECT_EQ(bonus.activatorsCollected, 0);
    EXPECT_EQ(bonus.bonusMultiplier, 1);
    EXPECT_EQ(utility.totalFreeSpinsMeter, 0);
    EXPECT_EQ(utility.winMeter, Money(300));
    EXPECT_EQ(utility.CurrentAct, 1);
}

// The return's win cycle credits the award as it is entered from the return, never when the pay table or a level-up pop-up
// hands back to it: a level gained in the bonus shows its pop-up after the roll-up, and the credits stay the host's.
TEST(QIM091, TheMultiplierAwardIsNotPaidAgainAfterThePaytableOrALevelUp) {
    Play play(PackConfig("family-QIM091", "[wallet]\nxp_per_level = 1000\n"), "TABLET/VRX");
    play.Round("multiplier-award");
    EXPECT_TRUE(InOrder(play.States(), {"Main:returnFromBonusWinCycle", "Main:levelUp", "Main:returnFromBonusWinCycle"}));
    Game& game = play.game();
    ASSERT_GT(BonusOf(game).bonusMultAward, Money());
    EXPECT_EQ(CreditsGap(play), Money());
    const Money credits = game.MainUtility->credits;
    State& cycle = *game.MainStates.returnFromBonusWinCycle;
    for (const char* from : {"paytable", "levelUp"}) {
        cycle.OnStateEnd(nullptr);
        cycle.OnStateStart(game.Make<State>(from).get());
        EXPECT_EQ(game.MainUtility->credits, credits) << from;
        EXPECT_FALSE(game.RollupPlayer->IsRollingUp()) << from;
    }
    EXPECT_EQ(CreditsGap(play), Money());
}

// The return win cycle is a state derived from the framework's under the family's id, whose own start pays the award: the
// framework's cycle stands beside it, as its parent, for later layers.
TEST(QIM091, TheReturnWinCycleIsDerivedFromTheFrameworksAndPaysTheAwardAsItStarts) {
    Play play(PackConfig("family-QIM091"));
    PlayRound(play, "multiplier-award");
    Game& game = play.game();
    State& cycle = *game.MainStates.returnFromBonusWinCycle;
    const State& framework = cycle.Parent("QIM091.returnFromBonusWinCycle");
    EXPECT_NE(&framework, &cycle);
    EXPECT_EQ(framework.Name, "returnFromBonusWinCycle");
    ASSERT_GT(BonusOf(game).bonusMultAward, Money());
    EXPECT_EQ(CreditsGap(play), Money());
}

// A filled meter ends the bonus with the summary: the win before the multiplier, "x3" and the multiplied total; a meter
// that never filled with the plain mathscreen.
TEST(QIM091, TheSummaryShowsTheMultipliedWinOnlyWhenTheMeterFilled) {
    Play summary(PackConfig("family-QIM091"));
    PlayRound(summary, "multiplier-award");
    const Mathscreens& screens = summary.game().Ext<Mathscreens>();
    EXPECT_GT(screens.preMultiplied, Money());
    EXPECT_EQ(screens.totalWin, screens.preMultiplied * Money(3));
    EXPECT_THAT(summary.Lines({"\"SummaryScreen\""}), Not(IsEmpty()));
    EXPECT_THAT(summary.Lines({"\"MultiplierFont\"", "\"x3\""}), Not(IsEmpty()));
    EXPECT_THAT(summary.Lines({"\"SummaryFont\"", Cat("\"", summary.game().MONETARY_FORMAT(screens.preMultiplied, false), "\"")}),
                Not(IsEmpty()));
    EXPECT_THAT(summary.Lines({"\"BonusToMathscreen\""}), IsEmpty());

    Play plain(PackConfig("family-QIM091"));
    PlayRound(plain, "mathscreen");
    EXPECT_THAT(plain.Lines({"movie \"BonusToMathscreen\""}), Not(IsEmpty()));
    EXPECT_THAT(plain.Lines({"\"SummaryScreen\""}), IsEmpty());
}

// The free spins' reels land on the act's stops: three bonus symbols on reels 1 to 3 sound one after another, the third
// slows the reels into anticipation, and the last reel, whose first landing only stops, goes round once more.
TEST(QIM091, TheBonusReelsSoundTheirBonusSymbolsAndLandOnTheActsStops) {
    Play play(PackConfig("family-QIM091"));
    play.Start("retrigger");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.trace.clear();
    for (int frame = 0; frame < 2000 && play.session.StateName() == "Bonus:spin"; ++frame) play.session.Step();
    ASSERT_NE(play.session.StateName(), "Bonus:spin");
    for (const std::string_view sound : {"\"BonusStop1\"", "\"BonusStop2\"", "\"BonusStop3\"", "\"FGSmart\"", "\"ReelStop5\""})
        EXPECT_THAT(play.Lines({"PlaySound", sound}), Not(IsEmpty())) << sound;
    EXPECT_THAT(play.Lines({"PlaySound", "\"ReelStop1\""}), IsEmpty());
    Game& game = play.game();
    const BonusReels& reels = game.StandardSpinner->Ext<BonusReels>();
    EXPECT_EQ(reels.anticipateMode, 1);
    EXPECT_FALSE(reels.extensionArmed);
    const int act = game.BonusUtility->CurrentAct;
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(game.BonusUtility->VisibleSymbols[reel][row], play.session.host.ShownAtRest("Bonus", act, reel, row)) << reel << row;
}

// Each free spin's reel lands after eighteen advances.
TEST(QIM091, TheBonusReelsLandAfterEighteenAdvances) {
    Play play(PackConfig("family-QIM091"));
    play.Start("mathscreen");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    const BonusReels& reels = play.game().StandardSpinner->Ext<BonusReels>();
    const auto landed = [&reels] { return !reels.reels.empty() && reels.reels[1].state == "BounceDown"; };
    for (int frame = 0; frame < 2000 && !landed(); ++frame) play.session.Step();
    ASSERT_TRUE(landed());
    EXPECT_EQ(reels.reels[1].advances, 18);
}

// A sixth bonus symbol and any after it sound the loudest bonus stop, "BonusStop5".
TEST(QIM091, TheBonusStopsGoNoHigherThanFive) {
    Play play(PackConfig("family-QIM091"));
    play.Start("retrigger");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    BonusReels& reels = play.game().StandardSpinner->Ext<BonusReels>();
    for (int frame = 0; frame < 100 && reels.reels.empty(); ++frame) play.session.Step();
    reels.scatterCount = 5;
    play.trace.clear();
    for (int frame = 0; frame < 2000 && play.session.StateName() == "Bonus:spin"; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"PlaySound", "\"BonusStop5\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"BonusStop6\""}), IsEmpty());
}

// A phone draws the layout's custom background over the application background; a tablet does not.
TEST(QIM091, OnlyAPhoneDrawsTheCustomBackground) {
    const std::string layout = "[layout.PRESENTATION]\nCUSTOM_BACKGROUND = \"PanelBG\"\n[assets.sprites]\nPanelBG = [1440, 900]\n";
    for (const std::string_view platform : {"SMARTPHONE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig("family-QIM091", layout), platform);
        play.session.Step();
        EXPECT_EQ(play.Lines({"\"PanelBG\" 0 0"}).empty(), platform != "SMARTPHONE/VRX") << platform;
    }
}

// Each activator cell sounds "BonusStop<reel>" once as it lands and shows its smart movie until the spin ends; a slam starts
// the waiting reels at once, and every reel still lands on the act's stops after its last few advances.
TEST(QIM091, ActivatorsSoundOnceAndASlamStillLandsOnTheStops) {
    Play play(PackConfig("family-QIM091", "[assets.movies]\nC1Smart1 = [224, 224, 1]\n"));
    Game& game = play.game();
    for (int symbol = 0; symbol < 16; ++symbol)
        if (game.MainStage->GetSymbolName(symbol) == "C1") MainFlagsOf(game).activatorID = symbol;
    ASSERT_TRUE(MainFlagsOf(game).activatorID);
    play.Start("multiplier-award");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.trace.clear();
    for (int frame = 0; frame < 6; ++frame) play.session.Step();
    (*game.BonusUtility->ReelSpinner->Slam)();
    int frames = 0;
    for (; frames < 2000 && play.session.StateName() == "Bonus:spin"; ++frames) play.session.Step();
    EXPECT_LT(frames, 60);
    const BonusReels& reels = game.StandardSpinner->Ext<BonusReels>();
    // The window shows C1 twice on reel 1.
    ASSERT_EQ(reels.smartActivators.size(), 2);
    for (const ReelCell& cell : reels.smartActivators) EXPECT_EQ(cell.r, 1);
    EXPECT_EQ(play.Lines({"PlaySound", "\"BonusStop1\""}).size(), 2);
    EXPECT_THAT(play.Lines({"movie \"C1Smart1\""}), Not(IsEmpty()));
    const int act = game.BonusUtility->CurrentAct;
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(game.BonusUtility->VisibleSymbols[reel][row], play.session.host.ShownAtRest("Bonus", act, reel, row)) << reel << row;
}

// The position of the first trace line after `from` that holds every text; the trace's size when none does.
std::size_t Next(const Play& play, std::size_t from, std::initializer_list<std::string_view> texts) {
    for (std::size_t line = from; line < play.trace.size(); ++line)
        if (std::all_of(texts.begin(), texts.end(),
                        [&](std::string_view text) { return play.trace[line].find(text) != std::string::npos; }))
            return line;
    return play.trace.size();
}

// The side screens start on the first idle frame, fall silent while a win animates and come back at the roll-up's own end,
// with no slam. The bell of a bonus-triggering spin plays "BellTerm" and marks the winning cells, which keep their plain
// statics because the act leads into the bonus.
TEST(QIM091, TheSideScreensFollowTheWinsAndTheBellMarksItsCells) {
    Play play(PackConfig("family-QIM091"));
    play.Round("big-win");
    const std::size_t started = Next(play, 0, {"PlaySound \"ScreenLeft\""});
    const std::size_t silent = Next(play, started, {"SetSoundVolume \"ScreenLeft\" 0"});
    const std::size_t back = Next(play, silent, {"SetSoundVolume \"ScreenLeft\" 1"});
    EXPECT_LT(back, play.trace.size());
    EXPECT_THAT(play.Lines({"\"Slam\""}), IsEmpty());

    Play bell(PackConfig("family-QIM091"));
    bell.Start("bonus");
    ASSERT_TRUE(bell.Until("Main:winCycle"));
    EXPECT_THAT(bell.Lines({"PlaySound \"BellTerm\""}), Not(IsEmpty()));
    Game& game = bell.game();
    int marked = 0;
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (MarkedForAnimation(game.MainUtility->AnimateMatrix, reel, row)) {
                ++marked;
                EXPECT_NE(game.MainUtility->DrawSymbols->GetSpriteForSegment(reel, row).back(), 'b') << reel << row;
            }
    EXPECT_EQ(marked, 3);
}

// The bell's end leaves the cells as the bell left them: the bonus symbols that it hid stay hidden while the animation after
// it plays.
TEST(QIM091, TheBellsEndLeavesItsHiddenStaticsToTheAnimation) {
    Play play(PackConfig("family-QIM091", "[layout.PRESENTATION.BELL]\nHIDE_STATICS = \"TRUE\"\n"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:animate"));
    // The bell's end runs as the animation takes its first frame.
    play.session.Step();
    Game& game = play.game();
    int hidden = 0;
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (cell.show) return;
        ++hidden;
        EXPECT_TRUE(game.MainStates.bell->SymbolShouldNotDim(reel, segment)) << reel << segment;
    });
    EXPECT_EQ(hidden, 3);
}

// What a later layer does to enter the fly sequence: the activators of the spin fly, then the presentation goes on.
std::string EnterFlySequence(Previous<&ParseAwards::exec> previous, ParseAwards& self) {
    Game& game = self.game;
    const std::string next = previous(self);
    if (game.CurrentAct().Ext<CollectionAct>().collection->activators.value_or(0) == 0) return next;
    MultiplierBonus& bonus = BonusOf(game);
    bonus.flyMovies = {{1, 1}, {2, 1}};
    bonus.savedState = next == "invalid" ? "idle" : next;
    bonus.savedAnimateMatrix = game.Utility().AnimateMatrix;
    for (const char* movie : {"U1", "U1FlyIntro", "U1FlyOutro", "MultiplierMeterUpdate"}) game.Stage->RewindMovie(movie);
    return "flyIntro";
}

// A layer that enters the fly sequence with no cell to fly.
std::string FlyNothing(Previous<&ParseAwards::exec> previous, ParseAwards& self) {
    const std::string next = EnterFlySequence(previous, self);
    BonusOf(self.game).flyMovies.clear();
    return next;
}

// A movie plays only while it is drawn: with no cell to fly, or no host to play the reel colours, the sequence does not wait
// for the movies that nothing draws, and the free spins go on to their end.
TEST(QIM091, TheFlySequenceDoesNotWaitForMoviesThatNothingPlays) {
    Play cells(PackConfig("family-QIM091"));
    cells.game().BonusUtility->parseAwards->exec.Wrap(FlyNothing);
    cells.Start("multiplier-award");
    for (const std::string_view state : {"Bonus:flyIntro", "Bonus:flyOutro", "Main:returnFromBonusWinCycle"})
        ASSERT_TRUE(cells.Until(state, 3000)) << state;

    Play colours(PackConfig("family-QIM091"));
    colours.game().BonusUtility->parseAwards->exec.Wrap(EnterFlySequence);
    colours.game().host.reelManager = nullptr;
    colours.Start("multiplier-award");
    for (const std::string_view state : {"Bonus:flyIntro", "Bonus:reelReset", "Main:returnFromBonusWinCycle"})
        ASSERT_TRUE(colours.Until(state, 3000)) << state;
}

// The sequence counts the meter once a spin and ends, with its movies or, in a game that has none of them, without: seven activators fill
// the five steps, so the reels reset and the two beyond colour again.
TEST(QIM091, TheFlySequenceCountsTheMeterAndEndsWithOrWithoutItsMovies) {
    const std::string activators =
        "[maths.attributes]\nC1 = \"Collection Activator\"\nC2 = \"Collection Activator\"\n"
        "C3 = \"Collection Activator\"\nC4 = \"Collection Activator\"\nC5 = \"Collection Activator\"\n";
    struct Case {
        std::string_view config, gaffe;
        std::string extra;
    };
    const std::string bare =
        "layers = [\"common\", \"features/COLLECTION\", \"families/QIM091\"]\n"
        "[layout.SYMBOL]\nSRCWIDTH = \"256\"\nSRCHEIGHT = \"256\"\n"
        "[layout.LAYERS]\nU1FlyIntro = \"70\"\nactivatorFly = \"70\"\n" +
        activators;
    for (const Case& test : {Case{"family-QIM091", "multiplier-award", ""}, Case{"collection-collecttomultiplier", "multiplier", bare}}) {
        Play play(PackConfig(std::string(test.config), test.extra));
        play.game().BonusUtility->parseAwards->exec.Wrap(EnterFlySequence);
        play.Start(test.gaffe);
        for (const std::string_view state : {"Bonus:flyIntro", "Bonus:flyOutro", "Bonus:reelReset", "Bonus:reelOverflow"})
            ASSERT_TRUE(play.Until(state)) << state << test.config;
        const MultiplierBonus& bonus = BonusOf(play.game());
        EXPECT_EQ(bonus.activatorsCollected, 7) << test.config;
        EXPECT_EQ(bonus.bonusMultiplier, 2) << test.config;
        EXPECT_EQ(bonus.netCollected, 7) << test.config;
        EXPECT_EQ(play.game().Ext<MultiplierFlash>().MULTIPLIER_FLASH, 1) << test.config;
        ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle")) << test.config;
        EXPECT_EQ(play.session.host.reelColours.rollover, 0) << test.config;
    }
}

}  // namespace
}  // namespace rw::test
