/*
 * Boots a cabinet with the ZOL publisher layer and checks what the player would see and hear:
 * message lines, drawing on the screens and the button deck, sounds and celebrations. A test sets
 * the state of the game or its host, fires an event or calls a drawing or state method, then reads
 * the text lines or the host's log. That log grows until it is cleared, so tests with several
 * phases clear it in between to see one phase's calls. The recorded movies, sprites, fonts and
 * sounds decide which display can answer a draw, and time moves on through waits or repeated
 * frames.
 */
#include "common/Library/Banners.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/RollupPlayer.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "tests/common/Platform/Prototype/Cabinet.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The constructor boots the game, so a test body or a derived fixture's constructor already finds
// a running ZOL game. The accessors look their object up on each call and keep no reference of
// their own.
struct ZolTest : CabinetTest {
    ZolTest() { Boot("ZOL"); }
    SystemTextUpdate& Update() { return *game().SystemText->Update; }
    ZolText& Zol() { return Update().Ext<ZolText>(); }
    ZolRender& Render() { return game().Platform->UI->Ext<ZolRender>(); }
};

TEST_F(ZolTest, TheIdleTextAlternatesEveryTwoSecondsWithTheBootBetUntilTheNextSpin) {
    Game& game = this->game();
    // The boot event has to come before the bet changes, because it fixes the amount in the later
    // message: ten times a bet of 100 gives 1000, while the current bet of 50 would give 500.
    game.Event->Trigger("JustBootedUp");
    testHost.bet = 50;
    Update().NewBet();
    EXPECT_EQ(Lines().center.text, "Good Luck!");
    Update().GameOver();
    EXPECT_EQ(Lines().center.text, "Game Over");
    // Slightly more than the two-second period, so one wait crosses one change of text: the first
    // at 2 s, the second at 4 s.
    Wait(2.1);
    EXPECT_EQ(Lines().center.text, "Play Up To 1000 Credits") << "ten times the bet at boot, not the bet now";
    Wait(2.1);
    EXPECT_EQ(Lines().center.text, "Game Over");
    Update().NewBet();
    // Waiting past another period shows that the alternation has stopped, and not merely that the
    // new text replaced the old one for a moment.
    Wait(2.1);
    EXPECT_EQ(Lines().center.text, "Good Luck!") << "a new bet ends the alternation";
    // Texts are white whatever the caller asks for.
    game.SystemText->SetMessage("Line 1 Pays 5", "left", Surface::GenerateColor(1, 1, 0, 0));
    EXPECT_EQ(Lines().left.color, Surface::GenerateColor(1, 1, 1, 1));
}

// The slam event stands for the end of a roll-up. The text appears once neither a following stage
// nor a further act is left; the cases remove these obstacles one at a time.
TEST_F(ZolTest, TheEndOfARollupSaysGameOverOnlyWhenTheSpinHasEnded) {
    Game& game = this->game();
    // An act that leads into another stage leaves the spin unfinished, so the centre line stays
    // empty.
    game.CurrentAct().nextStageKey = "Bonus";
    game.Event->Trigger("RollupPlayerSlam");
    EXPECT_EQ(Lines().center.text, "");
    game.CurrentAct().nextStageKey.reset();
    // The results now hold a second act while the current act is still the first. Moving the act
    // number to 2 below makes it the last one, and the same event then ends the game.
    game.GameResults["Main"].acts.push_back({});
    game.Event->Trigger("RollupPlayerSlam");
    EXPECT_EQ(Lines().center.text, "") << "more acts follow";
    game.MainUtility->CurrentAct = 2;
    game.Event->Trigger("RollupPlayerSlam");
    EXPECT_EQ(Lines().center.text, "Game Over");
    // In the bonus the same event reports progress in place of the game's end: 4 spins played out
    // of a meter of 10.
    EnterBonus();
    game.BonusUtility->totalFreeSpinsMeter = 10;
    testHost.spinsPlayed = 4;
    game.Event->Trigger("RollupPlayerSlam");
    EXPECT_EQ(Lines().center.text, "Free Game 4 of 10");
}

// A plain function that fits the stage's cap hook. With the cap at 50, a meter of 45 lies below it
// and one of 50 reaches it.
int CapOf50(GameStage&) {
    return 50;
}

TEST_F(ZolTest, AwardsAndRewardsSayWhatTheyAreWorth) {
    Game& game = this->game();
    Update().FGAwarded();
    EXPECT_EQ(Lines().left.text, "Free Games Awarded!");
    EXPECT_EQ(Lines().center.text, "Winner!");
    // A total win is shown as a bare number of credits, while the jackpot below is shown as money:
    // 500 becomes $5.00.
    Update().ShowTotalWin(Money(1500));
    EXPECT_EQ(Lines().right.text, "Game Pays 1500");
    Zol().ShowJackpotWin(Money(500), "Grand");
    EXPECT_EQ(Lines().left.text, "Grand Jackpot Pays $5.00");

    DescribeAward& describe = *game.MainUtility->DescribeAward;
    // The win is that of the whole award. The descriptions divide it by the number of paylines or
    // ways, so the amounts here are chosen to divide evenly.
    const auto award = [](int win, List<int> paylines, int type = 2) {
        Award made;
        made.win = win;
        made.paylines = std::move(paylines);
        made.type = type;
        return made;
    };
    EXPECT_EQ(describe.DescribeLineWin(award(300, {3, 5, 7}), 2), "Line 5 Pays 100");
    EXPECT_EQ(describe.DescribeGroupedLineWin(award(300, {3, 5, 7}), 1), "Win 100  x  3 Lines");
    // With a single payline the whole win is the share, and the noun loses its plural.
    EXPECT_EQ(describe.DescribeGroupedLineWin(award(100, {4}), 1), "Win 100  x  1 Line");
    // The ways come from the second argument, since the award has no paylines: 240 / 4 = 60 for
    // each way.
    EXPECT_EQ(describe.DescribeWaysWin(award(240, {}), 4), "Symbol Win 60  x  4 Ways");
    EXPECT_EQ(describe.DescribeWaysWin(award(60, {}), 1), "Symbol Win 60  x  1 Way");
    EXPECT_EQ(describe.DescribeScatterWin(award(200, {})), "Scatter Pays 200");
    // A total of zero gets a closing text without an amount.
    EXPECT_EQ(describe.DescribeFreeGamesTotalWin(award(0, {})), "Free Games Complete");
    EXPECT_EQ(describe.DescribeFreeGamesTotalWin(award(700, {})), "Free Games Pays 700");
    EXPECT_EQ(describe.DescribeFreeGamesAward(), "Free Games Awarded!");
    // The wording for awarded free games depends on the stage: the plain text above belongs to the
    // main game, and from here on the meter is compared with the bonus stage's cap.
    EnterBonus();
    game.BonusUtility->totalFreeSpinsMeter = 0;
    EXPECT_EQ(describe.DescribeFreeGamesAward(), "Max Spin Limit Reached") << "the meter equals the stage's cap, even of 0";
    game.BonusStage->spinCap = CapOf50;
    // 45 is under the cap of 50, so the award counts as additional games. At 50 the limit text
    // takes over.
    game.BonusUtility->totalFreeSpinsMeter = 45;
    EXPECT_EQ(describe.DescribeFreeGamesAward(), "Additional Free Games Awarded!");
    game.BonusUtility->totalFreeSpinsMeter = 50;
    EXPECT_EQ(describe.DescribeFreeGamesAward(), "Max Spin Limit Reached");
}

// A symbol that the stage marks as a jackpot.
bool JackpotSymbol(GameStage&, int symbol, std::string_view attribute) {
    // Both parts must match. Symbol 3 is the type given to the award in the next test, and a
    // question about another attribute is answered with false.
    return attribute == "Jackpot" && symbol == 3;
}

// One award is described twice and only the return flag changes, so the flag alone moves the text
// from the announcement to the payment.
TEST_F(ZolTest, AJackpotScatterIsAwardedAndThenPaid) {
    Game& game = this->game();
    game.MainStage->CheckSymbolAttr = JackpotSymbol;
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    Award jackpot;
    jackpot.type = 3;
    // The amount is in cents: 123456 is shown as $1234.56, without a thousands separator.
    jackpot.win = 123'456;
    EXPECT_EQ(describe.DescribeScatterWin(jackpot), "Jackpot Awarded!");
    game.MainUtility->returnFromJackpot = true;
    EXPECT_EQ(describe.DescribeScatterWin(jackpot), "Jackpot Pays $1234.56");
}

// Thresholds 0, 5 and 15 on levels 0, 2 and 3; level 1 is off.
struct CelebrationTest : ZolTest {
    // The base constructor has booted the game by now, so these entries go into the layout of a
    // running game.
    CelebrationTest() {
        Game& game = this->game();
        const std::string at = "FEATURE.METER_CELEBRATIONS.";
        game.LYT.Set(at + "NUM_LEVELS", 4);
        // Level 1 has a threshold of 3 but is switched off. A ratio of 3.0 would land on it if the
        // switch were ignored; the tests expect level 0 there.
        for (const auto& [level, threshold, enabled, movies] :
             {std::tuple{0, 0, true, 1}, {1, 3, false, 1}, {2, 5, true, 1}, {3, 15, true, 3}}) {
            const std::string entry = Cat(at, "LEVEL_", level, ".");
            game.LYT.Set(entry + "ENABLED", enabled);
            game.LYT.Set(entry + "THRESHOLD", threshold);
            game.LYT.Set(entry + "NUM_MOVIES", movies);
            game.LYT.Set(entry + "DURATION", 0.5);
        }
        // A level with one movie uses its plain name, and level 3 with three movies adds a number
        // from 1 to 3. No movie is given for level 1.
        for (const char* movie :
             {"CelebrationLevel0", "CelebrationLevel2", "CelebrationLevel3-1", "CelebrationLevel3-2", "CelebrationLevel3-3"})
            testHost.slot.movies.insert(movie);
        // With a bet of 100, a ratio of 5 means a counted win of 500.
        testHost.bet = 100;
    }
    MeterCelebrations& Celebration() { return TheMeterCelebrations(game()); }
    // The roll-up as it counts: at this many times the bet.
    void Counted(double ratio) {
        // Places a roll-up part of the way through its count. An index of 1 marks it as running;
        // the tests set 0 to end it. The count goes from time 0 to time 1 towards 100,000, so a
        // ratio of 5 gives the time 5 * 100 / 100,000 = 0.005 and a counted win of 500.
        RollupPlayer& rollup = *game().RollupPlayer;
        rollup.index = 1;
        rollup.targetValue = 100'000;
        rollup.startTime = 0;
        rollup.targetTime = 1;
        rollup.currentTime = ratio * 100 / 100'000;
    }
};

TEST_F(CelebrationTest, TheCountedWinPicksTheLevelAndAThresholdBelongsToItsLevel) {
    // The celebration is started once, and then the level is read again for each ratio without
    // running a frame.
    Celebration().OnStateStart();
    // The pairs stand on both sides of the thresholds: 5.0 already belongs to level 2, 14.9 still
    // does, and 15.0 is level 3. A win of zero belongs to level 0, whose threshold is 0.
    for (const auto& [ratio, level] : {std::pair{3.0, 0}, {0.0, 0}, {5.0, 2}, {14.9, 2}, {15.0, 3}, {20.0, 3}}) {
        Counted(ratio);
        EXPECT_EQ(Celebration().GetCurrentMovie().LevelIndex, level) << ratio;
    }
    // One variant a level, shared by the movie and both sounds; the test host's random 0.5 draws the second of three.
    Counted(20);
    const MeterCelebrations::Shown shown = Celebration().GetCurrentMovie();
    EXPECT_EQ(shown.Movie, "CelebrationLevel3-2");
    EXPECT_EQ(shown.LoopSound, "CelebrationLevel3-2");
    EXPECT_EQ(shown.OverlaySound, "OverlayLevel3-2");
    EXPECT_EQ(Celebration().GetCurrentMovie().Movie, "CelebrationLevel3-2");
}

TEST_F(CelebrationTest, SoundsPlayAsTheLevelRisesAndASlamEndsTheCelebrationAtOnce) {
    Game& game = this->game();
    // With this option off, the overlay sound plays on after the slam, so the last check expects a
    // single stopped sound.
    game.LYT.Set("FEATURE.METER_CELEBRATIONS.STOP_OVERLAY_SOUND_ON_SLAM", false);
    Counted(1);
    // Starting the state hides the ordinary win meter. The sounds and the movie are checked after
    // the first update, the overlay sound coming before the loop sound.
    Celebration().OnStateStart();
    EXPECT_TRUE(Render().hideWinMeter);
    Celebration().OnStateUpdate();
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound OverlayLevel0", "Slot.PlaySound CelebrationLevel0"));
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawMovie CelebrationLevel0"));
    // The level's movie plays out, its time passes, and the win has grown: the next level, with its sounds.
    testHost.log.clear();
    // A ratio of 6 lies between the thresholds 5 and 15, so the level to come is 2, and the
    // disabled level 1 is passed over.
    Counted(6);
    Celebration().OnStateUpdate();
    Celebration().OnStateUpdate();
    // One second is more than the level's duration of 0.5, so its time has passed when the next
    // update runs.
    Wait(1);
    Celebration().OnStateUpdate();
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound OverlayLevel2", "Slot.PlaySound CelebrationLevel2"));
    // The player ends the roll-up: the celebration finishes on the next frame, and only the loop sound stops.
    testHost.log.clear();
    // Index 0 means that no roll-up runs any more, and the slammed flag says that the player ended
    // it. Together they let a single update finish the celebration, bring the win meter back and
    // empty the current one.
    game.RollupPlayer->index = 0;
    game.RollupPlayer->slammed = true;
    Celebration().OnStateUpdate();
    EXPECT_FALSE(Render().hideWinMeter);
    EXPECT_THAT(testHost.log.Starting("Slot.StopSound"), ElementsAre("Slot.StopSound CelebrationLevel2"));
    EXPECT_FALSE(Celebration().Current);
}

// The counterpart of the slam: the roll-up also stops here, but the flag is false, so the
// celebration needs further frames to let its movie end.
TEST_F(CelebrationTest, ARollupThatEndsByItselfLetsTheMovieFinishFirst) {
    Game& game = this->game();
    // With the option on, the overlay sound is stopped along with the loop sound, even though this
    // roll-up was not slammed.
    game.LYT.Set("FEATURE.METER_CELEBRATIONS.STOP_OVERLAY_SOUND_ON_SLAM", true);
    Counted(1);
    Celebration().OnStateStart();
    Celebration().OnStateUpdate();
    game.RollupPlayer->index = 0;
    game.RollupPlayer->slammed = false;
    Celebration().OnStateUpdate();
    EXPECT_TRUE(Render().hideWinMeter) << "the movie still plays";
    // Two more frames bring the movie to its end, and only then does the win meter return.
    Celebration().OnStateUpdate();
    Celebration().OnStateUpdate();
    EXPECT_FALSE(Render().hideWinMeter);
    EXPECT_THAT(testHost.log.Starting("Slot.StopSound"), ElementsAre("Slot.StopSound CelebrationLevel0", "Slot.StopSound OverlayLevel0"));
}

// Whether a level's movie has played out is what the shared assets answer, even of a movie they lack.
TEST_F(CelebrationTest, ALevelsMovieLastsUntilTheSharedAssetsReportItDone) {
    Game& game = this->game();
    // The host no longer has the movie, and the replaced hook still answers that it is not done.
    // The celebration must follow that answer and not the absence of the movie.
    testHost.slot.movies.erase("CelebrationLevel0");
    game.Slot->MovieIsDone = [](Surface&, std::string_view) { return false; };
    Counted(1);
    Celebration().OnStateStart();
    Celebration().OnStateUpdate();
    game.RollupPlayer->index = 0;
    game.RollupPlayer->slammed = false;
    Celebration().OnStateUpdate();
    EXPECT_TRUE(Render().hideWinMeter) << "the celebration goes on while its movie plays";
}

TEST_F(ZolTest, EachDisplayAlternatesItsBackgroundsWhereItHasTheSecondAndLoopsOtherwise) {
    Game& game = this->game();
    // The first movie plays three times before the second gets its turn, which makes a cycle of
    // four.
    game.LYT.Set("PRESENTATION.BACKGROUND_LOOP_THRESHOLD", 3);
    testHost.main.movies.insert("Background");
    top.movies = {"BackgroundTop", "BackgroundTop2"};
    // A movie of one frame ends with each draw, so eight frames make eight plays, or two full
    // cycles on the top screen.
    testHost.main.movieFrames = top.movieFrames = 1;
    for (int frame = 1; frame <= 8; ++frame) Ui().DrawBackground();
    std::vector<std::string> topMovies, mainMovies;
    // Cuts off the prefix up to and including the space, 14 characters for the top screen and 15
    // for the main one, which leaves the movie's name.
    for (const std::string& line : testHost.log.Starting("Top.DrawMovie")) topMovies.push_back(line.substr(14));
    for (const std::string& line : testHost.log.Starting("Main.DrawMovie")) mainMovies.push_back(line.substr(15));
    EXPECT_THAT(topMovies, ElementsAre("BackgroundTop", "BackgroundTop", "BackgroundTop", "BackgroundTop2", "BackgroundTop",
                                       "BackgroundTop", "BackgroundTop", "BackgroundTop2"));
    EXPECT_THAT(mainMovies, testing::Each("Background")) << "the main screen has no second movie";
    EXPECT_THAT(testHost.log.lines, Contains(StartsWith("Kelpad.DrawSprite BackgroundKelpad")));
}

TEST_F(ZolTest, TheDeckAndTheTopScreenCountTheFreeGamesLeft) {
    EnterBonus();
    game().BonusUtility->totalFreeSpinsMeter = 10;
    // The games left are 10 less those played: 8 leaves two and takes the plural art, 9 leaves one
    // and takes the singular, and 10 leaves none, so the last-game art shows without a number.
    for (const auto& [played, deck, topArt, number] : {std::tuple{8, "FGsRemaining", "FGsRemainingTop", "\"2\""},
                                                       {9, "FGRemaining", "FGRemainingTop", "\"1\""},
                                                       {10, "LastFG", "LastFGTop", ""}}) {
        testHost.spinsPlayed = played;
        testHost.log.clear();
        Ui().DrawFSCounter();
        // The space after the name ends it, so longer art names with the same beginning do not
        // match. The list also demands exactly one sprite on the deck.
        EXPECT_THAT(testHost.log.Starting("Kelpad.DrawSprite"), ElementsAre(StartsWith(Cat("Kelpad.DrawSprite ", deck, " "))));
        EXPECT_THAT(testHost.log.Starting("Top.DrawSprite"), ElementsAre(StartsWith(Cat("Top.DrawSprite ", topArt, " "))));
        // An empty text starts with its terminating zero, which selects the branch that expects no
        // number at all.
        if (*number)
            EXPECT_THAT(testHost.log.lines, Contains(StartsWith(Cat("Top.DrawString FGMeterTop ", number))));
        else
            EXPECT_THAT(testHost.log.Starting("Top.DrawString"), IsEmpty());
    }
}

TEST_F(ZolTest, BannersShowOnTheTopScreenWithTheFreeGamesFontInTheBonus) {
    Game& game = this->game();
    BannerManager& banners = *game.BannerManager;
    // Banners are filed under the name of their stage, so this one is drawn only after the game
    // has entered the bonus.
    banners.Banners["Bonus"] = {Banner{.tag = "WinBanner"}};
    banners.WIN_BANNER_QTY = 5;
    EnterBonus();
    banners.Draw();
    // The whole log is compared, so a draw on another display or in another font would fail the
    // test. The 5 is the quantity set above.
    EXPECT_THAT(testHost.log.lines, ElementsAre(StartsWith("Top.DrawSprite WinBanner"), "Top.DrawString FGBannerFont \"5\" 0 0"));
}

TEST_F(ZolTest, ATransitionMovieAndTextShowOnEveryDisplayWithTheirAsset) {
    Game& game = this->game();
    Transition& transition = *game.Transition;
    // The shared assets and the top screen get the movie and the deck does not, so the deck's part
    // of the log has to stay empty.
    testHost.slot.movies.insert("Intro");
    top.movies.insert("Intro");
    const Ref<Component> movie = transition.Movie("Intro", true);
    movie->Reset();
    for (int frame = 1; frame <= 3; ++frame) movie->Present(1, 5);
    EXPECT_EQ(testHost.log.Starting("Top.DrawMovie Intro").size(), 3u);
    EXPECT_THAT(testHost.log.Starting("Kelpad"), IsEmpty());
    EXPECT_EQ(movie->LoopCount, 1);
    EXPECT_THAT(testHost.log.lines, Contains("Top.RewindMovie Intro")) << "both loop together";
    // With a fourth argument the movie is the stage's, and starts at once.
    const Ref<Component> own = transition.Movie("Intro", false, Number(), 2.0);
    own->Reset();
    testHost.log.clear();
    own->Present(0, 5);
    EXPECT_THAT(testHost.log.lines, ElementsAre("Top.DrawMovie Intro")) << "the stage lacks it; the top screen has it";
    EXPECT_TRUE(own->IsPresentationDone(0)) << "an owner without the movie has nothing to wait for";
    // Done is what the owner says, even of a movie its assets lack.
    game.Stage->MovieIsDone = [](Surface&, std::string_view) { return false; };
    EXPECT_FALSE(own->IsPresentationDone(0));

    // Only the top screen is given the font, and so only it draws the text.
    top.fonts.insert("Spins");
    const Ref<Component> text = transition.Text("Spins", "10 FREE GAMES");
    testHost.log.clear();
    text->Present(0, 5);
    EXPECT_THAT(testHost.log.lines, ElementsAre(StartsWith("Top.DrawString Spins \"10 FREE GAMES\"")));
}

TEST_F(ZolTest, AGameMayTakeTransitionSoundsFromTheStage) {
    Game& game = this->game();
    // The game loads this module by name after booting; the sound component is made afterwards so
    // that it takes its sound from the stage.
    game.Load("Platform/Prototype/Publisher/ZOL/Transition/Sound");
    testHost.main.sounds.insert("Whoosh");
    // The delay is 1.0, so presenting at 0.5 plays nothing and presenting at 1.5 starts the sound.
    // The last argument asks for the stage's assets, which is why the log names Main.
    const Ref<Component> sound = game.Transition->Sound("Whoosh", false, 1.0, true);
    sound->Reset();
    sound->Present(0.5, 5);
    EXPECT_FALSE(sound->IsPresentationDone(0.5)) << "not started before its delay";
    sound->Present(1.5, 5);
    EXPECT_THAT(testHost.log.lines, ElementsAre("Main.PlaySound Whoosh"));
    // Destroying the component stops the voice that its own play call started, leaving the log
    // with one start and one stop.
    sound->Destroy();
    EXPECT_THAT(testHost.log.lines, ElementsAre("Main.PlaySound Whoosh", "Main.StopVoice 1"));
}

TEST_F(ZolTest, DuringAMainCelebrationTheTopperAndTheTopScreenCelebrate) {
    Game& game = this->game();
    topper.movies = {"BigWinBannerTopper", "CelebrationTopper"};
    top.movies = {"CelebrationTop"};
    game.MainStates.winCycle->DoCelebration();
    // A superset is enough because the celebration may draw other things as well. The order of the
    // draws is not checked.
    EXPECT_THAT(testHost.log.lines, testing::IsSupersetOf({"DigitalTopper.DrawMovie BigWinBannerTopper",
                                                           "DigitalTopper.DrawMovie CelebrationTopper", "Top.DrawMovie CelebrationTop"}));
    // Clearing the log here means that a topper line found below could come only from the bonus
    // celebration.
    testHost.log.clear();
    game.BonusStates.winCycle->DoCelebration();
    EXPECT_THAT(testHost.log.Starting("DigitalTopper"), IsEmpty());
}

TEST_F(ZolTest, ThePanelShowsFullNumbersAndNoWinWhileACelebrationDrawsIt) {
    // A seven-digit win shows that the panel writes the number out in full and does not shorten
    // it.
    Ui().Win = 1'250'000;
    Ui().DrawMeterPanel();
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString MeterFont \"1250000\" 100 800"));
    testHost.log.clear();
    Render().hideWinMeter = true;
    Ui().DrawMeterPanel();
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString MeterFont"), IsEmpty());
    // The other two meters are still drawn. The space in the prefix keeps lines of MeterFont out
    // of the count.
    EXPECT_EQ(testHost.log.Starting("Slot.DrawString Meter ").size(), 2u);
}

// Attached to the game as an extension, so that plain functions without captures can record their
// calls in one list shared by both parsers.
struct Prepared {
    std::vector<std::string> states;
};

// Stands in for the real preparation and only notes that it ran. The game is reached through the
// parser, so the same function serves the main stage and the bonus.
void PrepareWinCycle(ParseAwards& self, ParseAwards::Awards&) {
    self.game.Ext<Prepared>().states.push_back("winCycle");
}

void PreparePick(ParseAwards& self, ParseAwards::Awards&) {
    self.game.Ext<Prepared>().states.push_back("pick");
}

TEST_F(ZolTest, EachStagesParserPreparesTheNextStateAndCallsAWinAWin) {
    Game& game = this->game();
    for (StageUtility* stage : {game.MainUtility.get(), game.BonusUtility.get()}) {
        ParseAwards& parser = *stage->parseAwards;
        // The win cycle has a hook of its own, while other states are found by name in the table,
        // so both ways of preparing a state are covered.
        parser.HandleWinCycle = PrepareWinCycle;
        parser.Handle["pick"] = ParseAwards::Preparation(PreparePick);
        ParseAwards::Awards awards;
        // Without this, the second round would begin with the win text of the first, and the check
        // after the pick would fail.
        Lines().center.text.clear();
        parser.Ext<ZolParse>().UpdateSystemText("pick", awards);
        EXPECT_EQ(Lines().center.text, "");
        parser.Ext<ZolParse>().UpdateSystemText("winCycle", awards);
        EXPECT_EQ(Lines().center.text, "Winner!");
    }
    // Two entries for each stage in the order of the calls: updating the text also ran the
    // preparation of the state it named.
    EXPECT_THAT(game.Ext<Prepared>().states, ElementsAre("pick", "winCycle", "pick", "winCycle"));
}

TEST_F(ZolTest, TheCoinPromptEndsWhenTheStageReportsItsMovieDone) {
    Game& game = this->game();
    StageUtility& main = *game.MainUtility;
    testHost.main.movies.insert("CoinIn");
    topper.movies.insert("CoinInTopper");
    main.coinJustPutIn = true;
    // A timer far from its end shows that the finished movie ends the prompt and resets the timer,
    // since three frames could not use it up.
    main.coinTimer = 100;
    for (int frame = 1; frame <= 3; ++frame) Ui().DrawCoinPrompt();
    EXPECT_EQ(testHost.log.Starting("DigitalTopper.DrawMovie CoinInTopper").size(), 3u);
    EXPECT_FALSE(main.coinJustPutIn) << "the movie is done";
    EXPECT_EQ(main.coinTimer, 0);
    // Coming in again, the companions start from their beginning.
    testHost.log.clear();
    testHost.credits = 0;
    game.LYT.Set("PRESENTATION.COININ_AMOUNT", 5000);
    game.LYT.Set("PRESENTATION.COIN_IN_TIMER", 2);
    // Putting in a coin rewinds the movie on the main screen and its companions on the topper, the
    // top screen and the deck, though this test gave movies only to the first two.
    main.CoinIn();
    EXPECT_THAT(testHost.log.lines, testing::IsSupersetOf({"Main.RewindMovie CoinIn", "DigitalTopper.RewindMovie CoinInTopper",
                                                           "Top.RewindMovie CoinInTop", "Kelpad.RewindMovie CoinInKelpad"}));
    // Without the movie the sprite shows, and the prompt ends when the stage reports the missing movie done, whatever the
    // coin timer says: this host reports it done at once.
    testHost.main.movies.clear();
    testHost.main.sprites.insert("CoinIn");
    testHost.log.clear();
    Ui().DrawCoinPrompt();
    EXPECT_THAT(testHost.log.Starting("Main.DrawSprite CoinIn"), testing::SizeIs(1));
    EXPECT_FALSE(main.coinJustPutIn);
    EXPECT_EQ(main.coinTimer, 0);
}

TEST_F(ZolTest, TheDeckWishesGoodLuckWhileAMainSpinRuns) {
    Game& game = this->game();
    // The event itself is not expected to draw. It changes what the next drawing of the customized
    // interface shows, until the end event takes the banner away again.
    game.Event->Trigger("Mainspin:Start");
    game.Platform->UI->DrawCustomizedUI();
    EXPECT_THAT(testHost.log.Starting("Kelpad"), ElementsAre(StartsWith("Kelpad.DrawSprite GoodLuckBannerKelpad")));
    game.Event->Trigger("Mainspin:End");
    testHost.log.clear();
    game.Platform->UI->DrawCustomizedUI();
    EXPECT_THAT(testHost.log.Starting("Kelpad"), IsEmpty());
}

}  // namespace
}  // namespace rw::test
