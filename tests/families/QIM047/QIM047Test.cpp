/*
 * Boots the tumbling feature with the QIM047 family on top and checks the sounds, rollups,
 * transitions, bet and movie scales that result. Acts and CurrentAct drive much of it, since they
 * tell a fresh fall from a later drop and the last act from an earlier one. The Cascade data on a
 * stage's utility carries choices between steps: parsing the awards stores the symbol for the
 * rollup, and the transition lookup stores whether the bonus was random. Some tests call one hook
 * or event directly, while the retrigger and intro tests run the state machine through time and
 * read the host's log.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/ReelSpinSound.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM047/QIM047.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// The stage's bonus symbol where a case chooses it.
int bonusSymbol = 1;

struct QIM047 : LayerGame {
    Game& game = BootCascade();

    Game& BootCascade() {
        // The two scales differ so that swapped axes would show; the symbol movie test expects
        // 1.50 by 0.50 from them.
        testHost.SetScene({{"SYMBOL_ANIM_SCALE/X", "1.5"}, {"SYMBOL_ANIM_SCALE/Y", "0.5"}});
        // The feature is listed first, so the family's layer is applied over it.
        return Boot({{"features/TUMBLING"}, {"families/QIM047"}});
    }

    // The main stage's result of a spin with this many acts, the current one given.
    void Acts(int count, int current, std::vector<host::Award> firstAwards = {}) {
        List<Act>& acts = game.GameResults["Main"].acts;
        for (int act = 1; act <= count; ++act) acts.push_back({});
        // The list counts from 1, so current must lie between 1 and count on a fresh game. Awards
        // go to the current act alone and the others stay empty.
        for (host::Award& award : firstAwards) acts[current].awards.push_back(award);
        game.MainUtility->CurrentAct = current;
    }
};

struct QIM047Test : testing::Test, QIM047 {};

TEST(QIM047Drops, EachDropOfASpinPlaysItsOwnSoundAndNoFreshFallDoes) {
    // The sound's number is the act less one: act 2 is the first drop and plays DropSymbol1, act 9
    // plays DropSymbol8. Act 1 is the fresh fall and has no drop sound.
    for (const auto& [act, sound] : {std::pair{1, ""}, {2, "DropSymbol1"}, {9, "DropSymbol8"}}) {
        QIM047 fresh;
        fresh.Acts(act, act);
        fresh.game.Event->Trigger("Mainspin:Start");
        const std::vector<std::string> played = fresh.testHost.log.Starting("Main.PlaySound DropSymbol");
        EXPECT_EQ(played, *sound ? std::vector<std::string>{Cat("Main.PlaySound ", sound)} : std::vector<std::string>{}) << act;
    }
}

TEST(QIM047Drops, ADropSoundIsCutWhenSlammedOrWhenTheLayoutLetsNoSpinSoundTrail) {
    struct Case {
        int act;
        bool slammed;
        std::optional<std::string> trail;
        bool stopped;
    };
    // Act 1 has no drop sound to cut, so even a slam stops nothing. From act 2 on, a slam cuts the
    // sound although the layout lets it trail, and a layout value of FALSE cuts it without a slam.
    // A layout without the entry behaves like TRUE, as the act 3 case shows.
    for (const Case& c : {Case{1, true, std::nullopt, false},
                          {2, true, "TRUE", true},
                          {2, false, "FALSE", true},
                          {2, false, "TRUE", false},
                          {3, false, std::nullopt, false}}) {
        QIM047 fresh;
        fresh.Acts(c.act, c.act);
        if (c.trail) fresh.game.LYT.Set("SOUND.SPIN_SOUND.TRAIL", Tree(*c.trail));
        fresh.game.MainStates.spin->Ext<SpinSound>().Slammed = c.slammed;
        fresh.game.Event->Trigger("SpinStateEnded");
        EXPECT_EQ(fresh.testHost.log.Starting("Main.StopSound DropSymbol").size(), c.stopped ? 1u : 0u) << c.act << " " << c.slammed;
    }
}

TEST_F(QIM047Test, WinsShowThroughThePreShowTriggersThroughTheBellAndTheFirstAwardChoosesTheRollup) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    ParseAwards::Awards awards{{.win = 50, .type = 3}};
    Acts(1, 1);
    EXPECT_EQ(parse.DetermineNextState(awards), "preShow");
    // Choosing the next state also records the first award's type as the rollup symbol. The second
    // call has to overwrite the 3 with -1, or a later rollup would use the symbol of an earlier
    // win.
    EXPECT_EQ(Cascade(*game.MainUtility).symbolForRollup, 3);
    ParseAwards::Awards none{{.win = 0, .type = -1}};
    EXPECT_EQ(parse.DetermineNextState(none), "preShow");
    EXPECT_EQ(Cascade(*game.MainUtility).symbolForRollup, -1);
}

TEST(QIM047Rollup, TheLoopComesFromTheWinningSymbolsSetNumberedByTheActInTheMainStage) {
    struct Case {
        int type, act;
        bool bonusStage;
        int bonusSymbol;
        std::string loop;
    };
    // The number after the name is the act, capped at 8, so act 10 still plays PaintingLoop8; in
    // the bonus stage it is left off, so act 4 plays plain GemLoop. Type 7 moves from the Gem set
    // to the Bonus set when it is the stage's bonus symbol, but type 1 stays in the Painting set
    // even then. A type of -1 also falls back to Painting.
    for (const Case& c : {Case{3, 1, false, 1, "PaintingLoop1"},
                          {3, 3, false, 1, "PaintingLoop3"},
                          {3, 10, false, 1, "PaintingLoop8"},
                          {-1, 1, false, 1, "PaintingLoop1"},
                          {7, 2, false, 1, "GemLoop2"},
                          {7, 1, false, 7, "BonusLoop1"},
                          {1, 1, false, 1, "PaintingLoop1"},
                          {7, 4, true, 1, "GemLoop"}}) {
        QIM047 fresh;
        Game& game = fresh.game;
        if (c.bonusStage) game.Stage = game.BonusStage;
        bonusSymbol = c.bonusSymbol;
        // The lambda captures nothing and reads the namespace variable, which therefore has to be
        // set for the case before the sounds are looked up.
        game.Stage->GetBonusSymbol = [](GameStage&) { return bonusSymbol; };
        game.Utility().CurrentAct = c.act;
        Cascade(game.Utility()).symbolForRollup = c.type;
        EXPECT_EQ(game.RollupPlayer->GetRollupSounds(100, 100).rollup, c.loop) << c.type << " " << c.act;
    }
}

TEST_F(QIM047Test, EveryRollupLastsThreeSecondsAndAZeroWinStartsNone) {
    RollupPlayer& rollup = *game.RollupPlayer;
    game.LYT.Set("ROLLUP.Main.NUM_ROLLUP", Tree(3));
    game.LYT.Set("ROLLUP.Main.ROLLUP_1", Tree(1));
    game.LYT.Set("ROLLUP.Main.ROLLUP_2", Tree(5));
    testHost.now = 10;
    // The wins are half the bet and a thousand times the bet, yet both rollups end at 10 + 3 = 13,
    // whatever levels the layout defines.
    for (const Money& win : {Money(50), Money(100000)}) {
        rollup.Start(win, 100, std::nullopt);
        EXPECT_DOUBLE_EQ(rollup.targetTime, 13) << win.ToDouble();
    }
    // Start would move the target time away from 0, so finding 0 afterwards shows that no rollup
    // began. The log is cleared because the two wins above may have left sounds in it.
    rollup.targetTime = 0;
    testHost.log.clear();
    rollup.Start(0, 100, std::nullopt);
    EXPECT_EQ(rollup.targetTime, 0);
    EXPECT_TRUE(testHost.log.Starting("Main.PlaySound").empty());
}

TEST(QIM047Lookup, FreeGamesWonWithoutTriggerSymbolsComeInThroughTheRandomAwardOnTheSpinsLastAct) {
    struct Case {
        bool cells;
        int acts, current;
        std::string transition;
        bool random;
    };
    // The two results differ on purpose in the third case: an award without cells marks the bonus
    // as random on act 2 of 3 already, but the random intro waits for act 3, the last one. With
    // cells, neither applies.
    for (const Case& c : {Case{true, 1, 1, "TransitionIntro", false},
                          {false, 1, 1, "RandomAwardIntro", true},
                          {false, 3, 2, "TransitionIntro", true},
                          {false, 3, 3, "RandomAwardIntro", true}}) {
        QIM047 fresh;
        host::Award award{.win = 0, .type = c.cells ? 1 : -1};
        if (c.cells) award.involved = {{0, 0}, {1, 0}, {2, 0}};
        fresh.Acts(c.acts, c.current, {award});
        // The lookup sets RandomBonus as a side effect, so it has to run before the flag is read
        // below.
        EXPECT_EQ(fresh.game.TransitionLookup("Main", "Bonus"), c.transition) << c.cells << " " << c.current;
        EXPECT_EQ(Cascade(*fresh.game.MainUtility).RandomBonus, c.random) << c.cells << " " << c.current;
    }
}

// Chosen once, with the total of the free games so far and the spins the act awards, against the cap.
TEST(QIM047Retrigger, TheBranchTellsWhetherTheSpinsReachTheCapAndItsIntroPlaysOnce) {
    struct Case {
        int total, spins;
        std::string movie, intro;
    };
    // The cap is 21. 10 + 10 = 20 stays under it and gives XAdditional, while 11 + 10 and 19 + 2
    // reach it and give LimitX. 20 + 1 reaches it with a single spin, which has its own movie,
    // Limit01. At 21 with no spins awarded the answer is NoAdditional, but no spins at 10 still
    // count as under the cap.
    for (const Case& c : {Case{10, 10, "XAdditional", "XAdditionalIntro"},
                          {11, 10, "LimitX", "XLimitIntro"},
                          {19, 2, "LimitX", "XLimitIntro"},
                          {20, 1, "Limit01", "1LimitIntro"},
                          {21, 0, "NoAdditional", "NoAdditionalIntro"},
                          {10, 0, "XAdditional", "XAdditionalIntro"}}) {
        QIM047 fresh;
        Game& game = fresh.game;
        fresh.testHost.slot.movies = {"XAdditional", "LimitX", "Limit01", "NoAdditional"};
        fresh.testHost.slot.movieFrames = 40;
        game.GameResults["Main"].acts.push_back({});
        game.GameResults["Bonus"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = c.spins});
        game.Stage = game.BonusStage;
        game.BonusUtility->CurrentAct = 1;
        game.BonusStage->spinCap = [](GameStage&) { return 21; };
        fresh.testHost.totalSpins = c.total;
        const Ref<State> rollup = game.Make<State>("freeSpinMeterRollup");
        rollup->exec = [](State& self) { return Ref<State>(self); };
        game.BonusStates.Add(rollup);
        game.CurrentBonusState = game.TransitionStates.Find("Retrigger");
        game.BannerManager->frozen = true;
        // Cuts the five letters of "Intro" off and puts "Outro" in their place: XLimitIntro gives
        // XLimitOutro.
        const std::string outro = "Bonus.PlaySound " + c.intro.substr(0, c.intro.size() - 5) + "Outro";
        fresh.RunUntil(0.1);
        EXPECT_EQ(fresh.testHost.log.Starting("Bonus.PlaySound " + c.intro).size(), 1u) << c.total;
        EXPECT_TRUE(fresh.testHost.log.Starting(outro).empty()) << c.total;
        // The branch state hands over to the pop-up on its first frame: the outro follows one frame later, and the banners,
        // which the bell froze, cycle again while the pop-up shows.
        fresh.RunUntil(0.2);
        EXPECT_EQ(fresh.testHost.log.Starting(outro).size(), 1u) << c.total;
        EXPECT_FALSE(game.BannerManager->frozen) << c.total;
        fresh.RunUntil(0.5);
        const std::vector<std::string> movies = fresh.testHost.log.Starting("Slot.DrawMovie");
        ASSERT_FALSE(movies.empty()) << c.total;
        EXPECT_EQ(movies.front(), "Slot.DrawMovie " + c.movie) << c.total;
        // By now the pop-up is over. The log was not cleared, so the counts below cover the whole
        // run and would show a sound that was played again.
        fresh.RunUntil(4.5);
        EXPECT_EQ(fresh.game.CurrentBonusState->Name, "freeSpinMeterRollup") << c.total;
        EXPECT_EQ(fresh.testHost.log.Starting("Bonus.PlaySound " + c.intro).size(), 1u) << c.total;
        EXPECT_EQ(fresh.testHost.log.Starting(outro).size(), 1u) << c.total;
    }
}

TEST_F(QIM047Test, TheIntroPlaysItsThreeMoviesInTurnSwapsAtEightSecondsAndEndsAtTwelve) {
    testHost.slot.movies = {"TransitionIntro", "TransitionLoop", "TransitionOutro"};
    // At this length the checks at 1.0, 3.0 and 5.0 seconds fall in the intro, the loop and the
    // outro in turn.
    testHost.slot.movieFrames = 20;
    StartIntro(10);
    RunUntil(1.0);
    EXPECT_EQ(testHost.log.Starting("Slot.DrawMovie").back(), "Slot.DrawMovie TransitionIntro");
    RunUntil(3.0);
    EXPECT_EQ(testHost.log.Starting("Slot.DrawMovie").back(), "Slot.DrawMovie TransitionLoop");
    RunUntil(5.0);
    EXPECT_EQ(testHost.log.Starting("Slot.DrawMovie").back(), "Slot.DrawMovie TransitionOutro");
    RunUntil(7.9);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    // Cleared after the outro so that a movie drawn from here on would stand out. The swap is
    // pinned between 7.9 and 8.3 seconds, and the end between 11.9 and 12.2.
    testHost.log.clear();
    RunUntil(8.3);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    EXPECT_TRUE(testHost.log.Starting("Slot.DrawMovie").empty()) << "nothing after the outro";
    RunUntil(11.9);
    EXPECT_TRUE(game.TransitionPlaying);
    RunUntil(12.2);
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
}

// The host's multiplier scales its whole bet, which covers its active lines: the free games bet the bet per line, 600 on 20
// lines, on the 30 lines of the first level, whatever the multiplier.
TEST_F(QIM047Test, TheFreeGamesBetIsTheBetPerLineTimesTheLinesOfTheFirstLevel) {
    testHost.bet = 600;
    game.Stage = game.BonusStage;
    game.BonusStage->GetBetMultiplier = [](GameStage&) { return 2.0; };
    game.BonusStage->GetActivePaylines = [](GameStage&) { return 20; };
    // Levels count from 0 here. Asking for another level would give 10 lines and a bet of 300
    // instead of 900.
    game.BonusStage->GetLinesInBetLevel = [](GameStage&, int level) { return level == 0 ? 30 : 10; };
    EXPECT_EQ(game.BonusUtility->GetNumberOfLines(), 30);
    // 600 over 20 lines is 30 per line, and 30 lines make 900. Applying the multiplier of 2 would
    // give 1800.
    EXPECT_EQ(game.BonusUtility->GetBet(), Money(900));
}

TEST_F(QIM047Test, TheTriggerStartsTheFreeGamesMusicOnce) {
    // The music belongs to the bonus stage's sounds although the main stage's animate state starts
    // it.
    testHost.bonus.sounds.insert("Underscore");
    game.GameResults["Main"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = 10});
    game.MainUtility->CurrentAct = 1;
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, 5));
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart(nullptr);
    // The second start finds the music already begun and must not play it again; UnderscoreVoice
    // is kept from the first.
    animate.OnStateStart(nullptr);
    EXPECT_EQ(testHost.log.Starting("Bonus.PlaySound Underscore").size(), 1u);
    EXPECT_TRUE(game.BonusUtility->UnderscoreVoice);
}

TEST_F(QIM047Test, SymbolMoviesTakeTheOneScalePairAndAPopUpsZoomOnTopOfIt) {
    testHost.main.movies.insert("M1");
    // Prints the scales that reach the stage's movie call, then passes the call on unchanged, so
    // the drawing itself is not altered.
    game.Stage->DrawMovie.Wrap([](Previous<&GameStage::DrawMovie> previous, GameStage& self, std::string_view name, double x, double y,
                                  int layer, double sx, double sy, const Tint& color, const Rect* source, const MovieOptions& options) {
        self.game.Print("{} {:.2f} {:.2f}", name, sx, sy);
        return previous(self, name, x, y, layer, sx, sy, color, source, options);
    });
    game.Symbol->Animate(2, 2, "M1", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    // A zoom of 2 multiplies both scales, 1.5 to 3.0 and 0.5 to 1.0. With the flag set to true in
    // the next call the same zoom is ignored.
    game.Symbol->Animate(2, 2, "M1", false, std::nullopt, 2.0, 2.0, 10.0, 10.0);
    game.Symbol->Animate(2, 2, "M1", true, std::nullopt, 2.0, 2.0, 10.0, 10.0);
    std::vector<std::string> drawn;
    std::ranges::copy_if(testHost.printed, std::back_inserter(drawn), [](const std::string& line) { return line.starts_with("M1 "); });
    EXPECT_THAT(drawn, testing::ElementsAre("M1 1.50 0.50", "M1 3.00 1.00", "M1 1.50 0.50"));
    // The host has no M9 movie, so nothing plays and the result is false.
    EXPECT_FALSE(game.Symbol->Animate(2, 2, "M9", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

}  // namespace
}  // namespace rw::test
