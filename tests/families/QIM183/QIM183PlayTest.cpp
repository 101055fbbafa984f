#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "devhost/Run.h"
#include "families/QIM183/QIM183.h"
#include "features/RANDOMWILDS/RandomWilds.h"
#include "host/Keys.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using QIM183::FGBonusPickOf;
using QIM183::MysteryOf;
using QIM183::PickBonusOf;

bool Picking(const std::string& state) {
    return state == "Main:pickBonus" || state == "Main:pickFGBonusLoop";
}

// Touches the last covered cell of the pick; false when none waits for a touch.
bool TapLastCell(Play& play) {
    const std::vector<Area> cells = play.game().PickTargets();
    if (cells.empty()) return false;
    play.Tap({cells.back().x + cells.back().width / 2, cells.back().y + cells.back().height / 2});
    return true;
}

// Plays the round on, touching the last covered cell whenever a pick waits for one, until the round is at rest or the
// state has come and run a frame; false when it never comes.
bool TouchThrough(Play& play, std::string_view until = {}) {
    for (int frame = 0; frame < 30000 && (frame < 3 || !play.session.AtRest()); ++frame) {
        const bool arrived = !until.empty() && play.session.StateName() == until;
        if (!Picking(play.session.StateName()) || !TapLastCell(play)) play.session.Step();
        if (arrived) return true;
    }
    return until.empty();
}

// The states of the round in order, each run of one state once, from the first of `first` on.
std::vector<std::string> Road(const Play& play, std::initializer_list<std::string_view> names) {
    std::vector<std::string> road;
    for (const std::string& state : play.States()) {
        const bool named = std::any_of(names.begin(), names.end(), [&](std::string_view name) { return state == Cat("Main:", name); });
        if (named && (road.empty() || road.back() != state)) road.push_back(state);
    }
    return road;
}

struct Round {
    Money paid, winMeter;
};

Round PlayRound(Play& play, std::string_view gaffe) {
    Game& game = play.game();
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    const Money before = game.MainUtility->credits, bet = game.MainUtility->GetBet();
    play.Start(gaffe);
    TouchThrough(play);
    return {game.MainUtility->credits - (before - bet), game.MainUtility->winMeter};
}

TEST(QIM183Shuffle, GivesEveryNumberOnceAndRepeatsWithinASecond) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    for (const int n : {0, 1, 9}) {
        List<int> shuffled = QIM183::GetShuffle(play.game(), n);
        std::sort(shuffled.begin(), shuffled.end());
        List<int> expected;
        for (int i = 1; i <= n; ++i) expected.push_back(i);
        EXPECT_EQ(shuffled, expected) << n;
    }
    // Each shuffle seeds the generator by the calendar's second: two within one second are the same permutation.
    const List<int> first = QIM183::GetShuffle(play.game(), 9);
    play.game().Random(1, 9);
    EXPECT_EQ(QIM183::GetShuffle(play.game(), 9), first);
}

// The ladders pay their current values, at the bet multiplier. Off real money the win meter starts again from 0 as the
// pick screen comes up, and ends on the pick's pay; on real money it ends on the round's whole win.
TEST(QIM183ClimbPick, PaysTheLaddersOnce) {
    struct Case {
        std::string_view gaffe;
        double pay;  // cents at a bet multiplier of 1
        int tiers;
    };
    // climb: left, right, both, Grobble: both at level 3. climb-grobble: nothing. climb-top: both to the top in ten picks.
    // climb-short: the host's list ends after left and right, and the pick ends there.
    for (const Case each :
         {Case{"climb", 120 + 120, 1}, Case{"climb-grobble", 0, 0}, Case{"climb-top", 2000 + 2000, 9}, Case{"climb-short", 80 + 80, 0}}) {
        Play play(PackConfig("family-QIM183"), "TABLET/VRX");
        play.session.host.recorder.traceDraws = false;  // the road is read from the states alone
        Game& game = play.game();
        const Round round = PlayRound(play, each.gaffe);
        const Money pay = Money::FromNumber(each.pay * game.MainUtility->GetBetMultiplier());
        EXPECT_EQ(PickBonusOf(game).totalAward, pay) << each.gaffe;
        EXPECT_EQ(round.winMeter, pay) << each.gaffe;
        EXPECT_GE(round.paid, pay) << each.gaffe;
        EXPECT_EQ(PickBonusOf(game).currentTier, each.tiers) << each.gaffe;
        const std::vector<std::string> road = Road(play, {"winCycle", "pickBonusIntro", "pickBonusOutro"});
        EXPECT_THAT(road, testing::ElementsAre("Main:winCycle", "Main:pickBonusIntro", "Main:pickBonusOutro", "Main:winCycle"))
            << each.gaffe;
        EXPECT_TRUE(MysteryOf(game).returnFromPick) << each.gaffe;
    }
}

// A bet change in the win cycle before the climb pick waits for the round's rest: the development platform's bet key does
// nothing there, and a change that reached a tablet opens the payline screen once the pick has paid. The tablet used to
// leave for the payline screen, the pick never played nor paid; the key changed the bet under the round, and the credit
// meter ended off the host's balance.
TEST(QIM183ClimbPick, ABetChangeBeforeThePickWaitsForTheRoundsRest) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        SCOPED_TRACE(platform);
        Play play(PackConfig("family-QIM183"), platform);
        Game& game = play.game();
        play.Start("climb");
        ASSERT_TRUE(play.Until("Main:winCycle"));
        // Past the roll-up, and the tablet's level-up pop-up, the win cycle stays until the pick.
        for (int frame = 0; frame < 2000 && (game.RollupPlayer->IsRollingUp() || play.session.StateName() != "Main:winCycle"); ++frame)
            play.session.Step();
        ASSERT_EQ(play.session.StateName(), "Main:winCycle");
        if (game.IsPrototype())
            play.session.host.PressKey('2');
        else
            game.MainUtility->BetLevelChanged = true;
        play.session.Step();
        play.session.host.ReleaseKey('2');
        // The development platform's pick waits for a press, as its win cycle does.
        ASSERT_TRUE(PlayRoundPicking(play, "Main:pickBonusOutro"));
        ASSERT_TRUE(play.Until("Main:winCycle"));
        if (game.IsPrototype())
            for (int frame = 0; frame < 600; ++frame) play.session.Step();
        else
            ASSERT_TRUE(play.Until("Main:paylineSelect"));
        const std::vector<std::string> after = {"Main:winCycle", "Main:pickBonusIntro", "Main:winCycle"};
        std::vector<std::string> road = Road(play, {"winCycle", "pickBonusIntro", "paylineSelect"});
        if (!game.IsPrototype()) road.pop_back();
        EXPECT_EQ(road, after);
        EXPECT_EQ(play.session.StateName(), game.IsPrototype() ? "Main:winCycle" : "Main:paylineSelect");
        EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
    }
}

// The intro clears the win meter that the act's line win rolled up, only off real money; every platform's run passes the
// round checks of each climb.
TEST(QIM183ClimbPick, TheIntroClearsTheWinMeterOffRealMoney) {
    for (const auto& [platform, cleared] : {std::pair("TABLET/VRX", true), std::pair("SMARTPHONE/TALVO", false)}) {
        Play play(PackConfig("family-QIM183"), platform);
        Game& game = play.game();
        play.Start("climb");
        ASSERT_TRUE(TouchThrough(play, "Main:pickBonusIntro")) << platform;
        const Money lineWin = game.MainUtility->winMeter;
        EXPECT_GT(lineWin, Money()) << platform;
        ASSERT_TRUE(play.Until("Main:pickBonus")) << platform;
        EXPECT_EQ(game.MainUtility->winMeter, cleared ? Money() : lineWin) << platform;
    }
    const dev::Config config = PackConfig("family-QIM183");
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX", "SMARTPHONE/TALVO"})
        for (const std::string_view gaffe : {"climb", "climb-grobble", "climb-short"}) {
            dev::RunOptions options;
            options.platform = platform;
            options.spins = 1;
            options.gaffe = gaffe;
            const dev::RunOutcome outcome = dev::Run(config, options);
            EXPECT_EQ(outcome.exitCode, 0) << platform << " " << gaffe << ": " << outcome.failure;
        }
}

// The states of both picks draw with the members of their loops, which a game's layer may replace.
TEST(QIM183Picks, TheStatesDrawThroughTheLoopsMembers) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    Game& game = play.game();
    QIM183::PickBonusLoopOf(game).DisplayRewards.Wrap(
        [](Previous<&QIM183::PickBonusLoop::DisplayRewards> previous, QIM183::PickBonusLoop& self) {
            self.game.Print("layer's rewards in {}", self.game.CurrentState()->Name);
            previous(self);
        });
    QIM183::PickFGBonusLoopOf(game).DisplayPicks.Wrap(
        [](Previous<&QIM183::PickFGBonusLoop::DisplayPicks> previous, QIM183::PickFGBonusLoop& self) {
            self.game.Print("layer's picks in {}", self.game.CurrentState()->Name);
            previous(self);
        });
    PlayRound(play, "climb");
    play.Start("free-games");
    ASSERT_TRUE(TouchThrough(play, "Main:pickFGBonusOutro"));
    for (const std::string_view state : {"pickBonusIntro", "pickBonus", "pickBonusTran", "pickBonusOutro"})
        EXPECT_THAT(play.Lines({Cat("layer's rewards in ", state)}), testing::Not(testing::IsEmpty())) << state;
    EXPECT_THAT(play.Lines({"layer's picks in pickFGBonusLoop"}), testing::Not(testing::IsEmpty()));
}

// A reset movie shorter than the deal's delay still leaves only once the new tier is dealt: each climb-both pick resets the
// board once, and the loop does not bounce back on the old pick.
TEST(QIM183ClimbPick, TheTierResetDealsBeforeItLeaves) {
    Play play(PackConfig("family-QIM183", "[assets.movies]\nPBReset = [1440, 900, 0.1]\n"), "TABLET/VRX");
    PlayRound(play, "climb-top");
    const std::vector<std::string> states = play.States();
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:pickBonusTran"), 9);
    EXPECT_EQ(PickBonusOf(play.game()).currentTier, 9);
}

// Key H shows over each cell the outcome that the host's choice list holds there on this tier, which is every outcome of
// the tier once; a second press hides it.
TEST(QIM183ClimbPick, KeyHNamesTheHostsChoiceOverEachCell) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    ASSERT_TRUE(play.Enter("climb", "Main:pickBonus"));
    const auto overlay = [&play] {
        play.session.host.PressKey(KEY_H);
        const std::size_t from = play.trace.size();
        play.session.Step();
        play.session.host.ReleaseKey(KEY_H);
        std::map<std::string, int> names;
        for (std::size_t line = from; line < play.trace.size(); ++line)
            for (const std::string_view name : {"Grobble", "UpLeft", "UpRight", "UpBoth"})
                if (Contains(play.trace[line], Cat("Slot.string \"Message\" \"", name, "\""))) ++names[std::string(name)];
        return names;
    };
    // The tier's outcomes: left, right and Grobble three, three and two times, climb-both once.
    const std::size_t from = play.trace.size();
    EXPECT_THAT(overlay(), testing::ElementsAre(testing::Pair("Grobble", 2), testing::Pair("UpBoth", 1), testing::Pair("UpLeft", 3),
                                                testing::Pair("UpRight", 3)));
    // Each cell names what the end-of-tier reveal would show there.
    const QIM183::PickBonus& pick = PickBonusOf(play.game());
    const std::vector<std::string> drawn(play.trace.begin() + from, play.trace.end());
    for (int cell = 1; cell <= QIM183::PickCells; ++cell) {
        const int outcome = static_cast<int>(pick.optionsList[pick.permutation[cell]]);
        const std::string_view name = outcome == QIM183::grobble   ? "Grobble"
                                      : outcome == QIM183::upleft  ? "UpLeft"
                                      : outcome == QIM183::upright ? "UpRight"
                                                                   : "UpBoth";
        const std::string text =
            fmt::format("Slot.string \"Message\" \"{}\" {} {} ", name, pick.touchAreas[cell].x, pick.touchAreas[cell].y);
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const std::string& line) { return Contains(line, text); })) << text;
    }
    EXPECT_THAT(overlay(), testing::IsEmpty());
}

// Three picks give the free spins; the trigger's own win reaches the meter, and the main reels come back after the bonus.
TEST(QIM183FreeGamesPick, PicksTheSpinsAndRestoresTheReels) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("free-games", "Main:pickFGBonusLoop"));
    const Grid<int> saved = MysteryOf(game).savedVisibleSymbols;
    const host::Act& act = game.CurrentAct();
    EXPECT_EQ(act.nextStageSpins, 3 + 6 + 5);
    ASSERT_EQ(FGBonusPickOf(game).touchAreas.size(), 9);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[3][2], game.Stage->GetBonusSymbol());
    TouchThrough(play);
    const std::vector<std::string> road = Road(play, {"animate", "pickFGBonusLoop", "pickFGBonusOutro", "returnFromBonusWinCycle"});
    EXPECT_THAT(road,
                testing::ElementsAre("Main:animate", "Main:pickFGBonusLoop", "Main:pickFGBonusOutro", "Main:returnFromBonusWinCycle"));
    EXPECT_EQ(game.MainUtility->VisibleSymbols[3][2], saved[3][2]);
    EXPECT_EQ(game.TransitionStates.Find("TransitionIntro")->Ext<QIM183::FreeGamesIntro>().totalFG, 3 + 6 + 5)
        << "the transition into the free games shows the games won";
    const std::vector<std::string> states = play.States();
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:pickBonusIntro"), 0);
}

// A trigger that pays only once its mystery symbols are revealed: the host's evaluation after the pick pays what the reels
// show, and after the free games the mysterious reels come back as revealed, on every platform's round checks.
TEST(QIM183FreeGamesPick, AMysteryTriggerPaysAndComesBackRevealed) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    Game& game = play.game();
    const Round round = PlayRound(play, "free-games-mystery");
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
    EXPECT_GT(round.paid, Money());
    const int hidden = 2;
    for (int reel = 1; reel <= 2; ++reel)
        for (int segment = 1; segment <= 3; ++segment)
            EXPECT_EQ(game.MainUtility->VisibleSymbols[reel][segment], hidden) << reel << " " << segment;
    const dev::Config config = PackConfig("family-QIM183");
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX", "SMARTPHONE/TALVO"}) {
        dev::RunOptions options;
        options.platform = platform;
        options.spins = 2;
        options.gaffe = "free-games-mystery";
        options.player = dev::PlayerKind::Monkey;
        const dev::RunOutcome outcome = dev::Run(config, options);
        EXPECT_EQ(outcome.exitCode, 0) << platform << ": " << outcome.failure;
    }
}

// A next stage that the transition lookup names no way to leaves the outro for the win cycle, which pays the act once, rather
// than waiting for a host transition that never starts.
TEST(QIM183FreeGamesPick, AnActWithNoTransitionOutShowsItsWinOnce) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    Game& game = play.game();
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    const Money before = game.MainUtility->credits, bet = game.MainUtility->GetBet();
    play.Start("free-games");
    ASSERT_TRUE(play.Until("Main:pickFGBonusLoop"));
    game.TransitionLookup = [](Game&, std::string_view, std::string_view) { return std::string(); };
    ASSERT_TRUE(TouchThrough(play, "Main:winCycle"));
    const Money win = game.CurrentAct().win;
    TouchThrough(play);
    EXPECT_THAT(Road(play, {"pickFGBonusOutro", "winCycle"}), testing::ElementsAre("Main:pickFGBonusOutro", "Main:winCycle"));
    EXPECT_GT(win, Money());
    EXPECT_EQ(game.MainUtility->credits - (before - bet), win);
}

// A host that answers the second evaluation on a later frame holds the pick until it has: the trigger's win is read from
// its answer, and reaches the meter once.
TEST(QIM183FreeGamesPick, WaitsForTheHostsSecondEvaluation) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("free-games", "Main:pickFGBonusLoop"));
    for (int tap = 0; tap < 20 && FGBonusPickOf(game).pickRemaining > 0; ++tap) ASSERT_TRUE(TapLastCell(play));
    ASSERT_EQ(FGBonusPickOf(game).pickRemaining, 0);
    const Money credits = game.MainUtility->credits;
    game.WAIT_FOR_SERVER_RESPONSE = true;
    for (int frame = 0; frame < 2000 && play.Lines({"reveal all"}).empty(); ++frame) play.session.Step();
    ASSERT_EQ(play.Lines({"reveal all"}).size(), 1) << "the picks' reveals over, the host is asked";
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:pickFGBonusLoop");
    EXPECT_EQ(game.MainUtility->credits, credits) << "nothing is read before the answer";
    game.WAIT_FOR_SERVER_RESPONSE = false;
    ASSERT_TRUE(play.Until("Main:pickFGBonusOutro", 5));
    EXPECT_EQ(game.MainUtility->credits, credits + game.CurrentAct().win);
    EXPECT_EQ(play.Lines({"reveal all"}).size(), 1) << "the host is asked once";
}

// A host that answers a trigger's win and then evaluates the act again after the pick pays what it evaluated again: the
// meters show that, and agree with the host, whatever the first answer said, a plain amount or one past any double.
TEST(QIM183FreeGamesPick, TheHostPaysWhatItEvaluatesAgain) {
    const dev::Config config = PackConfig("family-QIM183");
    for (const char* const first : {"500", "100000000000000000000000"}) {
        dev::RunOptions options{.platform = "TABLET/VRX", .spins = 2, .gaffe = "free-games"};
        bool spoilt = false;
        options.spoil = [&](std::string_view stage, host::StageResult& result) {
            if (stage != "Main" || spoilt || result.acts.empty() || !result.acts[1].nextStageKey) return;
            host::Act& act = result.acts[1];
            result.win = result.win - act.win + Money::Parse(first);
            act.win = Money::Parse(first);
            spoilt = true;
        };
        const dev::RunOutcome outcome = dev::Run(config, options);
        EXPECT_TRUE(spoilt) << first;
        EXPECT_EQ(outcome.exitCode, 0) << first << ": " << outcome.failure;
    }
}

// Random wilds stand over the mystery reels: the mysterious reel lands on its mystery symbols, the other turns them as it
// spins, and a wild covers one of each, which the reveal leaves wild. Every platform's round checks hold.
TEST(QIM183RandomWilds, CoverMysteryCellsAndStayWild) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    Game& game = play.game();
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    play.Start("random-wilds");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    const List<RandomWilds::Position>& wilds = game.Ext<RandomWilds>().wildPositions;
    ASSERT_EQ(wilds.size(), 3);
    TouchThrough(play);
    const int wild = 0, hidden = 2;
    const VisibleSymbolGrid& shown = game.MainUtility->VisibleSymbols;
    for (const auto& [reel, segment, symbol] :
         {std::tuple(1, 1, hidden), std::tuple(1, 2, wild), std::tuple(1, 3, hidden), std::tuple(2, 1, wild), std::tuple(2, 2, hidden),
          std::tuple(3, 1, hidden), std::tuple(4, 2, wild)})
        EXPECT_EQ(shown[reel][segment], symbol) << reel << " " << segment;
    EXPECT_THAT(play.States(), testing::Contains("Main:MysteryStacks")) << "the mysterious reels' other cells are revealed";
    const dev::Config config = PackConfig("family-QIM183");
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX", "SMARTPHONE/TALVO"}) {
        dev::RunOptions options;
        options.platform = platform;
        options.spins = 2;
        options.gaffe = "random-wilds";
        const dev::RunOutcome outcome = dev::Run(config, options);
        EXPECT_EQ(outcome.exitCode, 0) << platform << ": " << outcome.failure;
    }
}

// The spin is the family's own: the act count is the finish act's, and the spin sound has no timed fade.
TEST(QIM183Spin, CountsNoActAndFadesNoSound) {
    Play play(PackConfig("family-QIM183", "[layout.SOUND.SPIN_SOUND]\nFADE_OUT_START = \"0.1\"\nFADE_OUT_END = \"0.9\"\n"), "TABLET/VRX");
    Game& game = play.game();
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    game.MainUtility->isRespin = true;
    play.Start("climb-grobble");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_EQ(game.MainUtility->CurrentAct, 1);
    TouchThrough(play);
    EXPECT_THAT(play.Lines({"SetSoundVolume", "ReelSpin"}), testing::IsEmpty());
}

// The win cycles draw each winning cell's piece of the layout's background asset on every platform.
TEST(QIM183WinCycle, TakesItsBackgroundAssetFromTheLayout) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX", "SMARTPHONE/TALVO"}) {
        Play play(PackConfig("family-QIM183"), platform);
        Game& game = play.game();
        EXPECT_EQ(game.MainStates.winCycle->BackgroundOverlayAsset, "WinBackground") << platform;
        EXPECT_EQ(game.BonusStates.winCycle->BackgroundOverlayAsset, "WinBackground") << platform;
        PlayRound(play, "climb-grobble");
        EXPECT_THAT(play.Lines({"\"WinBackground\""}), testing::Not(testing::IsEmpty())) << platform;
    }
}

TEST(QIM183Progressive, PopsUpBeforeTheWinCycle) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    const Round round = PlayRound(play, "progressive");
    EXPECT_EQ(MysteryOf(play.game()).progressiveType, 12);
    EXPECT_EQ(round.paid, Money::FromNumber(5000));
    const std::vector<std::string> road = Road(play, {"progressiveIntro", "progressiveLoop", "progressiveOutro", "winCycle", "bell"});
    EXPECT_THAT(road, testing::ElementsAre("Main:progressiveIntro", "Main:progressiveLoop", "Main:progressiveOutro", "Main:winCycle"));
    // The music that the pop-up's intro silences stays silent through its three steps: none of them gives it back.
    const int intro = play.FrameOf("state Main:progressiveIntro"), cycle = play.FrameOf("state Main:winCycle");
    bool muted = false, restored = false;
    for (const std::string& line : play.Lines({"Main.SetVoiceVolume"})) {
        const int frame = std::stoi(line);
        if (frame < intro || frame > cycle) continue;
        if (line.ends_with(" 0")) muted = true;
        if (muted && line.ends_with(" 1")) restored = true;
    }
    EXPECT_TRUE(muted);
    EXPECT_FALSE(restored);
}

// The transition into the free games shows the free games won at full strength between its fades.
TEST(QIM183Transitions, TheIntroShowsTheFreeGamesWon) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    PlayRound(play, "free-games");
    const std::vector<std::string> shown = play.Lines({"\"IntroTranFont\""});
    EXPECT_TRUE(
        std::any_of(shown.begin(), shown.end(), [](const std::string& line) { return line.find(" 1,1,1,1 ") != std::string::npos; }));
}

// While the animate state lasts, whatever draws on the symbol animation layer draws on the layout's intro layer.
TEST(QIM183Animate, DrawsOnTheIntroLayerWhileItLasts) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    Game& game = play.game();
    const int layer = game.Layer("SymbolAnimation");
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    EXPECT_EQ(game.Layer("SymbolAnimation"), game.Layer("SymbolAnimation_Intro"));
    EXPECT_NE(game.Layer("SymbolAnimation"), layer);
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    EXPECT_NE(game.Layer("SymbolAnimation"), game.Layer("SymbolAnimation_Intro"));
}

// With a value text per ladder the pick writes only each ladder's current value, lit, and no level's dim one.
TEST(QIM183ClimbPick, OneValueTextPerLadderWritesOnlyTheCurrentValue) {
    Play play(PackConfig("family-QIM183-ladder"), "TABLET/VRX");
    PlayRound(play, "climb");
    EXPECT_THAT(play.Lines({"string \"PBLitFont\""}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"string \"PBDimFont\""}), testing::IsEmpty());
}

// The retrigger rings the bonus bell once, which asks for the swap that adds the spins.
TEST(QIM183Bonus, TheRetriggerRingsTheBonusBell) {
    Play play(PackConfig("family-QIM183"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("retrigger");
    ASSERT_TRUE(TouchThrough(play, "Bonus:animate"));
    const std::vector<std::string> states = play.States();
    const auto bell = std::find(states.begin(), states.end(), "Bonus:bell");
    ASSERT_NE(bell, states.end());
    ASSERT_NE(bell + 1, states.end());
    EXPECT_EQ(bell[1], "Bonus:animate");
    // The pick's 4 + 5 + 2 free games, and the retrigger's 10.
    EXPECT_EQ(game.Stage->totalSpins(), 11 + 10);
}

}  // namespace
}  // namespace rw::test
