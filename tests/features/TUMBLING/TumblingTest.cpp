#include <gmock/gmock.h>

#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/Library/SymbolPlacement.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "devhost/Run.h"
#include "features/TUMBLING/Tumbling.h"
#include "tests/features/TUMBLING/Play.h"
#include "tests/features/TUMBLING/TraceLines.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

int Acts(Game& game) {
    return game.GameResults.at("Main").acts.size();
}

// The states entered from the first spin on, each once in a row.
std::vector<std::string> RoundStates(const Play& play) {
    std::vector<std::string> states = play.States();
    states.erase(states.begin(), std::find(states.begin(), states.end(), "Main:spin"));
    return states;
}

TEST(Cascade, TheScreenDropsInTheWinnersExplodeAndTheGapsRefillUntilAnActWinsNothing) {
    Play play(PackConfig("tumbling"));
    play.Round("cascade");
    Game& game = play.game();
    const int acts = Acts(game);
    ASSERT_GE(acts, 3);
    EXPECT_FALSE(game.GameResults.at("Main").acts[acts].awards.size() > 0 && game.GameResults.at("Main").acts[acts].win > 0);
    EXPECT_EQ(game.MainUtility->CurrentAct, acts);

    // Each act with wins: spin, animate, win cycle, explode; the last one spins into idle.
    std::vector<std::string> expected;
    for (int act = 1; act < acts; ++act)
        for (const char* state : {"Main:spin", "Main:animate", "Main:winCycle", "Main:explode"}) expected.push_back(state);
    expected.push_back("Main:spin");
    expected.push_back("Main:idle");
    EXPECT_EQ(RoundStates(play), expected);

    // One fresh tumble, then a re-tumble for each later act, each announced once.
    EXPECT_THAT(play.Lines({"console Fresh Tumble"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"console Continue tumbling"}), SizeIs(acts - 1));
    EXPECT_THAT(play.Lines({"event ReelTumblerStart"}), SizeIs(acts));
    // The fresh screen lands reel by reel, panned from hard left to hard right; each landing raises its event.
    EXPECT_FALSE(play.Lines({"PlaySound \"ReelStop1\" pan=-1"}).empty());
    EXPECT_FALSE(play.Lines({"PlaySound \"ReelStop3\" pan=0"}).empty());
    EXPECT_FALSE(play.Lines({"PlaySound \"ReelStop5\" pan=1"}).empty());
    EXPECT_GE(play.Lines({"event TumbleDone"}).size(), 15u);
    // Act 1 spins with the ordinary sound, the re-tumbles with their own in turn.
    EXPECT_THAT(play.Lines({"PlaySound \"ReelSpin"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"ReSpin1\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"ReSpin2\""}), SizeIs(1));

    // The win cycle loops the winners with their loop movies and the highest win's loop sound; the explosion plays the
    // winners' explode movies over their hidden statics, and the next act's tumble starts when they end.
    const int animate = play.FrameOf("state Main:animate"), explode = play.FrameOf("state Main:explode");
    const std::vector<std::string> loops = play.Lines({"draw Main.movie", "Loop\""});
    ASSERT_FALSE(loops.empty());
    EXPECT_GT(std::stoi(loops.front()), animate);
    EXPECT_FALSE(play.Lines({"PlaySound", "Loop\" loop"}).empty());
    const std::vector<std::string> explosions = play.Lines({"draw Main.movie", "Explode\""});
    ASSERT_FALSE(explosions.empty());
    EXPECT_GE(std::stoi(explosions.front()), explode);
    const std::vector<std::string> explodeSound = play.Lines({"PlaySound", "Explode\""});
    ASSERT_FALSE(explodeSound.empty());
    EXPECT_EQ(std::stoi(explodeSound.front()), explode + 1);
    EXPECT_GT(play.FrameOf("console Continue tumbling"), std::stoi(explosions.front()));
}

TEST(Cascade, AnActWithoutAwardsThatIsNotTheLastStartsTheNextTumbleInPlace) {
    Play play(PackConfig("tumbling"));
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:spin"));
    Game& game = play.game();
    // The host's first act pops cells but pays nothing: the spin state itself goes on to act 2.
    host::Act& first = game.GameResults.at("Main").acts[1];
    first.awards.clear();
    first.win = 0;
    const int acts = Acts(game);
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    ASSERT_TRUE(play.session.AtRest()) << play.session.StateName();
    EXPECT_EQ(game.MainUtility->CurrentAct, acts);
    const std::vector<std::string> states = RoundStates(play);
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[1], "Main:animate");  // act 2's wins, straight after act 1's tumble
    EXPECT_LT(play.FrameOf("console Continue tumbling"), play.FrameOf("state Main:animate"));
}

TEST(Tumbler, AFreshTumbleDropsEachReelBottomFirstAndARetumbleKeepsWhatDidNotPop) {
    Play play(PackConfig("tumbling"));
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:animate"));
    Game& game = play.game();
    TumblerState& state = game.Ext<TumblerState>();
    const double height = game.Settings2->symbolHeight;
    TumblerStart& start = game.ReelTumbler->As<ReelTumbler>().start();

    // Reel 2 starts 0.05 s late; its rows wait one more segment delay each, from the bottom up.
    const List<FallingSymbol>& fresh = state.Reel(2).symbols;
    ASSERT_THAT(fresh, SizeIs(3));
    EXPECT_DOUBLE_EQ(fresh[3].delay, 0.05 + 0.05);
    EXPECT_DOUBLE_EQ(fresh[2].delay, 0.05 + 0.10);
    EXPECT_DOUBLE_EQ(fresh[1].delay, 0.05 + 0.15);

    // Reel 1's bottom row pops: the two above fall one row, and a new symbol drops in above them, last.
    const List<int> before = game.MainUtility->VisibleSymbols[1];
    Grid<bool> pops = Grid<bool>::Filled(5, List<bool>::Filled(3, false));
    pops[1][3] = true;
    for (const Ref<SpinRecord>& record : state.reels) record->As<TumbleReel>().symbols.clear();
    start.DoMoreTumble(pops);
    const List<FallingSymbol>& reel1 = state.Reel(1).symbols;
    EXPECT_EQ(reel1[3].symbolNumber, before[2]);
    EXPECT_EQ(reel1[2].symbolNumber, before[1]);
    EXPECT_DOUBLE_EQ(reel1[3].howFarAwayItIsNow, height);
    EXPECT_DOUBLE_EQ(reel1[3].delay, 0);
    EXPECT_DOUBLE_EQ(reel1[2].delay, 0.05);
    EXPECT_DOUBLE_EQ(reel1[1].delay, 0.05 * (3 + 3));
    EXPECT_DOUBLE_EQ(reel1[1].howFarAwayItIsNow, height + 100);
    EXPECT_EQ(reel1[1].symbolNumber, game.Stage->GetReelPicture(game.MainUtility->CurrentAct, 1, 1));
    // A reel without pops is at rest at once.
    for (const FallingSymbol& symbol : state.Reel(2).symbols) {
        EXPECT_TRUE(symbol.bounced);
        EXPECT_EQ(symbol.howFarAwayItIsNow, 0);
    }
    game.Utility().timer = game.Now();
    EXPECT_TRUE(game.Reel->Ext<TumblingReel>().Tumble(state.Reel(2)));
    EXPECT_FALSE(game.Reel->Ext<TumblingReel>().Tumble(state.Reel(1)));
}

// Counts the calls of the hooks that it watches.
struct CountingProbe final : Probe {
    int calls = 0;
    void Enter(const AnyHook&, std::source_location) override { ++calls; }
    void Leave(const AnyHook&) noexcept override {}
};

// The tumbler hands a column the record that it holds only while the library's lookup would find that one: a watched
// lookup is still asked for the cells that show, and the tumble draws alike either way.
TEST(Tumbler, ItsColumnsAskAWatchedRecordLookupAndDrawAlikeEitherWay) {
    const auto sprites = [](bool watched) {
        Play play(PackConfig("tumbling"));
        CountingProbe probe;
        Reel& reel = *play.game().Reel;
        if (watched) reel.GetReelRecord.probe = &probe;
        play.Start("cascade");
        EXPECT_TRUE(play.Until("Main:animate"));
        reel.GetReelRecord.probe = nullptr;
        EXPECT_EQ(probe.calls > 0, watched);
        return play.Lines({"draw", ".sprite"});
    };
    const std::vector<std::string> given = sprites(false);
    EXPECT_THAT(given, Not(IsEmpty()));
    EXPECT_EQ(given, sprites(true));
}

// A reel's column moves on to the next reel only while nothing between can change what they share: where a landing on
// reel 3 moves the art of the symbols shown, reel 3's cells of the same frame are cut as where every reel's column is asked
// afresh (under a watched step).
TEST(Tumbler, AColumnMovesOnToTheNextReelOnlyWhileNothingBetweenChangesWhatTheyShare) {
    const auto sprites = [](bool watched) {
        Play play(PackConfig("tumbling"));
        Game& game = play.game();
        CountingProbe probe;
        TumblingReel& reels = game.Reel->Ext<TumblingReel>();
        if (watched) reels.Tumble.probe = &probe;
        game.Event->Register("TumbleDone", Callback::Capturing([](Game& game, const EventArgs& event) {
                                 if (event.p1.Number() != 3) return;
                                 for (const List<int>& column : game.Utility().VisibleSymbols)
                                     for (const int symbol : column)
                                         game.Settings2->symbolOffsets[game.Stage->GetSymbolName(symbol)].offset = Point{0, 9};
                             }));
        play.Start("cascade");
        EXPECT_TRUE(play.Until("Main:animate"));
        reels.Tumble.probe = nullptr;
        return play.Lines({"draw", ".sprite"});
    };
    const std::vector<std::string> movedOn = sprites(false);
    EXPECT_THAT(movedOn, Not(IsEmpty()));
    EXPECT_EQ(movedOn, sprites(true));
}

// The same after a smart reel without a smart movie, whose handler a layer wraps to give the reels a placement step that
// raises each cell (reel 1's, once reel 2 is smart too, in a frame without a landing on reel 1): the later reels' cells of
// the same frame are placed as where every reel's column is asked afresh.
TEST(Tumbler, AColumnMovesOnPastASmartReelOnlyWhileItsHandlerIsThePacksOwn) {
    const auto sprites = [](bool watched) {
        Play play(PackConfig("tumbling"));
        Game& game = play.game();
        CountingProbe probe;
        TumblingReel& reels = game.Reel->Ext<TumblingReel>();
        if (watched) reels.Tumble.probe = &probe;
        game.Reel->DrawSmartAnimation->HandleNoSmartAnimation.Wrap(
            [](Previous<&SmartAnimation::HandleNoSmartAnimation> previous, SmartAnimation& self, SpinRecord& record) {
                Game& game = self.game;
                if (record.reelIndex == 1 && game.Ext<TumblerState>().Reel(2).smartReel)
                    game.Reel->Ext<SymbolPlacementStep>().AdjustSymbolPlacement = [](Reel&, int, int, int, double, double,
                                                                                     OversizedPlacement& placement) { ++placement.layer; };
                previous(self, record);
            });
        play.Start("bonus");
        EXPECT_TRUE(play.Until("Main:bell"));
        reels.Tumble.probe = nullptr;
        return play.Lines({"draw", ".sprite"});
    };
    const std::vector<std::string> movedOn = sprites(false);
    EXPECT_THAT(movedOn, Not(IsEmpty()));
    EXPECT_EQ(movedOn, sprites(true));
}

// A symbol lands when it drops below its cell. On its rebound, a step that ends exactly at the cell leaves it in the air, and
// the next step lands it; at rest it lands in every step, one of no time too.
TEST(Tumbler, ASymbolExactlyAtItsCellOnItsReboundIsStillInTheAir) {
    Play play(PackConfig("tumbling"));
    play.Round("no-win");
    Game& game = play.game();
    TumbleReel& reel = game.Ext<TumblerState>().Reel(1);
    TumblingReel& library = game.Reel->Ext<TumblingReel>();
    struct Case {
        const char* what;
        double distance, speed, dt;
        bool finished;
    };
    for (const Case& c :
         {Case{"falling back from its rebound onto the cell", 5, 10, 0.25, false},
          Case{"rebounding at exactly one frame's gravity", 0, -10, 0.25, false}, Case{"at rest, in a frame of no time", 0, 50, 0, true}}) {
        SCOPED_TRACE(c.what);
        reel.gravity = 10;
        reel.symbols =
            List<FallingSymbol>::Filled(1, FallingSymbol{.howFarAwayItIsNow = c.distance, .fallSpeed = c.speed, .bounced = true});
        reel.lastUpdateTime = game.Utility().timer = 100;
        game.Utility().timer += c.dt;
        EXPECT_EQ(library.Tumble(reel), c.finished);
        EXPECT_EQ(reel.symbols[1].howFarAwayItIsNow, 0);
        game.Utility().timer += 0.25;
        EXPECT_TRUE(library.Tumble(reel)) << "the next step lands it";
    }
}

TEST(Tumbler, ASlamSettlesEverySymbolSilentlyAndOneReelLandsUnpanned) {
    Play play(PackConfig("tumbling"));
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    Game& game = play.game();
    play.trace.clear();
    // A slam in the first frames: everything rests in its cell, with no landing sound and no landing event.
    (*game.ReelTumbler->Slam)();
    play.session.Step();
    EXPECT_THAT(play.Lines({"ReelStop"}), IsEmpty());
    EXPECT_THAT(play.Lines({"event TumbleDone"}), IsEmpty());
    EXPECT_EQ(play.session.StateName(), "Main:idle");

    // The pan follows the layout as soon as it is written, between two landings too.
    TumblerState& state = game.Ext<TumblerState>();
    state.Reel(5).onTumbleDone(1);
    game.LYT.Set("SOUND.PAN_REEL_STOP", false);
    state.Reel(5).onTumbleDone(1);
    EXPECT_THAT(play.Lines({"PlaySound \"ReelStop5\""}), ElementsAre(HasSubstr("pan=1"), HasSubstr("pan=0")));

    // A stage of one reel has no width to pan across.
    game.LYT.Set("SOUND.PAN_REEL_STOP", true);
    while (state.reels.size() > 1) state.reels.Remove(state.reels.size());
    state.Reel(1).onTumbleDone(1);
    EXPECT_THAT(play.Lines({"PlaySound \"ReelStop1\" pan=0"}), SizeIs(1));
}

TEST(SmartSounds, ABonusSymbolLandingWhileABonusIsPossiblePlaysItsReelsBonusStopInPlaceOfTheLanding) {
    Play play(PackConfig("tumbling"));
    // Scatters on row 2 of reels 1 to 3; the two later reels cannot stop a third.
    play.Start("bonus");
    const int spin = play.FrameOf("state Main:spin");
    ASSERT_TRUE(play.Until("Main:bell"));
    const int landed = play.FrameOf("state Main:bell");
    for (const int reel : {1, 2, 3}) {
        SCOPED_TRACE(reel);
        const std::vector<std::string> bonus = play.Lines({Cat("PlaySound \"BonusStop", reel, "\"")});
        ASSERT_THAT(bonus, SizeIs(1));
        EXPECT_GT(std::stoi(bonus.front()), spin);
        EXPECT_LT(std::stoi(bonus.front()), landed);
        // The bottom row lands first, with no sound while the reel waits for its scatter; the top row after it, with the
        // ordinary one.
        const std::vector<std::string> stops = play.Lines({Cat("PlaySound \"ReelStop", reel, "\"")});
        ASSERT_THAT(stops, SizeIs(1));
        EXPECT_GT(std::stoi(stops.front()), std::stoi(bonus.front()));
    }
    // In reel order, each after the one before.
    EXPECT_LT(play.FrameOf("BonusStop1"), play.FrameOf("BonusStop2"));
    EXPECT_LT(play.FrameOf("BonusStop2"), play.FrameOf("BonusStop3"));
    EXPECT_TRUE(play.game().Ext<TumblerState>().SmartSoundPlayed);
}

// The tumbler passes the library's smart animation by only while it would find no movie: a scatter's loop that the screen
// gains in the middle of the cascade plays from the next frame, and a layout without smart movies draws none, as where the
// library's animation runs at every frame.
TEST(SmartSounds, ASmartReelPlaysItsLoopAsUnderTheLibrarysAnimation) {
    struct Case {
        std::string_view erased;
        bool plays;
    };
    for (const Case& c : {Case{"", true}, Case{"SPINNER.ANTICIPATION.SMART_MOVIE", false}}) {
        SCOPED_TRACE(c.erased);
        const auto trace = [&c](bool watched) {
            Play play(PackConfig("tumbling", "[assets.pick.movies]\nB1Anticipation = [256, 256, 1]\n"));
            Game& game = play.game();
            if (!c.erased.empty()) game.LYT.Erase(c.erased);
            CountingProbe probe;
            SmartAnimation& smart = *game.Reel->DrawSmartAnimation;
            if (watched) smart.exec.probe = &probe;
            play.Start("bonus");
            TumblerState& state = game.Ext<TumblerState>();
            const auto smartReel = [&state] {
                return std::ranges::any_of(state.reels, [](const Ref<SpinRecord>& record) { return record->smartReel; });
            };
            for (int frame = 0; frame < 2000 && !smartReel(); ++frame) play.session.Step();
            EXPECT_TRUE(smartReel());
            // A few frames of a smart reel without the movie, then the screen has it.
            for (int frame = 0; frame < 3; ++frame) play.session.Step();
            SymbolSurface(game).screen->LoadPickAssets();
            EXPECT_TRUE(play.Until("Main:bell"));
            smart.exec.probe = nullptr;
            EXPECT_EQ(probe.calls > 0, watched);
            return play.trace;
        };
        const std::vector<std::string> kept = trace(false);
        EXPECT_EQ(std::ranges::any_of(kept, [](const std::string& line) { return line.find("\"B1Anticipation\"") != std::string::npos; }),
                  c.plays);
        EXPECT_EQ(kept, trace(true));
    }
}

// The update's smart-animation member is kept for later layers and not called: the tumbler draws the smart movies itself, so
// a member that would hold the tumble for ever holds nothing.
TEST(SmartSounds, TheUpdatesSmartAnimationMemberHoldsNoTumble) {
    Play play(PackConfig("tumbling"));
    Game& game = play.game();
    game.ReelTumbler->Update->As<TumblerUpdate>().DrawSmartAnimation = [](TumblerUpdate&, int, bool) { return true; };
    play.Start("bonus");
    EXPECT_TRUE(play.Until("Main:bell"));
    EXPECT_TRUE(std::ranges::any_of(game.Ext<TumblerState>().reels, [](const Ref<SpinRecord>& record) { return record->smartReel; }));
}

// Outside a tumble the pack's smart-movie drawer serves too: while the intro plays it alone is drawn; once it is over, the
// loop is drawn over its last frame, once a frame each, and starts again at its end.
TEST(SmartSounds, OutsideATumbleTheEndedIntroGivesWayToALoopThatGoesRound) {
    Play play(PackConfig("tumbling", "[assets.pick.movies]\nSmartIntro = [256, 256, 0.2]\nSmartLoop = [256, 256, 0.3]\n"));
    Game& game = play.game();
    SymbolSurface(game).screen->LoadPickAssets();
    game.MainUtility->tumbling = game.BonusUtility->tumbling = false;
    SmartAnimation& smart = *game.Reel->DrawSmartAnimation;
    struct Frame {
        bool playing;
        long intros, loops;
    };
    const auto draw = [&] {
        const std::size_t before = play.trace.size();
        const bool playing = smart.Draw("SmartIntro", "SmartLoop", 1, 1, 0, 0);
        const auto count = [&](std::string_view movie) {
            return std::count_if(play.trace.begin() + before, play.trace.end(), [&](const std::string& line) {
                return line.find("draw Main.movie") != std::string::npos && line.find(Cat("\"", movie, "\"")) != std::string::npos;
            });
        };
        return Frame{playing, count("SmartIntro"), count("SmartLoop")};
    };
    const Frame first = draw();
    EXPECT_TRUE(first.playing);
    EXPECT_EQ(first.intros, 1);
    EXPECT_EQ(first.loops, 0);
    bool ended = false;
    for (int frame = 0; frame < 120; ++frame) {
        play.session.Step();
        const Frame next = draw();
        if (next.playing) continue;
        ended = true;
        EXPECT_EQ(next.intros, 1) << "frame " << frame;
        EXPECT_EQ(next.loops, 1) << "frame " << frame;
        EXPECT_FALSE(game.Stage->MovieIsDone("SmartLoop")) << "frame " << frame;
    }
    EXPECT_TRUE(ended);
}

TEST(Spin, ATumbleSlamsOnlyWithTheLayoutsLeaveAndAPressJustAfterASlamIsRefused) {
    Play play(PackConfig("tumbling"));
    Game& game = play.game();
    Spin& spin = *game.MainStates.spin;
    ASSERT_TRUE(game.MainUtility->tumbling);
    game.ShouldSlamEverything = true;
    EXPECT_TRUE(spin.WasSlammed());
    game.LYT.Set("TUMBLER.CAN_SLAM", Tree(false));
    EXPECT_FALSE(spin.WasSlammed());
    game.MainUtility->tumbling = false;
    EXPECT_TRUE(spin.WasSlammed());
    game.MainUtility->tumbling = true;
    game.ShouldSlamEverything = false;

    // POST_SLAM_DELAY is 0.5 s.
    spin.SlamTime = game.Now() - 0.1;
    play.Press();
    EXPECT_FALSE(game.Platform->Input->SpinPressed());
    spin.SlamTime = game.Now() - 0.6;
    EXPECT_TRUE(game.Platform->Input->SpinPressed());
    spin.SlamTime = game.Now() - 0.1;
    game.MainUtility->tumbling = false;
    EXPECT_TRUE(game.Platform->Input->SpinPressed());
}

TEST(WinPresentation, TheWinCycleShowsOnlyTheAwardsThatPayAndTheBonusSymbols) {
    Play play(PackConfig("tumbling"));
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    const int bonus = game.Stage->GetBonusSymbol();
    List<host::Award>& awards = game.CurrentAct().awards;
    awards.clear();
    for (const auto& [win, type] : std::vector<std::pair<int, int>>{{500, 7}, {0, 8}, {0, 9}, {0, bonus}}) {
        host::Award& award = awards.push_back({});
        award.win = win;
        award.type = type;
    }
    const host::Award* first = game.MainUtility->GoToWinCycle->GetFirstAward();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->win, 500);
    const host::Award* next = game.MainStates.winCycle->CycleAward->GetNextAward();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->type, bonus);
    EXPECT_EQ(game.MainStates.winCycle->CycleAward->GetNextAward(), nullptr);
    // An act into the bonus opens on its first award, whatever it pays.
    std::swap(awards[1], awards[2]);
    game.CurrentAct().nextStageKey = "Bonus";
    EXPECT_EQ(game.MainUtility->GoToWinCycle->GetFirstAward()->type, 8);
    game.CurrentAct().nextStageKey.reset();
    // Tumbling winners loop together, all the time.
    game.LYT.Set("WINCYCLE.CONTINUOUS_ANIMATION", Tree("FALSE"));
    EXPECT_TRUE(game.MainStates.winCycle->ShouldDoContinuousAnimation());
    EXPECT_TRUE(game.MainStates.winCycle->UseLoopMovie());
}

TEST(Tumbler, ALayoutRefreshDuringATumbleWaitsForTheReelsToFinish) {
    Play play(PackConfig("tumbling"));
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    Game& game = play.game();
    TumblerState& state = game.Ext<TumblerState>();
    ReelTumbler& tumbler = game.ReelTumbler->As<ReelTumbler>();
    game.LYT.Set("TUMBLER.GRAVITY", Tree(90.0));
    game.Event->Trigger("RefreshLayout");
    EXPECT_TRUE(tumbler.RefreshLayout);
    EXPECT_EQ(state.Reel(1).gravity, 60);
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_FALSE(tumbler.RefreshLayout);
    EXPECT_EQ(state.Reel(1).gravity, 90);
    // Once they rest it takes effect at once; where the stage does not tumble the tumbler is left alone.
    game.LYT.Set("TUMBLER.GRAVITY", Tree(70.0));
    game.Event->Trigger("RefreshLayout");
    EXPECT_EQ(state.Reel(1).gravity, 70);
    game.MainUtility->tumbling = false;
    game.LYT.Set("TUMBLER.GRAVITY", Tree(80.0));
    game.Event->Trigger("RefreshLayout");
    EXPECT_EQ(state.Reel(1).gravity, 70);
}

TEST(SocialPublisher, TheBigWinPopUpOfACascadeWaitsForIdleAndShowsTheWholeSpinsWin) {
    // A threshold that only the whole spin reaches, and one that its biggest act reaches already: either way the pop-up waits.
    for (const bool actReaches : {false, true}) {
        SCOPED_TRACE(actReaches);
        Play play(PackConfig("tumbling"), "TABLET/VRX");
        Game& game = play.game();
        // The pop-up's state, as the platform will give it: it holds the request and shows it.
        if (!game.MainStates.Find("levelUp")) {
            const Ref<State> levelUp = game.Make<State>("levelUp");
            levelUp->exec = [](State& self) { return self.DeriveNextState("levelUp"); };
            game.MainStates.Add(levelUp);
        }
        LevelUpPopup* const popup = LevelUpPopups(game);
        ASSERT_NE(popup, nullptr);
        play.Start("cascade");
        ASSERT_TRUE(play.Until("Main:spin"));
        const host::StageResult& result = game.GameResults.at("Main");
        ASSERT_GE(result.acts.size(), 3);
        Money most, total;
        for (const host::Act& act : result.acts) {
            most = std::max(most, act.win);
            total += act.win;
        }
        ASSERT_GT(total, most);
        const Money bet = game.Stage->GetBet();
        popup->BigWinThreshold = (actReaches ? most / Money(2) : (most + total) / Money(2)) / bet;
        ASSERT_TRUE(play.Until("Main:levelUp"));
        // Every act of the cascade was presented, each win cycle without the pop-up, and idle came before it.
        EXPECT_EQ(game.MainUtility->CurrentAct, result.acts.size());
        const std::vector<std::string> states = play.States();
        ASSERT_GE(states.size(), 2u);
        EXPECT_EQ(states[states.size() - 2], "Main:idle");
        EXPECT_EQ(std::count(states.begin(), states.end(), "Main:winCycle"), result.acts.size() - 1);
        EXPECT_EQ(std::count(states.begin(), states.end(), "Main:levelUp"), 1);
        EXPECT_TRUE(popup->showBigWinPopup);
        EXPECT_TRUE(popup->IsBigWin);
        EXPECT_EQ(popup->BigWinAmount, total);
    }
}

TEST(RealMoney, OnTalvoTheCascadeExplodesAndThePostSlamWindowCountsAsBusy) {
    Play play(PackConfig("tumbling", "platforms = [\"TABLET/TALVO\"]\n"), "TABLET/TALVO");
    Game& game = play.game();
    play.Round("cascade");
    ASSERT_TRUE(play.session.AtRest()) << play.session.StateName();
    const std::vector<std::string> states = RoundStates(play);
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:explode"), Acts(game) - 1);
    // The cascade's hold on the interface is lifted by idle's exit: its first frame still reports busy, the next does not.
    PublisherInput& input = game.Platform->Input->Ext<PublisherInput>();
    play.session.Step();
    EXPECT_TRUE(game.UI_ACTIVE);
    EXPECT_TRUE(input.IsBusy);
    play.session.Step();
    EXPECT_FALSE(input.IsBusy);
    ASSERT_FALSE(input.BusyCheck());
    game.MainStates.spin->SlamTime = game.Now() - 0.1;
    EXPECT_TRUE(input.BusyCheck());
    game.MainStates.spin->SlamTime = game.Now() - 0.6;
    EXPECT_FALSE(input.BusyCheck());
}

TEST(RealMoney, OnRazTheCascadeExplodesWithTheInterfaceInactive) {
    Play play(PackConfig("tumbling", "platforms = [\"TABLET/RAZ\"]\n"), "TABLET/RAZ");
    Game& game = play.game();
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    play.session.Step();
    EXPECT_FALSE(game.UI_ACTIVE);
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    const std::vector<std::string> states = RoundStates(play);
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:explode"), Acts(game) - 1);
}

// The RAZ win cycle leaves a tumbling act for the explosion by itself; the members of that exit answer as on the other
// publishers all the same, for the layers that ask them.
TEST(RealMoney, OnRazTheWinCyclesExplodeMembersAnswerAsElsewhere) {
    Play play(PackConfig("tumbling", "platforms = [\"TABLET/RAZ\"]\n"), "TABLET/RAZ");
    Game& game = play.game();
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_TRUE(winCycle.FinishActAlternativeCheck());
    SlamToExplode(game) = true;
    EXPECT_TRUE(winCycle.ShouldTransitionStates("invalid", false));
    EXPECT_FALSE(winCycle.ShouldTransitionStates("explode", false));
    EXPECT_EQ(winCycle.FinishActAlternative(), std::optional<std::string>("explode"));
    EXPECT_FALSE(SlamToExplode(game));
}

// On RAZ the reels slam at the spin press alone, in free spins as in the main stage: neither the automated run nor a release
// of the pointer elsewhere slams them, and a tumble slams only with the layout's leave.
TEST(RealMoney, OnRazOnlyTheSpinPressSlamsTheReels) {
    Play play(PackConfig("tumbling", "platforms = [\"TABLET/RAZ\"]\n"), "TABLET/RAZ");
    Game& game = play.game();
    const Ref<State> bonus = game.BonusStates.Find("spin");
    ASSERT_TRUE(bonus);
    game.MainStates.spin->SlamTime = game.Now() - 10;
    for (Spin* spin : {&*game.MainStates.spin, &bonus->As<Spin>()}) {
        SCOPED_TRACE(spin == &*game.MainStates.spin ? "main" : "bonus");
        game.ShouldSlamEverything = true;
        EXPECT_FALSE(spin->WasSlammed());
        game.ShouldSlamEverything = false;
        play.Press();
        EXPECT_TRUE(spin->WasSlammed());
        game.LYT.Set("TUMBLER.CAN_SLAM", Tree(false));
        EXPECT_FALSE(spin->WasSlammed());
        game.MainUtility->tumbling = game.BonusUtility->tumbling = false;
        EXPECT_TRUE(spin->WasSlammed());
        game.MainUtility->tumbling = game.BonusUtility->tumbling = true;
        game.LYT.Set("TUMBLER.CAN_SLAM", Tree(true));
        play.session.Step();
    }
}

TEST(Tumbler, AMissingLayoutValueIsAnErrorThatNamesIt) {
    Play play(PackConfig("tumbling"));
    Game& game = play.game();
    game.LYT.Erase("TUMBLER.GRAVITY");
    TumblerStart& start = game.ReelTumbler->As<ReelTumbler>().start();
    try {
        start.init().TumblerState();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("TUMBLER.GRAVITY"));
    }
}

TEST(Reveal, TheExplodingCellsRevealCreditsThatRollUpBeforeTheNextTumble) {
    Play play(PackConfig("tumbling-reveal"));
    play.Round("reveal");
    const std::vector<std::string> states = RoundStates(play);
    const auto explode = std::find(states.begin(), states.end(), "Main:explode");
    ASSERT_NE(explode, states.end());
    EXPECT_THAT(std::vector<std::string>(explode, explode + 5),
                ElementsAre("Main:explode", "Main:revealIntro", "Main:revealLoop", "Main:revealExplode", "Main:spin"));
    // The reveal's movie and sound start with the explosion; each stage of the reveal has its own.
    const int exploding = play.FrameOf("state Main:explode");
    EXPECT_EQ(play.FrameOf("PlaySound \"CreditReveal\""), exploding + 1);
    EXPECT_GT(play.FrameOf("draw Main.movie \"CreditReveal\""), exploding);
    EXPECT_GT(play.FrameOf("PlaySound \"CreditIntro\""), exploding);
    EXPECT_GT(play.FrameOf("PlaySound \"CreditLoop\""), play.FrameOf("state Main:revealLoop"));
    EXPECT_GT(play.FrameOf("PlaySound \"CreditExplode\""), play.FrameOf("state Main:revealExplode"));
    EXPECT_FALSE(play.Lines({"draw Main.movie \"UntriggeredIntro\""}).empty());
    // The values show on their cells in the reveal font, and their total is described.
    EXPECT_FALSE(play.Lines({"draw Main.string \"MTFont\""}).empty());
    EXPECT_FALSE(play.Lines({"Mystery Tallex Pays"}).empty());
    // revealLoop lasts at least its 1.5 s.
    EXPECT_GE(play.FrameOf("state Main:revealExplode") - play.FrameOf("state Main:revealLoop"), 90);
}

TEST(Reveal, AValueWithAFractionShowsWholeWhileTheCreditsTakeItExactly) {
    Play play(PackConfig("tumbling-reveal"));
    play.Start("reveal");
    ASSERT_TRUE(play.Until("Main:explode"));
    Game& game = play.game();
    Grid<Money>& values = *game.CurrentAct().Ext<TumbleAct>().RevealMatrix;
    const Grid<bool>& animated = game.Utility().AnimateMatrix;
    Money* credit = nullptr;
    for (int reel = 1; reel <= animated.size() && !credit; ++reel)
        for (int segment = 1; segment <= animated[reel].size() && !credit; ++segment)
            if (animated[reel][segment] && values[reel][segment] > 0) credit = &values[reel][segment];
    ASSERT_NE(credit, nullptr);
    *credit = Money::Parse("99.2");
    const Money before = game.Utility().credits;
    ASSERT_TRUE(play.Until("Main:revealExplode"));
    EXPECT_FALSE(play.Lines({"MTFont", "\"100\""}).empty());
    EXPECT_THAT(play.Lines({"MTFont", "99.2"}), IsEmpty());
    EXPECT_EQ((game.Utility().credits - before) % 1, Money::Parse("0.2"));
}

TEST(Reveal, AResultWithoutAValueForAnExplodingCellIsAnErrorNamingTheField) {
    Play play(PackConfig("tumbling-reveal"));
    play.Start("reveal");
    ASSERT_TRUE(play.Until("Main:explode"));
    Game& game = play.game();
    game.CurrentAct().Ext<TumbleAct>().RevealMatrix->clear();
    try {
        for (int frame = 0; frame < 600; ++frame) play.session.Step();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("RevealMatrix"));
    }
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// With symbol assets shared by both stages the explosions play on the shared surface, and the state ends with them.
TEST(Explode, OnSharedSymbolAssetsTheExplosionsEndTheState) {
    const dev::Config config = PackConfig("tumbling-reveal", "[layout.PRESENTATION]\nUSE_SHARED_SYMBOL_ASSETS = \"TRUE\"\n");
    for (const std::string_view platform : {"CANVAS", "PROTOTYPE/VRX"}) {
        const dev::RunOutcome outcome = dev::Run(config, {.platform = std::string(platform), .spins = 2, .gaffe = "bonus"});
        EXPECT_EQ(outcome.exitCode, 0) << platform << ": " << outcome.failure;
    }
}

// The explosions of the kept movies go straight to the symbol drawer while the state keeps its own drawer; a layer's drawer
// is asked for them as before.
TEST(Explode, ALayersDrawerIsAskedForTheExplosions) {
    Play play(PackConfig("tumbling"));
    StageExplode(play.game())
        ->DrawSymbolMovieAtPosition.Wrap([](Previous<&Explode::DrawSymbolMovieAtPosition> previous, Explode& self, int reel, int segment,
                                            std::string_view movie, bool oversize) {
            self.game.Print("Explodes {}", movie);
            return previous(self, reel, segment, movie, oversize);
        });
    play.Round("cascade");
    EXPECT_THAT(play.Lines({"console Explodes"}), Not(IsEmpty()));
}

// Without win movies the game takes the reduced presentation: the winners blow away under the one shared "common_EXPLODE",
// and the state's end rewinds it, so that every later explosion plays it from its start.
TEST(Explode, TheLightBuildBlowsTheWinnersAwayUnderTheSharedExplosionEveryTime) {
    Play play(PackConfig("tumbling-lite"));
    Game& game = play.game();
    ASSERT_TRUE(game.LITE);
    int explosions = 0;
    for (int round = 0; round < 2; ++round) {
        play.Start("cascade");
        std::string before = play.session.StateName();
        for (int frame = 0; frame < 20000 && (frame < 3 || !play.session.AtRest()); ++frame) {
            play.session.Step();
            const std::string now = play.session.StateName();
            if (now == "Main:explode" && before != now) {
                ++explosions;
                play.session.Step();
                EXPECT_FALSE(game.Slot->MovieIsDone("common_EXPLODE")) << "explosion " << explosions;
            }
            before = play.session.StateName();
        }
    }
    EXPECT_GE(explosions, 2);
    EXPECT_THAT(play.Lines({"draw Slot.movie \"common_EXPLODE\""}), Not(IsEmpty()));
}

// The explosion's last frame draws the reels and the interface before finish act moves the cascade on, as every frame
// before it does: what finish act puts away (the act's banners, the hidden statics of a last act) is still in that frame.
TEST(Explode, ItsLastFrameIsDrawnBeforeFinishActMovesTheCascadeOn) {
    Play play(PackConfig("tumbling"));
    play.Round("cascade");
    const std::vector<std::string> explode = LinesIn(play, "Main:explode", true);
    const auto next =
        std::ranges::find_if(explode, [](const std::string& line) { return line.find("console Next Act") != std::string::npos; });
    ASSERT_NE(next, explode.end());
    const std::string frame = next->substr(0, next->find(' ') + 1);
    const auto drawn = [&](std::string_view kind) {
        return std::any_of(explode.begin(), next, [&](const std::string& line) {
            return line.starts_with(frame) && line.find(Cat("draw Main.", kind)) != std::string::npos;
        });
    };
    EXPECT_TRUE(drawn("sprite")) << "the statics";
    EXPECT_FALSE(std::any_of(next, explode.end(), [&](const std::string& line) {
        return line.starts_with(frame) && line.find("draw Main.sprite") != std::string::npos;
    }));
}

// A transition of the host's own holds the act, so its win cycle goes back through the explosion and the reveal: the values
// show again, and are paid once.
TEST(Reveal, AnActThatATransitionOfTheHostsSendsBackThroughTheRevealPaysItsValuesOnce) {
    const dev::Config config = PackConfig("tumbling-reveal");
    dev::RunOptions options{.platform = "CANVAS", .spins = 2, .seed = 8708, .gaffe = "reveal"};
    options.spoilFrame = [](int frame, Game& game) {
        if (frame == 268) game.TransitionPlaying = true;
        if (frame == 710) game.TransitionPlaying = false;
    };
    for (const dev::PlayerKind player : {dev::PlayerKind::Patient, dev::PlayerKind::Impatient, dev::PlayerKind::Monkey}) {
        options.player = player;
        const dev::RunOutcome outcome = dev::Run(config, options);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
    }
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// A transition of the host's own that starts while an act explodes, or its revealed values explode, holds the act's end
// until it is over: finish act answers the win cycle meanwhile, which would present the act again and pay its win twice.
// How often the summary says the state was entered.
int Entered(const std::string& summary, std::string_view state) {
    const std::size_t at = summary.find(Cat("\"", state, "\": "));
    return at == std::string::npos ? 0 : std::atoi(summary.c_str() + at + state.size() + 4);
}

TEST(Cascade, AnActThatExplodesDuringATransitionOfTheHostsEndsOnceAfterIt) {
    struct Case {
        std::string pack, gaffe, platform, state;
    };
    const Case cases[] = {{"tumbling", "cascade", "CANVAS", "Main:explode"},
                          {"tumbling", "bonus", "TABLET/VRX", "Bonus:explode"},
                          {"tumbling-reveal", "reveal", "CANVAS", "Main:revealExplode"}};
    for (const Case& one : cases) {
        dev::RunOptions options{.platform = one.platform, .spins = 2, .gaffe = one.gaffe};
        const dev::RunOutcome plain = dev::Run(PackConfig(one.pack), options);
        options.spoilFrame = [state = one.state, from = -1](int frame, Game& game) mutable {
            const Ref<State>& current = game.InBonus() ? game.CurrentBonusState : game.CurrentMainState;
            if (from < 0 && current && Cat(game.StageName(), ":", current->Name) == state) from = frame, game.TransitionPlaying = true;
            if (from >= 0 && frame == from + 400) game.TransitionPlaying = false;
        };
        const dev::RunOutcome held = dev::Run(PackConfig(one.pack), options);
        EXPECT_EQ(held.exitCode, 0) << one.pack << " " << one.state << ": " << held.failure;
        ASSERT_GT(Entered(held.summary, one.state), 0) << one.pack;
        const std::string winCycle = Cat(one.state.substr(0, one.state.find(':')), ":winCycle");
        EXPECT_EQ(Entered(held.summary, winCycle), Entered(plain.summary, winCycle)) << one.pack << " " << one.state;
    }
}

}  // namespace
}  // namespace rw::test
