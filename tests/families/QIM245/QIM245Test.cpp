#include <gmock/gmock.h>

#include "common/Library/Debug.h"
#include "common/Library/Events.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM245/QIM245.h"
#include "features/STEPPER/Stepper.h"
#include "tests/families/QIM032/PickPlay.h"

namespace rw::test {
namespace {

using namespace QIM245;

// Plays the gaffe's round, touching the last hidden item whenever the board waits, and pressing spin when a win cycle has
// rolled up, until the round is back at rest.
void PlayRound(Play& play, std::string_view gaffe, int frames = 20000) {
    play.Start(gaffe);
    for (int frame = 0; frame < frames && (frame < 3 || !play.session.AtRest()); ++frame) {
        const std::vector<Area> targets = play.game().PickTargets();
        if (!targets.empty()) {
            const Area& last = targets.back();
            play.Tap({last.x + last.width / 2, last.y + last.height / 2});
            continue;
        }
        play.session.Step();
    }
}

const std::vector<std::string_view> WithoutPreRollUp = {"Main:bell", "Main:pickBonus", "Main:pickBonusRollup", "Main:returnFromBonus",
                                                        "Main:returnFromBonusWinCycle"};
const std::vector<std::string_view> WithPreRollUp = {
    "Main:bell", "Main:winCycle", "Main:pickBonus", "Main:pickBonusRollup", "Main:returnFromBonus", "Main:returnFromBonusWinCycle"};

// Both roads pay the act's whole win once, whatever the player touches: the pick's win on the board, the rest before the
// pick or on the return. The outro leads to the return whatever next state the roll-up hands it ("idle" would skip the
// delayed roll-up of the act's other wins).
TEST(QIM245Pick, BothRoadsPlayThePickAndPayTheActOnce) {
    struct Case {
        std::string_view gaffe;
        bool preRollUp;
        std::optional<Money> pickWin;
    };
    for (const Case& c : {Case{"pick-win", false, Money(100000)}, Case{"pick-win", true, Money(100000)}, Case{"pick-lose", false, Money(0)},
                          Case{"pick", false, std::nullopt}}) {
        SCOPED_TRACE(fmt::format("{} pre-roll-up {}", c.gaffe, c.preRollUp));
        Play play(PackConfig("family-QIM245", c.preRollUp ? "[layout.PRESENTATION]\nPRE_ROLL_UP = \"TRUE\"\n" : ""));
        PlayRound(play, c.gaffe);
        EXPECT_TRUE(InOrder(play.States(), c.preRollUp ? WithPreRollUp : WithoutPreRollUp));
        EXPECT_EQ(CreditsGap(play), Money(0));
        if (c.pickWin) {
            EXPECT_EQ(PickParseOf(play.game()).pickBonusWin, *c.pickWin);
        }
        EXPECT_FALSE(DelayWinCycle(play.game()));
        // The roll-up hands the outro "idle", and the outro goes on to the return all the same.
        const StateTarget& outroNext = play.game().TransitionStates.Find("PickOutro")->As<TransitionState>().NextState;
        ASSERT_TRUE(std::holds_alternative<std::string>(outroNext));
        EXPECT_EQ(std::get<std::string>(outroNext), "idle");
        const PickFlags& flags = PickFlagsOf(play.game());
        EXPECT_FALSE(flags.inPickBonus || flags.swappedToPickBonus);
        EXPECT_TRUE(flags.showDummyProgressiveMeter);
        // The outro's end switches the roll-up pop-up on, though the layout has it off.
        EXPECT_TRUE(play.game().LYT.IsTrue("PRESENTATION.ROLLUP_POPUP"));
        // The pick's awards leave the list when the act's other wins waited for the return.
        if (!c.preRollUp) {
            for (const host::Award& award : play.game().CurrentAct().awards) EXPECT_NE(award.outcomeType, "PickBonus");
        }
    }
}

// Spin pressed through the return from the pick, on the platform whose return takes idle input: the act's other wins roll
// up on the return first, and the next spin is paid once, whether its answer has come by the time the return ends or not.
TEST(QIM245Pick, ASpinPressedAtTheReturnPaysEachSpinOnce) {
    for (const auto& [network, next] : {std::pair{dev::Network::Slow, "no-win"}, std::pair{dev::Network::Instant, "small-win"}}) {
        SCOPED_TRACE(next);
        Play play(PackConfig("family-QIM245"));
        play.Start("pick-win");
        for (int frame = 0; frame < 20000 && play.session.StateName() != "Main:returnFromBonus"; ++frame) {
            const std::vector<Area> targets = play.game().PickTargets();
            if (targets.empty()) {
                play.session.Step();
                continue;
            }
            play.Tap({targets.back().x + targets.back().width / 2, targets.back().y + targets.back().height / 2});
        }
        ASSERT_TRUE(DelayWinCycle(play.game()));
        play.session.host.network = network;
        play.session.host.ArmGaffe(next);
        const dev::SpinLog& spins = play.session.host.spins();
        const auto over = [&] { return spins.size() == 2 && (play.session.AtRest() || play.session.AtRestInWinCycle()); };
        for (int frame = 0; frame < 40000 && !over(); ++frame) {
            const std::string& state = play.session.StateName();
            if (spins.size() == 1 && (state == "Main:returnFromBonus" || state == "Main:returnFromBonusWinCycle")) play.Press();
            play.session.Step();
        }
        ASSERT_TRUE(over()) << "stuck in " << play.session.StateName();
        EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
        EXPECT_EQ(play.game().MainUtility->winMeter, spins.back().main.win);
    }
}

// The k-th touch shows the host's k-th reveal, wherever it lands; a wild counts for every kind, and only a kind at exactly
// three wins.
TEST(QIM245Pick, TouchesShowTheHostsRevealsInTheHostsOrder) {
    Play play(PackConfig("family-QIM245"));
    PlayRound(play, "pick-win");
    const PickBoard& board = BoardOf(play.game());
    // Touched from the last item: items 9, 8, 7, 6 show options 1, 2, 3, 4 of the host's list (0, 1, 2, 1).
    EXPECT_EQ(board.optionIndex, List<int>({-1, -1, -1, -1, -1, 1, 2, 1, 0}));
    EXPECT_EQ(board.numPicked, List<int>({3, 2, 1}));
    EXPECT_EQ(board.winningSymbol, List<bool>({true, false, false}));
    // At the end the wins show their movies: the wild and the M1 items; the hidden ones their own symbol dimmed.
    EXPECT_EQ(board.optionIsWin, List<bool>({false, false, false, false, false, true, false, true, true}));
    EXPECT_EQ(board.optionSprites[1], "WW_Pick_Dim");
    EXPECT_EQ(board.optionSprites[7], "M2_Pick_Lit");
    EXPECT_FALSE(play.Lines({"sound", "PickReveal1"}).empty());
    EXPECT_FALSE(play.Lines({"sound", "BellPickBonus"}).empty());

    // A kind past three wins nothing, though its items show their win movies.
    Play past(
        PackConfig("family-QIM245", "[gaffes.past]\nstops = [5, 3, 5]\noptions = [0, 1, 1, 1, 3, 3, 2, 1, 2]\npicked = [0, 1, 2, 3]\n"));
    PlayRound(past, "past");
    const PickBoard& passed = BoardOf(past.game());
    EXPECT_EQ(passed.numPicked, List<int>({4, 1, 1}));
    EXPECT_EQ(passed.winningSymbol, List<bool>({false, false, false}));
    EXPECT_EQ(passed.optionIsWin, List<bool>({false, false, false, false, false, true, true, true, true}));
}

// The bell takes the type of the act's highest award as the highest symbol, none (not an earlier one) where that is the pick
// award, and rings the pick's bell.
TEST(QIM245Pick, TheBellTakesTheHighestAwardsTypeThoughThePickHasNone) {
    Play play(PackConfig("family-QIM245"));
    play.Round("no-win");
    Game& game = play.game();
    ParseAwards& parse = *game.MainUtility->parseAwards;
    constexpr int M1 = 1;
    List<host::Award> awards{host::Award{.win = Money(100), .type = M1}, host::Award{.win = Money(500), .type = std::nullopt}};
    parse.DetermineNextState(awards);
    game.MainUtility->highestWin = M1;
    parse.HandleBell(awards);
    EXPECT_FALSE(game.MainUtility->highestWin.has_value());
    EXPECT_THAT(play.Lines({"Cannot compute highest win!!"}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"BellPickBonus\""}), testing::Not(testing::IsEmpty()));
    awards[1].win = Money(1000);
    parse.HandleBell(awards);
    EXPECT_EQ(game.MainUtility->highestWin, M1);
}

// A touch outside every hidden item, or on one already shown, reveals nothing.
TEST(QIM245Pick, OnlyAHiddenItemTakesATouch) {
    Play play(PackConfig("family-QIM245"));
    play.Start("pick-win");
    ASSERT_TRUE(play.Until(Cat("Main:", play.game().TransitionStates.Find("PickIntro")->Name)));
    play.game().Stage->SetTotalSpins(4);
    ASSERT_TRUE(play.Until("Main:pickBonus"));
    play.session.Step();
    const Area first = play.game().PickTargets().front();
    // The board counts no spins.
    EXPECT_EQ(play.game().Stage->totalSpins(), 0);
    play.Tap({5, 5});
    EXPECT_EQ(BoardOf(play.game()).pickIndex, 1);
    play.Tap({first.x + 5, first.y + 5});
    play.Tap({first.x + 5, first.y + 5});
    EXPECT_EQ(BoardOf(play.game()).pickIndex, 2);
}

// A reveal that the host's list points past the options is reported and counts for no kind, and the board still ends.
TEST(QIM245Pick, ARevealPastTheOptionsCountsNothing) {
    Play play(PackConfig("family-QIM245"));
    play.Start("pick-lose");
    ASSERT_TRUE(play.Until("Main:pickBonus"));
    play.session.Step();
    PickBoard& board = BoardOf(play.game());
    board.picked = {40, 0};
    EXPECT_FALSE(board.MakePick(1));
    EXPECT_EQ(board.numPicked, List<int>({0, 0, 0}));
    EXPECT_TRUE(board.MakePick(2));
    EXPECT_EQ(board.numPicked, List<int>({1, 0, 0}));
}

// A board that the host gave no reveal, or more reveals than it has items, ends once nothing is left to touch, and the act is
// paid once. An award without a type in an act that has no pick's lists used to hold the board for ever.
TEST(QIM245Pick, ABoardWithNothingLeftToTouchEnds) {
    for (const std::string_view lists : {"options = []\npicked = []\n", "options = [1, 2]\npicked = [0, 1, 0]\n"}) {
        SCOPED_TRACE(lists);
        Play play(PackConfig("family-QIM245", Cat("[gaffes.short]\nstops = [5, 3, 5]\n", lists)));
        PlayRound(play, "short");
        EXPECT_TRUE(InOrder(play.States(), WithoutPreRollUp));
        EXPECT_EQ(CreditsGap(play), Money(0));
    }
}

// The roll-up keeps the board for the layout's two seconds, and a slam for its one; a press counts as a slam also where the
// pick won nothing to roll up.
TEST(QIM245Pick, TheRollupLastsTheLayoutsTime) {
    for (const auto& [gaffe, slam] : {std::pair{"pick-win", false}, {"pick-win", true}, {"pick-lose", false}, {"pick-lose", true}}) {
        SCOPED_TRACE(gaffe);
        Play play(PackConfig("family-QIM245"));
        play.Start(gaffe);
        while (play.session.StateName() != "Main:pickBonusRollup" && play.session.StateName() != "Main:idle") {
            const std::vector<Area> targets = play.game().PickTargets();
            if (targets.empty()) {
                play.session.Step();
                continue;
            }
            play.Tap({targets[0].x + 5, targets[0].y + 5});
        }
        const double start = play.game().Now();
        for (int frame = 0; frame < 5; ++frame) play.session.Step();
        if (slam) play.Start("");
        ASSERT_TRUE(play.Until(Cat("Main:", play.game().TransitionStates.Find("PickOutro")->Name)));
        EXPECT_GE(play.game().Now() - start, slam ? 1.0 : 2.0) << slam;
        EXPECT_LT(play.game().Now() - start, slam ? 1.5 : 2.5) << slam;
    }
}

// After the pick, a free-spin bonus returns without the framework's writing of its win on the bonus award, and the pick's
// delayed roll-up does not pay the act again.
TEST(QIM245Pick, AFreeSpinReturnAfterThePickWritesNoWinOnTheAwardsAndPaysOnce) {
    Play play(PackConfig("family-QIM245"));
    PlayRound(play, "pick-win");
    PlayRound(play, "bonus", 60000);
    EXPECT_EQ(CreditsGap(play), Money(0));
    ASSERT_GT(play.game().MainStates.returnFromBonus->freeGamesWin, Money(0));
    for (const host::Award& award : play.game().CurrentAct().awards) EXPECT_FALSE(award.bonusexplicit);
}

// Under the post-roll-up switch the return win cycle pays the bonus stage's win meter as it starts; the pick's return used
// to pay the last free spins' win again.
TEST(QIM245Pick, APickAfterFreeSpinsPaysNoFreeSpinsWinAgain) {
    Play play(PackConfig("family-QIM245", "[layout.PRESENTATION]\nPOST_ROLL_UP = \"TRUE\"\n"));
    PlayRound(play, "bonus", 60000);
    ASSERT_GT(play.game().BonusUtility->winMeter, Money(0));
    PlayRound(play, "pick-win");
    EXPECT_TRUE(InOrder(play.States(), {"Main:pickBonusRollup", "Main:returnFromBonusWinCycle"}));
    EXPECT_EQ(CreditsGap(play), Money(0));
}

// An act that holds a pick and triggers free spins plays the pick, then its free spins, and pays each win once, by every
// roll-up switch. The pick's return used to forget the trigger, and the free spins were never played.
TEST(QIM245Pick, AnActWithAPickAndAFreeSpinTriggerPlaysBoth) {
    const std::pair<std::string_view, std::string_view> cases[] = {{"", "PROTOTYPE/VRX"},
                                                                   {"PRE_ROLL_UP", "PROTOTYPE/VRX"},
                                                                   {"POST_ROLL_UP", "PROTOTYPE/VRX"},
                                                                   {"", "TABLET/VRX"},
                                                                   {"", "SMARTPHONE/TALVO"}};
    for (const auto& [rollUp, platform] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", rollUp, platform));
        std::string layout =
            "[gaffes.pick-bonus]\nstops = [7, 7, 7]\nbonus = [[3, 3, 5], [19, 19, 19]]\n"
            "options = [0, 1, 2, 1, 3, 3, 2, 1, 2]\npicked = [0, 1, 2, 3]\n";
        if (!rollUp.empty()) layout += fmt::format("[layout.PRESENTATION]\n{} = \"TRUE\"\n", rollUp);
        Play play(PackConfig("family-QIM245", layout), platform);
        PlayRound(play, "pick-bonus", 60000);
        EXPECT_TRUE(InOrder(play.States(), {"Main:pickBonusRollup", "Main:returnFromBonusWinCycle", "Bonus:spin", "Main:returnFromBonus"}));
        EXPECT_GT(play.game().BonusUtility->winMeter, Money(0));
        EXPECT_EQ(CreditsGap(play), Money(0));
        // The free spins' return waits for the player, whose next spin plays as ever.
        EXPECT_EQ(play.session.StateName(), "Main:returnFromBonusWinCycle");
        PlayRound(play, "pick-lose");
        const std::vector<std::string> states = play.States();
        EXPECT_EQ(std::count(states.begin(), states.end(), "Main:pickBonus"), 2);
        EXPECT_EQ(CreditsGap(play), Money(0));
    }
}

// A big-win chain goes on only with the symbol it began with, while a jackpot symbol joins any chain; with one payline only
// the middle row counts.
TEST(QIM245Anticipation, AChainKeepsItsBigWinSymbol) {
    Play play(PackConfig("family-QIM245", "[maths.attributes]\nM2 = \"BigWin\"\n"));
    play.Round("no-win");
    Game& game = play.game();
    constexpr int WW = 0, M1 = 1, M2 = 2, BL = 11;
    AnticipationHandler& record = *game.AnticipationHandler;
    record.ReelPicture = Grid<int>{List<int>{M1, BL, M1}, List<int>{M2, BL, WW}, List<int>{BL, M2, BL}};
    StepperIntelliSymbols& rule = game.IntelliSymbols->Ext<StepperIntelliSymbols>();
    SegmentFinding first = rule.FindSegments(record, 1, std::nullopt, {});
    EXPECT_EQ(first.firstSymbol, M1);
    EXPECT_EQ(first.bunch.first, (std::map<int, int>{{1, 2}}));
    const SegmentFinding second = rule.FindSegments(record, 2, first.firstSymbol, first.bunch);
    EXPECT_EQ(second.firstSymbol, M1);
    EXPECT_EQ(second.bunch.first.count(2), 1u);
    EXPECT_EQ(second.bunch.first.at(2), 2);
    // A bonus cell of a bonus-anticipated reel joins the bunch and chooses no symbol: a big-win symbol below it does.
    const int bonus = game.Stage->GetBonusSymbol();
    record.ReelPicture[1] = List<int>{bonus, M2, BL};
    record.Ext<StepperAnticipation>().bonusSmart = List<bool>{true, false, false};
    const SegmentFinding afterBonus = rule.FindSegments(record, 1, std::nullopt, {});
    EXPECT_EQ(afterBonus.firstSymbol, M2);
    record.Ext<StepperAnticipation>().bonusSmart = {};
    rule.bonusFound = false;
    game.Stage->GetActivePaylines = [](GameStage&) { return 1; };
    const SegmentFinding middle = rule.FindSegments(record, 3, std::nullopt, {});
    EXPECT_EQ(middle.firstSymbol, M2);
}

// The top payline, the meter overlay and the bezel leave the screen while the board is on it.
TEST(QIM245Screen, TheBoardHidesTheTopPaylineAndTheMeterOverlay) {
    Play play(PackConfig("family-QIM245"), "TABLET/VRX");
    // Missing banners and art go unreported.
    EXPECT_TRUE(play.game().Debug->Flags.SuppressAssetWarnings);
    PlayRound(play, "pick-win");
    const int boardStart = play.FrameOf("state Main:pickBonus"), boardEnd = play.FrameOf("state Main:pickBonusRollup");
    ASSERT_GT(boardEnd, boardStart);
    for (const std::string_view sprite : {"\"Top_Payline\"", "\"CUSTOM_UI_METER_OVERLAY\"", "\"Bezel\""}) {
        int during = 0, before = 0;
        for (const std::string& line : play.Lines({"draw", sprite})) {
            const int frame = std::stoi(line);
            during += frame > boardStart && frame < boardEnd;
            before += frame < boardStart;
        }
        EXPECT_EQ(during, 0) << sprite;
        EXPECT_GT(before, 0) << sprite;
    }
}

// Inside the pick the music starts by the family's own rule: a first start sets the base game's loop points, but only when
// the layout gives the underscore's own pair with a start above 0.
TEST(QIM245Music, TheFirstStartInThePickTakesTheBaseLoopPointsWhenTheUnderscoresAreGiven) {
    for (const bool underscorePair : {false, true}) {
        SCOPED_TRACE(underscorePair);
        Play play(
            PackConfig("family-QIM245", Cat("[layout.SOUND]\nBASE_UNDERSCORE_LOOP_START = \"200\"\nBASE_UNDERSCORE_LOOP_END = \"800\"\n",
                                            underscorePair ? "UNDERSCORE_LOOP_START = \"1000\"\nUNDERSCORE_LOOP_END = \"5000\"\n" : "")));
        PlayRound(play, "pick-win");
        EXPECT_THAT(play.Lines({"PlaySound \"Underscore\""}), testing::Not(testing::IsEmpty()));
        const std::vector<std::string> points = play.Lines({"SetSoundLoopPoints"});
        if (underscorePair) {
            ASSERT_EQ(points.size(), 1u);
            EXPECT_THAT(points.front(), testing::EndsWith(" 200 800"));
        } else {
            EXPECT_THAT(points, testing::IsEmpty());
        }
    }
}

// A start while the pick's music plays sets its voice's volume and cancels a pending fade-out, but lets a fade-in go on.
TEST(QIM245Music, AStartWhileTheMusicPlaysCancelsOnlyTheFadeOut) {
    Play play(PackConfig("family-QIM245"));
    play.Start("pick-win");
    ASSERT_TRUE(play.Until("Main:pickBonus"));
    play.session.Step();
    Game& game = play.game();
    ASSERT_TRUE(game.MainStage->IsSoundPlaying("Underscore"));
    std::map<std::string, int> fired;
    for (const char* fade : {"UnderScoreMusic:FadeIn", "UnderScoreMusic:FadeOut"}) {
        game.Event->Register(fade, Callback::Capturing([&fired](Game&, const EventArgs& event) { ++fired[std::string(event.name)]; }));
        game.Event->TriggerDelayedEvent(fade, true, 0.05, false, game.Now(), 1.0);
    }
    game.Event->Trigger("UnderScoreMusic:Start");
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    EXPECT_GT(fired["UnderScoreMusic:FadeIn"], 0);
    EXPECT_EQ(fired["UnderScoreMusic:FadeOut"], 0);
    EXPECT_EQ(game.UnderscoreMusic->CurrentVolume.at("Main"), 1);
}

// The free-spin intro writes the spins of the spin's first act, even while a later act is current.
TEST(QIM245Screen, TheFreeSpinIntroShowsTheFirstActsSpins) {
    Play play(PackConfig("family-QIM245",
                         "[layout.PRESENTATION.TRANSITION]\nINTRO_FONT_FADEIN = \"0\"\nINTRO_FONT_FADEIN_DURATION = "
                         "\"0.1\"\nINTRO_FONT_FADEOUT = \"10\"\nINTRO_FONT_FADEOUT_DURATION = \"0.1\"\n"),
              "TABLET/VRX");
    Game& game = play.game();
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    play.Start("bonus");
    for (int frame = 0; frame < 5000 && game.CurrentState().get() != intro.get(); ++frame) play.session.Step();
    ASSERT_EQ(game.CurrentState().get(), intro.get());
    host::StageResult& main = game.GameResults.at("Main");
    const int first = main.acts[1].nextStageSpins;
    host::Act later = main.acts[1];
    later.nextStageSpins = first + 7;
    main.acts.push_back(later);
    game.MainUtility->CurrentAct = main.acts.size();
    for (int frame = 0; frame < 20; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"\"SpinsWon\"", Cat("\"", first, "\"")}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"\"SpinsWon\"", Cat("\"", first + 7, "\"")}), testing::IsEmpty());
}

}  // namespace
}  // namespace rw::test
