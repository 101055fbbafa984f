#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperStacks.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/PreShow.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "devhost/Run.h"
#include "families/QIM199/QIM199.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using namespace QIM199;
using testing::HasSubstr;

constexpr std::string_view Tablet = "TABLET/VRX";

// Plays the round on, tapping the last open object whenever the pick takes a tap, until it rests or enters the state given;
// `watch` sees every frame before it is played.
void TapThrough(Play& play, std::string_view until = {}, const std::function<void()>& watch = {}) {
    for (int frame = 0; frame < 20000 && (frame < 3 || !play.session.AtRest()); ++frame) {
        if (!until.empty() && play.session.StateName() == until) return;
        if (watch) watch();
        const std::vector<Area> objects = play.game().PickTargets();
        if (play.session.StateName() == "Main:mainPick" && !objects.empty())
            play.Tap({objects.back().x + objects.back().width / 2, objects.back().y + objects.back().height / 2});
        else
            play.session.Step();
    }
}

std::vector<std::string> PickRoad(const Play& play) {
    std::vector<std::string> road;
    for (const std::string& state : play.States())
        if (road.empty() || road.back() != state) road.push_back(state);
    const auto first = std::find(road.begin(), road.end(), "Main:winCycle");
    return {first, std::find(first, road.end(), "Main:returnFromBonusWinCycle") + 1};
}

Money Settle(Play& play) {
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    return play.game().MainUtility->credits;
}

// The pick road runs from the spin's win cycle through the pick and back, and the return pays the host's pick award once,
// whatever the meters of the pick counted: a host whose award differs is the one paid.
TEST(QIM199Pick, TheReturnPaysTheHostsAwardOnce) {
    struct Case {
        std::string_view config, gaffe;
        std::int64_t betsPaid;  // of the pick award, when the host sends the values' product
        std::optional<std::int64_t> hostWin;
    };
    const Case cases[] = {{"family-QIM199", "pick", (10 + 20 + 5) * 2, std::nullopt},
                          {"family-QIM199", "pick-host-win", 0, 12345},
                          {"family-QIM199-postrollup", "pick", (10 + 20 + 5) * 2, std::nullopt}};
    for (const Case& each : cases) {
        Play play(PackConfig(std::string(each.config)), Tablet);
        Game& game = play.game();
        const Money before = Settle(play);
        const Money bet = game.MainUtility->GetBet();
        play.Start(each.gaffe);
        TapThrough(play);
        const std::vector<std::string> road = {"Main:winCycle",   "Main:pickIntro",       "Main:mainPick",
                                               "Main:pickReveal", "Main:returnFromBonus", "Main:returnFromBonusWinCycle"};
        EXPECT_EQ(PickRoad(play), road) << each.config << " " << each.gaffe;
        const Money award = each.hostWin ? Money(*each.hostWin) : bet * Money(each.betsPaid);
        EXPECT_EQ(game.MainUtility->credits, before - bet + award) << each.config << " " << each.gaffe;
        EXPECT_FALSE(MainExtrasOf(game).pickPayout.has_value());
        const Pick& pick = PickOf(game);
        EXPECT_TRUE(pick.pickOver);
        if (each.gaffe == "pick") {
            EXPECT_EQ(pick.creditsWon, bet * Money(35));
            EXPECT_EQ(pick.multiplier, 2);
            EXPECT_EQ(pick.winsRemaining, 0) << "a credit lowers the meter for good, a multiplier gives its pick back";
        }
    }
}

// A line win beside the pick: the spin's win cycle rolls up and credits the line alone, the pick award held out of the act;
// the return credits the pick and the win meter ends on the round's win.
TEST(QIM199Pick, TheSpinsOtherWinsComeFirst) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    const Money before = Settle(play);
    const Money bet = game.MainUtility->GetBet();
    play.Start("pick-with-lines");
    ASSERT_TRUE(play.Until("Main:pickIntro"));
    const host::Act& act = game.CurrentAct();
    const Money pickWin = *MainExtrasOf(game).heldPickReward;
    EXPECT_EQ(pickWin, bet * Money((20 + 50 + 10) * 2 * 3));
    EXPECT_GT(act.win, 0);
    const Money lines = act.win;
    EXPECT_EQ(game.MainUtility->credits, before - bet + lines);
    TapThrough(play);
    EXPECT_EQ(game.MainUtility->credits, before - bet + lines + pickWin);
    EXPECT_EQ(game.MainUtility->winMeter, lines + pickWin);
}

// The round's money on every publisher and with the win rolled up before or after the bonus, either way: the spin's lines are
// credited by its win cycle, the pick award once by the return, and nothing is left to pay.
TEST(QIM199Pick, EveryLayoutAndPublisherPaysTheRoundOnce) {
    const std::string_view platforms[] = {"PROTOTYPE/VRX", "TABLET/VRX", "SMARTPHONE/TALVO"};
    const std::string_view switches[] = {"",
                                         "PRE_ROLL_UP = \"TRUE\"\n",
                                         "POST_ROLL_UP = \"TRUE\"\n",
                                         "POST_ROLL_UP = \"TRUE\"\nPRE_ROLL_UP = \"TRUE\"\n",
                                         "PARTIAL_POST_ROLL_UP = \"TRUE\"\n",
                                         "PARTIAL_POST_ROLL_UP = \"TRUE\"\nPRE_ROLL_UP = \"TRUE\"\n"};
    for (const std::string_view platform : platforms)
        for (const std::string_view layout : switches) {
            Play play(PackConfig("family-QIM199", Cat("[layout.PRESENTATION]\n", layout)), platform);
            Game& game = play.game();
            const Money before = Settle(play);
            const Money bet = game.MainUtility->GetBet();
            play.Start("pick-with-lines");
            ASSERT_TRUE(play.Until("Main:pickIntro")) << platform << " " << layout;
            const Money lines = game.CurrentAct().win, pick = *MainExtrasOf(game).heldPickReward;
            TapThrough(play);
            EXPECT_EQ(game.MainUtility->credits, before - bet + lines + pick) << platform << " " << layout;
            EXPECT_FALSE(MainExtrasOf(game).pickPayout.has_value()) << platform << " " << layout;
        }
}

// The prototype's meters while the roll-ups run: never more than the meter will end on, nor credits the round has not paid.
TEST(QIM199Pick, ThePrototypeMetersRollUpToTheirEnd) {
    for (const std::string_view layout : {"", "PRE_ROLL_UP = \"TRUE\"\n", "POST_ROLL_UP = \"TRUE\"\n"}) {
        Play play(PackConfig("family-QIM199", Cat("[layout.PRESENTATION]\n", layout)), "PROTOTYPE/VRX");
        Game& game = play.game();
        const Money before = Settle(play);
        const Money bet = game.MainUtility->GetBet();
        play.Start("pick-with-lines");
        const PrototypeUI& ui = game.Platform->UI->Ext<PrototypeUI>();
        Money lines, pick;
        TapThrough(play, {}, [&] {
            const std::string state = play.session.StateName();
            if (state == "Main:pickIntro" && lines == 0) {
                lines = game.CurrentAct().win;
                pick = *MainExtrasOf(game).heldPickReward;
            }
            if (state != "Main:winCycle" && state != "Main:returnFromBonusWinCycle") return;
            const Money end = state == "Main:winCycle" ? before - bet + game.CurrentAct().win : game.MainUtility->credits;
            EXPECT_LE(ui.Credits, end) << layout << " " << state;
            EXPECT_LE(ui.Win, game.MainUtility->winMeter) << layout << " " << state;
            EXPECT_GE(ui.Win, 0) << layout << " " << state;
        });
        EXPECT_GT(pick, 0);
        EXPECT_EQ(game.MainUtility->credits, before - bet + lines + pick) << layout;
    }
}

// Free games awarded beside the pick follow it: the return from the pick keeps the act's next stage, which a bonus's return
// clears, and the round pays what the host holds, with and without the win rolled up after the bonus.
TEST(QIM199Pick, FreeGamesBesideThePickFollowIt) {
    const std::pair<std::string_view, std::string_view> layouts[] = {
        {"family-QIM199", ""}, {"family-QIM199", "[layout.PRESENTATION]\nPRE_ROLL_UP = \"TRUE\"\n"}, {"family-QIM199-postrollup", ""}};
    for (const auto& [config, extra] : layouts) {
        Play play(PackConfig(std::string(config), std::string(extra)), Tablet);
        Game& game = play.game();
        Settle(play);
        play.Start("pick-bonus");
        TapThrough(play);
        const std::vector<std::string> states = play.States();
        const auto pick = std::find(states.begin(), states.end(), "Main:pickReveal");
        ASSERT_NE(pick, states.end()) << config << " " << extra;
        EXPECT_NE(std::find(pick, states.end(), "Bonus:spin"), states.end()) << config << " " << extra;
        EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits()) << config << " " << extra;
    }
}

// The k-th accepted tap shows the k-th value of the host's order, whatever object it hit; once all picks are made no tap is
// taken. The reveal then gives every value that was not picked to exactly one unpicked object.
TEST(QIM199Pick, TapsRevealTheHostsOrderAndTheRevealTheRest) {
    Play tapped(PackConfig("family-QIM199"), Tablet);
    tapped.Start("pick");
    TapThrough(tapped);
    const Pick& pick = PickOf(tapped.game());
    const host::Act& act = tapped.game().CurrentAct();
    List<double> shown, rest;
    for (const PickOption& option : pick.options) (option.isPicked ? shown : rest).push_back(option.pickWin);
    EXPECT_THAT(shown, testing::UnorderedElementsAre(10, 20, 5, -2));
    std::vector<double> unpicked(act.optionsList.begin(), act.optionsList.end());
    for (const double value : {10.0, 20.0, 5.0, -2.0}) unpicked.erase(std::find(unpicked.begin(), unpicked.end(), value));
    EXPECT_THAT(rest, testing::UnorderedElementsAreArray(unpicked.begin(), unpicked.end()));
}

// Which member of "mainPick" each state used: "<state>.<member>".
std::set<std::string> used;
void Note(State& self, std::string_view member) {
    used.insert(Cat(self.game.CurrentState()->Name, ".", member));
}

// The pick states draw their meters, fly-ups and amounts through the members of "mainPick", where a later layer replaces
// them: the intro, the pick and the reveal draw the meters, the pick starts the fly-ups and the reveal lets them land.
TEST(QIM199Pick, ThePickStatesShareTheMembersOfMainPick) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    used.clear();
    MainPick& pick = MainPickOf(game);
    pick.DrawPickMeter.Wrap([](Previous<&MainPick::DrawPickMeter> previous, State& self) {
        Note(self, "DrawPickMeter");
        previous(self);
    });
    pick.handleFlyUps.Wrap([](Previous<&MainPick::handleFlyUps> previous, State& self) {
        Note(self, "handleFlyUps");
        previous(self);
    });
    pick.startFlyUp.Wrap([](Previous<&MainPick::startFlyUp> previous, State& self, Point from, Point to, int remaining, const Money& credit,
                            int multiplier) {
        Note(self, "startFlyUp");
        previous(self, from, to, remaining, credit, multiplier);
    });
    pick.PICK_FORMAT.Wrap([](Previous<&MainPick::PICK_FORMAT> previous, State& self, const Amount& amount) {
        Note(self, "PICK_FORMAT");
        return previous(self, amount);
    });
    play.Start("pick");
    TapThrough(play);
    EXPECT_THAT(
        used, testing::IsSupersetOf({"pickIntro.DrawPickMeter", "mainPick.DrawPickMeter", "pickReveal.DrawPickMeter", "mainPick.startFlyUp",
                                     "mainPick.handleFlyUps", "pickReveal.handleFlyUps", "pickReveal.PICK_FORMAT"}));
}

// In an act with a scatter reward and no pick, the win cycle's scatter movie is its GetScatterMovie for a symbol that passes
// its CheckScatterSymbol.
TEST(QIM199Pick, TheScatterMoviesAreTheWinCyclesMembers) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    host::Act& act = game.CurrentAct();
    act.awards = {host::Award{.win = 500, .type = 0}};
    WinCycle& winCycle = *game.MainStates.winCycle;
    ScatterMovies& movies = winCycle.Ext<ScatterMovies>();
    movies.CheckScatterSymbol = [](State&, std::string_view) { return true; };
    movies.GetScatterMovie = [](State&, std::string_view name) { return Cat(name, "Burst"); };
    const int symbol = game.MainUtility->VisibleSymbols[1][1];
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), Cat(game.Stage->GetSymbolName(symbol), "Burst"));
}

// On the social publisher the spin's experience is held back in proportion to the pick award's share of the act's win, as the
// host sent it, and given back with the act's whole win when the pick returns; nothing stays held.
TEST(QIM199Pick, TheHeldExperienceComesBackAfterThePick) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    Settle(play);
    play.Start("pick-with-lines");
    ASSERT_TRUE(play.Until("Main:pickIntro"));
    const host::Act& act = game.CurrentAct();
    const MainExtras& held = MainExtrasOf(game);
    ASSERT_TRUE(held.heldPlayerXP.has_value());
    ASSERT_TRUE(act.playerXP.has_value());
    const Money sentXP = *held.heldPlayerXP, sentWin = act.win + *held.heldPickReward;
    EXPECT_LT(*act.playerXP, sentXP);
    TapThrough(play, "Main:returnFromBonus");
    ASSERT_EQ(play.session.StateName(), "Main:returnFromBonus");
    play.session.Step();
    EXPECT_EQ(act.playerXP, sentXP);
    EXPECT_EQ(act.win, sentWin);
    EXPECT_FALSE(held.heldPlayerXP || held.heldGameXP || held.heldPickReward);
}

// Two pick awards of 300 and 100 in an act of 1,000, with 1,300 experience of which 300 is new: each award takes its share of
// the act as the one before left it, so together they hold back 40% of the gain, and the reward held is their sum.
TEST(QIM199Pick, SeveralPickAwardsHoldTheirSumBack) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    Settle(play);
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:pickIntro"));
    host::Act& act = game.CurrentAct();
    host::Award pick = act.awards[1];
    ASSERT_TRUE(IsPickAward(game, pick));
    List<host::Award> awards;
    pick.win = 300;
    awards.push_back(pick);
    pick.win = 100;
    awards.push_back(pick);
    act.win = 1000;
    act.playerXP = Money(1300);
    act.gameXP = Money(2600);
    game.MetaGame->XP_PACKET.player.prevActXP = 1000;
    game.MetaGame->XP_PACKET.game.prevActXP = 2000;
    game.MainStates.spin->ModifyAwardList(awards);
    EXPECT_EQ(act.win, 600);
    EXPECT_EQ(act.playerXP, Money(1180));
    EXPECT_EQ(act.gameXP, Money(2360));
    const MainExtras& held = MainExtrasOf(game);
    EXPECT_EQ(held.heldPickReward, Money(400));
    EXPECT_EQ(held.heldPlayerXP, Money(1300));
    EXPECT_EQ(held.heldGameXP, Money(2600));
}

// The return's message shows the round's whole win: with wins rolled up before the pick the win meter holds the pick alone
// and the spin's own win, set aside when the pick began, is added to the total shown; a layout that rolls up after the bonus
// shows the round's win too, though it pays only the pick.
TEST(QIM199Pick, TheReturnMessageCountsTheWinSetAside) {
    struct Case {
        std::string_view layout;
        bool preRollUp;
    };
    const Case cases[] = {{"", false}, {"PRE_ROLL_UP = \"TRUE\"\n", true}, {"POST_ROLL_UP = \"TRUE\"\n", false}};
    for (const auto& [layout, preRollUp] : cases) {
        Play play(PackConfig("family-QIM199", Cat("[layout.PRESENTATION]\n", layout)));
        Game& game = play.game();
        Settle(play);
        play.Start("pick-with-lines");
        ASSERT_TRUE(play.Until("Main:pickIntro"));
        const Money lines = game.CurrentAct().win, pick = *MainExtrasOf(game).heldPickReward;
        EXPECT_FALSE(play.Lines({"\"PICK BONUS AWARDED!\""}).empty());
        TapThrough(play, "Main:returnFromBonusWinCycle");
        EXPECT_EQ(game.MainUtility->winMeter, preRollUp ? pick : lines + pick) << layout;
        EXPECT_EQ(MainExtrasOf(game).extraReturnWin, preRollUp ? std::optional<Money>(lines) : std::nullopt) << layout;
        const std::string total = Cat("GAME PAYS ", game.MONETARY_FORMAT(lines + pick, false));
        EXPECT_FALSE(play.Lines({"Message", total}).empty()) << layout << " " << total;
    }
}

// With one set of assets for every object, each object explodes with the one shared movie, and the pick plays through and
// pays.
TEST(QIM199Pick, SharedAssetsPlayThrough) {
    Play play(PackConfig("family-QIM199",
                         "[layout.GAME_FEATURE]\nUSE_SINGLE_PICK_ASSET = \"TRUE\"\n[assets.movies]\nExplode = [220, 220, 0.5]\n"),
              Tablet);
    Game& game = play.game();
    const Money before = Settle(play);
    const Money bet = game.MainUtility->GetBet();
    play.Start("pick");
    TapThrough(play);
    EXPECT_EQ(game.MainUtility->credits, before - bet + bet * Money(70));
    EXPECT_FALSE(play.Lines({"draw Main.movie \"Explode\""}).empty());
    EXPECT_TRUE(play.Lines({"draw Main.movie \"Explode1\""}).empty());
}

// The short amount: thousands, millions and billions without decimals; below a thousand units the plain money text.
TEST(QIM199Pick, ThePickFormatShortensLargeAmounts) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    const auto plain = [&game](std::int64_t cents) { return game.MONETARY_FORMAT(Money(cents), false); };
    std::string thousands = plain(150);
    thousands.erase(thousands.find('.'), 3);
    EXPECT_EQ(MainPickOf(game).PICK_FORMAT(Money(150'000)), thousands + "K");
    EXPECT_EQ(MainPickOf(game).PICK_FORMAT(Money(99'999)), plain(99'999));
    std::string millions = plain(250);
    millions.erase(millions.find('.'), 3);
    EXPECT_EQ(MainPickOf(game).PICK_FORMAT(Money(250'000'000)), millions + "M");
}

// An intro loop without a limit ends on a tap even where the layout does not make it skippable: no layout holds the pick's
// entry for ever. A tap during the intro movie itself is ignored.
TEST(QIM199Pick, AnEndlessIntroLoopTakesATap) {
    Play play(
        PackConfig("family-QIM199", "[layout.GAME_FEATURE.PICK_BONUS]\nTRAN_LOOP_NUM_PLAYS = \"0\"\nTRAN_LOOP_SKIPPABLE = \"FALSE\"\n"),
        Tablet);
    play.Start("pick");
    ASSERT_TRUE(play.Until("Main:pickIntro"));
    play.Tap({720, 450});
    EXPECT_EQ(play.session.StateName(), "Main:pickIntro");
    for (int frame = 0; frame < 600; ++frame) play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:pickIntro") << "the loop repeats while nobody taps";
    play.Tap({720, 450});
    EXPECT_EQ(play.session.StateName(), "Main:mainPick");
}

// A tap on the intro's loop skips it for any value of the skip switch but false.
TEST(QIM199Pick, TheIntroLoopsSkipSwitchCountsAnyValueButFalse) {
    const std::pair<std::string_view, bool> cases[] = {{"TRUE", true}, {"0", true}, {"FALSE", false}};
    for (const auto& [written, skips] : cases) {
        Play play(PackConfig("family-QIM199", Cat("[layout.GAME_FEATURE.PICK_BONUS]\nTRAN_LOOP_SKIPPABLE = \"", written, "\"\n")), Tablet);
        play.Start("pick");
        ASSERT_TRUE(play.Until("Main:pickIntro")) << written;
        for (int frame = 0; frame < 100; ++frame) play.session.Step();
        ASSERT_EQ(play.session.StateName(), "Main:pickIntro") << written << ": the loop plays twice, a second each";
        play.Tap({720, 450});
        EXPECT_EQ(play.session.StateName(), skips ? "Main:mainPick" : "Main:pickIntro") << written;
    }
}

// On four-row reels the advance count never falls below five; two seconds at speed 1 without bounce take 33 advances.
// The pre-show's end only sets the payline layer back and starts the win cycle with its roll-up: the underscore that its
// start lowered is not brought back, and the parse keeps its win sound.
TEST(QIM199Pick, ThePreShowsEndLeavesTheUnderscoreLowered) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:preShow"));
    static std::vector<double> volumes;
    volumes.clear();
    game.UnderscoreMusic->SetUnderscoreVolume = [](UnderscoreMusic&, double volume, std::optional<std::string_view>) {
        volumes.push_back(volume);
    };
    StageUtility& main = *game.MainUtility;
    main.UnderscoreVoice = host::Voice{3};
    main.parseAwards->winSound = "M1";
    main.CurrentLine = 4;
    game.MainStates.preShow->OnStateEnd(nullptr);
    EXPECT_THAT(volumes, testing::Not(testing::Contains(1.0))) << "the roll-up may duck it further, but nothing brings it back";
    EXPECT_EQ(main.parseAwards->winSound, "M1");
    EXPECT_EQ(main.CurrentLine, 1);
}

// The win cycle of an act without a pick leaves by the act's finish, asked once the roll-up has ended with every award
// shown, not as the player's: the main game's round rests there until a press.
TEST(QIM199Pick, AnActWithoutAPickLeavesTheWinCycleByItsFinish) {
    static Play* playing;
    static std::vector<bool> asked;
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX", "SMARTPHONE/TALVO"}) {
        Play play(PackConfig("family-QIM199"), platform);
        playing = &play;
        asked.clear();
        play.game().MainUtility->finishAct->exec.Wrap([](Previous<&FinishAct::exec> previous, FinishAct& self, bool user) {
            if (playing->session.StateName() == "Main:winCycle") asked.push_back(user);
            return previous(self, user);
        });
        play.Settle("small-win");
        EXPECT_EQ(play.session.StateName(), "Main:winCycle") << platform;
        EXPECT_FALSE(asked.empty()) << platform;
        EXPECT_EQ(std::count(asked.begin(), asked.end(), true), 0) << platform;
    }
}

// The win cycle, the pre-show and the two states of the return are the family's own copies: the ones that the earlier layers
// left stand beside them as their parents, for later layers.
TEST(QIM199Pick, TheReturnStatesAndTheWinCycleAreTheFamilysOwnCopies) {
    Play play(PackConfig("family-QIM199"), Tablet);
    StageStates& states = play.game().MainStates;
    const auto ownCopy = [](const auto& state, std::string_view id) {
        const auto& earlier = state.Parent(id);
        EXPECT_NE(&earlier, &state) << id;
        EXPECT_EQ(earlier.Name, state.Name) << id;
    };
    ownCopy(*states.winCycle, "QIM199.winCycle");
    ownCopy(*states.preShow, "QIM199.preShow");
    ownCopy(*states.returnFromBonus, "QIM199.returnFromBonus");
    ownCopy(*states.returnFromBonusWinCycle, "QIM199.returnFromBonusWinCycle");
}

// The award texts of the pick go by the pick symbol's index, 11: another symbol that the host marks for the pick keeps the
// earlier text.
TEST(QIM199Pick, ThePickTextsGoByThePickSymbolsIndex) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    play.Round("no-win");
    const int other = 3;
    game.MainStage->CheckSymbolAttr.Wrap(
        [](Previous<&GameStage::CheckSymbolAttr> previous, GameStage& self, int symbol, std::string_view attribute) {
            return (attribute == "PickBonus" && symbol == other) || previous(self, symbol, attribute);
        });
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    const host::Award pick{.win = 400, .type = PickSymbolIndex}, marked{.win = 400, .type = other};
    EXPECT_EQ(describe(pick, 1), describe.DescribePickBonusAward());
    EXPECT_NE(describe(marked, 1), describe.DescribePickBonusAward());
}

// Where no platform gives its own texts, a pick award reads as awarded until the pick has ended, then as the pick's total;
// so does the scatter text of an award without paylines.
TEST(QIM199Pick, ThePickAwardReadsAsAwardedUntilThePickEndsThenAsItsTotal) {
    Play play(PackConfig("family-QIM199"), "PROTOTYPE/VRX");
    Game& game = play.game();
    play.Round("no-win");
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    const host::Award pick{.win = 400, .type = PickSymbolIndex};
    EXPECT_EQ(describe(pick, 1), "PICK BONUS AWARDED!");
    EXPECT_EQ(describe.DescribeScatterWin(pick), "Pick Bonus awarded!");
    game.CurrentAct().Ext<PickActDone>().pickBonusDone = true;
    EXPECT_EQ(describe(pick, 1), Cat("Pick Bonus Pays ", game.MONETARY_FORMAT(Money(400), false)));
    EXPECT_EQ(describe.DescribeScatterWin(pick), Cat("PICK BONUS PAYS ", game.MONETARY_FORMAT(Money(400), false)));
}

// A pick act rings the bell with the pick's banner held in place of the free games' one, which is switched off, also where
// the act awards free games beside the pick.
TEST(QIM199Pick, ThePickActsBellHoldsThePicksBanner) {
    Play play(PackConfig("family-QIM199"), "PROTOTYPE/VRX");
    Game& game = play.game();
    play.Start("pick-bonus");
    TapThrough(play, "Main:bell");
    ASSERT_EQ(play.session.StateName(), "Main:bell");
    BannerManager& banners = *game.BannerManager;
    // The stage's live list: MainBanners is the copy that a stage's preparation restores.
    BannerList& live = banners.Current();
    const auto entry = [&](std::string_view tag) {
        return std::find_if(live.begin(), live.end(), [&](const auto& banner) { return banner.tag == tag; });
    };
    EXPECT_EQ(live[banners.currentBanner].tag, "PBAwardedBanner");
    EXPECT_TRUE(banners.frozen);
    EXPECT_FALSE(entry("FGAwardedBanner")->enabled);

    // The free games' banner, up when the pick act's bell rings, is switched off; a plain act's bell leaves it up.
    ParseAwards& parse = *game.MainUtility->parseAwards;
    banners.EnableBanner("FGAwardedBanner", true);
    parse.HandleBell(game.CurrentAct().awards);
    EXPECT_FALSE(entry("FGAwardedBanner")->enabled);
    game.CurrentAct().pickedList.clear();
    parse.HandleBell(game.CurrentAct().awards);
    EXPECT_TRUE(entry("FGAwardedBanner")->enabled);
}

// The pick's switches count any value but false: a 0 written in the layout sets them.
TEST(QIM199Pick, ThePicksSwitchesCountAnyValueButFalse) {
    const std::pair<Tree, bool> cases[] = {{Tree(true), true}, {Tree(0), true}, {Tree(false), false}};
    for (const auto& [value, set] : cases) {
        Play play(PackConfig("family-QIM199"), Tablet);
        Game& game = play.game();
        game.LYT.Set("FEATURE.USE_SINGLE_PICK_ASSET", value);
        EXPECT_EQ(AssetSuffix(game, 3), set ? "" : "3");
        game.LYT.Set("PRESENTATION.PRE_ROLL_UP", value);
        game.MainUtility->winMeter = 500;
        game.BonusUtility->PrepStage->SetMeterPanelMessages(*game.MainStage);
        EXPECT_EQ(MainExtrasOf(game).extraReturnWin, set ? std::optional<Money>(500) : std::nullopt);
        MainExtrasOf(game).extraReturnWin.reset();
        game.MainUtility->winMeter = 600;
        game.MainStates.Find("pickIntro")->OnStateStart(nullptr);
        EXPECT_EQ(MainExtrasOf(game).extraReturnWin, set ? std::optional<Money>(600) : std::nullopt);
        EXPECT_EQ(game.MainUtility->winMeter, set ? Money(0) : Money(600));

        Play prototype(PackConfig("family-QIM199"), "PROTOTYPE/VRX");
        Game& onPrototype = prototype.game();
        onPrototype.LYT.Set("PRESENTATION.POST_ROLL_UP", value);
        onPrototype.MainUtility->returnFromBonus = true;
        onPrototype.BonusUtility->winMeter = 777;
        EXPECT_EQ(onPrototype.Platform->UI->Ext<PrototypeUI>().GetWin() == Money(777), set);
    }
}

TEST(QIM199Reels, TheAdvanceCountCoversTheReels) {
    Play play(PackConfig("family-QIM199"), Tablet);
    SpinnerConfig& config = *play.game().SpinnerConfig;
    EXPECT_EQ(config.CalculateAdvanceCount(2, 0, 1, false), 33);
    EXPECT_EQ(config.CalculateAdvanceCount(0.1, 0, 1, false), 5);
    EXPECT_EQ(config.CalculateAdvanceCount(2, 0, 1, true), 29);
}

// Two pick symbols on reels 1 and 2: both reels land smart with the pick symbol's stop sounds, and reel 2 passes the
// anticipation on; with six reels the stop pans run from -1 to 1.
TEST(QIM199Reels, ThePickSymbolAnticipates) {
    Play play(PackConfig("family-QIM199"), Tablet);
    play.Round("pick-anticipation");
    EXPECT_EQ(play.Lines({"PlaySound \"BonusStop1PB\""}).size(), 1);
    EXPECT_EQ(play.Lines({"PlaySound \"BonusStop2PB\""}).size(), 1);
    EXPECT_FALSE(play.Lines({"Aniticipation triggered on reel 2"}).empty());
    EXPECT_TRUE(play.Lines({"Aniticipation triggered on reel 1"}).empty());
    for (const std::string_view pan : {"pan=-1", "pan=-0.6", "pan=-0.2", "pan=0.2", "pan=0.6", "pan=1"})
        EXPECT_FALSE(play.Lines({"PlaySound \"ReelStop", pan}).empty()) << pan;
}

// A host whose main stage names no pick symbol leaves the pick anticipation out: the pick symbols of reels 1 and 2 neither
// sound nor make reel 3 anticipate.
TEST(QIM199Reels, WithoutAPickSymbolOfTheHostsNothingAnticipatesThePick) {
    Play play(PackConfig("family-QIM199"), Tablet);
    play.game().MainStage->GetSymbolAtAttr.Wrap(
        [](Previous<&GameStage::GetSymbolAtAttr> previous, GameStage& self, std::string_view attribute, std::optional<int> position) {
            return attribute == "PickBonus" ? -1 : previous(self, attribute, position);
        });
    play.Round("pick-anticipation");
    EXPECT_EQ(AnticipatedPickSymbol(play.game()), -1);
    EXPECT_TRUE(play.Lines({"PlaySound \"BonusStop"}).empty());
    EXPECT_TRUE(play.Lines({"Aniticipation triggered"}).empty());
}

// The stop pans follow any value of the switch but false: a 0 written in the layout still pans.
TEST(QIM199Reels, EveryValueOfThePanSwitchButFalsePans) {
    struct Case {
        std::string_view written;
        Tree value;
        bool pans;
    };
    const Case cases[] = {{"TRUE", Tree(true), true}, {"0", Tree(0), true}, {"FALSE", Tree(false), false}};
    for (const auto& [written, value, pans] : cases) {
        Play play(PackConfig("family-QIM199"), Tablet);
        play.game().LYT.Set("SOUND.PAN_REEL_STOP", value);
        play.Round("no-win");
        EXPECT_EQ(play.Lines({"PlaySound \"ReelStop", "pan=-1"}).empty(), !pans) << written;
        EXPECT_EQ(play.Lines({"PlaySound \"ReelStop", "pan=-0.6"}).empty(), !pans) << written;
    }
}

// The landing movies hold the spin, and going inactive or a later launch starts the music, for any value of their
// switches but false.
TEST(QIM199Reels, TheLandingAndMusicSwitchesCountAnyValueButFalse) {
    const std::pair<Tree, bool> cases[] = {{Tree(true), true}, {Tree(0), true}, {Tree(false), false}};
    for (const auto& [value, set] : cases) {
        Play play(PackConfig("family-QIM199"), Tablet);
        Game& game = play.game();
        play.Round("no-win");
        game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS", value);
        SpinRecord& record = *game.SpinnerState[1];
        const int bonus = game.Stage->GetBonusSymbol();
        const Column visible{bonus, 3, 3, 3};
        game.Stage->RewindMovie(Cat(game.Stage->GetSymbolName(bonus), "Intro1"));
        EXPECT_EQ((*game.Reel->DrawSmartAnimation)(record, visible, true), set);

        static int starts;
        starts = 0;
        game.Event->Register("UnderScoreMusic:Start", [](Game&, const EventArgs&) { ++starts; });
        game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_IDLE", value);
        game.Event->Trigger("Inactive:Start");
        EXPECT_EQ(starts, set ? 1 : 0);

        // The second launch starts the music itself; the framework's launch does not while the music plays.
        game.Stage->PlaySound(game.UnderscoreMusic->GetUnderscoreName(), "loop");
        game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_START", value);
        starts = 0;
        game.MainUtility->OnGameLaunch();
        EXPECT_EQ(starts, set ? 1 : 0);
    }
}

// The first launch leaves the main stage's start without the music's handler; every later launch registers it once more,
// so that a stage start then runs it once for each.
TEST(QIM199Reels, EveryLaterLaunchLetsTheStageStartReachTheMusicOnceMore) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    static int starts;
    game.Event->Register("UnderScoreMusic:Start", [](Game&, const EventArgs&) { ++starts; });
    const auto stageStart = [&game] {
        starts = 0;
        game.Event->Trigger("OnStageStart:Main");
        return starts;
    };
    EXPECT_EQ(stageStart(), 0);
    game.MainUtility->OnGameLaunch();
    EXPECT_EQ(stageStart(), 1);
    game.MainUtility->OnGameLaunch();
    EXPECT_EQ(stageStart(), 2);
}

// The spinning reels draw the progressive symbol as any other: its own name and the settings' source size.
TEST(QIM199Reels, TheProgressiveSymbolHasNoArtOfItsOwnOnTheReels) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    const int symbol = 3;
    game.ProgressiveProperties = {.Index = symbol, .Name = "Progressive", .Width = 99, .Height = 77};
    Reel& reel = *game.Reel;
    const std::string name = game.Stage->GetSymbolName(symbol);
    EXPECT_EQ(reel.GetSymbolName(symbol), name);
    EXPECT_EQ(reel.GetImageWidth(symbol, name), ActiveSettings(game).symbolImageWidth);
    EXPECT_EQ(reel.GetImageHeight(symbol, name), ActiveSettings(game).symbolImageHeight);
}

// A landing reel with its trigger slows the next reel for the anticipation's advances and holds the later ones; the slowed
// reel landing without one lets the later reels stop in order, five advances apart.
TEST(QIM199Reels, ALandingPassesTheAnticipationOnAndItsCancelSpacesTheLaterReels) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    play.Round("no-win");
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    List<Ref<SpinRecord>>& records = game.SpinnerState;
    ASSERT_EQ(records.size(), 6);
    for (Ref<SpinRecord>& record : records) record->currentAdvanceCount = 100, record->advances = 40, record->slammed = false;
    anticipation.smartSound = {};
    anticipation.antiTrigger = {false, true};
    records[2]->OnReelLand();
    SpinRecord& slowed = *records[3];
    EXPECT_EQ(slowed.speed, anticipation.speed);
    EXPECT_EQ(slowed.advances, 100 - anticipation.advance);
    EXPECT_FALSE(slowed.dontStop);
    for (int later = 4; later <= 6; ++later) EXPECT_TRUE(records[later]->dontStop) << later;

    anticipation.antiTrigger = {};
    slowed.OnReelLand();
    for (int later = 4; later <= 6; ++later) {
        EXPECT_FALSE(records[later]->dontStop) << later;
        EXPECT_EQ(records[later]->advances, 100 - 5 * (later - 3)) << later;
    }
    EXPECT_FALSE(play.Lines({"Aniticipation Cancelled"}).empty());
}

// A stopped reel draws its four cells and nothing beside them; a spinning one draws the symbols beside them first.
TEST(QIM199Reels, AStoppedReelDrawsItsCellsAloneASpinningOneItsNeighboursFirst) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    play.Round("no-win");
    SpinRecord& record = *game.SpinnerState[1];
    ASSERT_EQ(record.state, "Done");
    const int cell = 3, neighbour = 4;
    Column visible{cell, cell, cell, cell}, above{neighbour, neighbour}, below{neighbour};
    const std::string cellSprite = Cat("sprite \"", game.Stage->GetSymbolName(cell), "\""),
                      neighbourSprite = Cat("sprite \"", game.Stage->GetSymbolName(neighbour), "\"");
    play.trace.clear();
    game.Reel->Draw(record, visible, above, below);
    EXPECT_EQ(play.Lines({cellSprite}).size(), 4);
    EXPECT_TRUE(play.Lines({neighbourSprite}).empty());

    record.state = "Advance";
    play.trace.clear();
    game.Reel->Draw(record, visible, above, below);
    std::vector<std::string> drawn;
    for (const std::string& line : play.trace)
        if (line.find("sprite \"") != std::string::npos) drawn.push_back(line.find(cellSprite) != std::string::npos ? "cell" : "neighbour");
    // Both symbols above at the place above the top cell; the one below lies past the window as the reel moves down.
    EXPECT_THAT(drawn, testing::ElementsAre("neighbour", "neighbour", "cell", "cell", "cell", "cell"));
}

// With a symbol offset the drawer puts an oversized symbol on the oversized static layer until its reel has a spin record,
// and on the oversized animation layer after; a plain symbol stays on the static layer.
TEST(QIM199Reels, AnOffsetOversizedSymbolKeepsItsOwnStaticLayer) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Game& game = play.game();
    const int tall = 5, plain = 3;
    game.MainStage->CheckSymbolAttr.Wrap(
        [](Previous<&GameStage::CheckSymbolAttr> previous, GameStage& self, int symbol, std::string_view attribute) {
            return (attribute == "Oversized" && symbol == tall) || previous(self, symbol, attribute);
        });
    game.Settings2->symbolOffsets[game.Stage->GetSymbolName(tall)].offset = Point{4, 6};
    game.Reel->Configure();
    const auto layerOf = [&](int symbol) {
        play.trace.clear();
        EXPECT_TRUE(game.Reel->DrawSymbol(symbol, 1, 2, 0, 0, 0).drawn);
        const std::vector<std::string> lines = play.Lines({Cat("sprite \"", game.Stage->GetSymbolName(symbol), "\"")});
        return lines.size() == 1 ? lines.front() : std::to_string(lines.size()) + " draws";
    };
    const int staticLayer = game.Layer("SymbolStatic");
    game.SpinnerState = {};
    EXPECT_THAT(layerOf(tall), HasSubstr(Cat(" ", game.Layer("OversizedSymbolStatic"), " ")));
    EXPECT_THAT(layerOf(plain), HasSubstr(Cat(" ", staticLayer, " ")));
    EXPECT_EQ(game.Layer("SymbolStatic"), staticLayer);
    play.Round("pick-anticipation");
    EXPECT_THAT(layerOf(tall), HasSubstr(Cat(" ", game.Layer("OversizedSymbolAnimation"), " ")));
}

// The super-stack border takes the animate zoom's scale for any value of the zoom switch but false; the zoom table
// itself, which the layout always has, is no switch.
TEST(QIM199Reels, TheSuperStackBorderFollowsTheZoomForAnyValueButFalse) {
    const std::pair<Tree, bool> cases[] = {{Tree(true), true}, {Tree(0), true}, {Tree(false), false}};
    for (const auto& [value, set] : cases) {
        Play play(PackConfig("family-QIM199"), Tablet);
        Game& game = play.game();
        play.Round("no-win");
        game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", value);
        Animate& animate = *game.MainStates.animate;
        animate.GetScale.Wrap([](Previous<&Animate::GetScale>, Animate&, std::string_view) { return host::Point{2, 2}; });
        play.trace.clear();
        SuperStacksOf(animate).DrawSuperStackOverlay(SuperStack{.startReel = 2, .width = 3, .symbolName = "M1"}, "M1Stack");
        const std::vector<std::string> lines = play.Lines({"sprite \"3ReelBorder\""});
        ASSERT_EQ(lines.size(), 1u);
        const double scale = ActiveSettings(game).horizontalSymbolScale * (set ? 2 : 1);
        EXPECT_THAT(lines.front(), HasSubstr(Cat(" ", game.Layer("SuperStackOverlay"), " ", NumberText(scale), " ")));
    }
}

// A bonus symbol on a smart reel gives way to its landing movie under either drawer, whether or not the host has the movie.
TEST(QIM199Reels, ASmartReelsBonusSymbolIsHiddenWhateverTheHostsMovies) {
    for (const bool older : {false, true}) {
        Play play(PackConfig("family-QIM199"), Tablet);
        Game& game = play.game();
        play.Round("no-win");
        game.LYT.Set("PRESENTATION.USE_OLD_DRAW_SYMBOL", Tree(older));
        game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "Absent");
        game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", "Absent");
        game.Reel->Configure();
        const int bonus = game.Stage->GetBonusSymbol();
        const std::string sprite = Cat("sprite \"", game.Stage->GetSymbolName(bonus), "\"");
        SpinRecord& record = *game.SpinnerState[2];
        const auto draws = [&] {
            play.trace.clear();
            game.Reel->DrawSymbol(bonus, 2, 2, 0, 0, 0);
            return play.Lines({sprite}).size();
        };
        record.smartReel = false;
        EXPECT_EQ(draws(), 1) << older;
        record.smartReel = true;
        EXPECT_EQ(draws(), 0) << older;
    }
}

// The older drawer places a symbol by its offset in the settings, else by its layout sprite size's offset, and cuts it then
// as an oversized one; either way at the settings' symbol scales.
TEST(QIM199Reels, TheOlderDrawerPlacesBySettingsOffsetElseBySpriteSize) {
    Play play(PackConfig("family-QIM199-olddraw"), Tablet);
    Game& game = play.game();
    play.Round("small-win");
    Reel& reel = *game.Reel;
    EXPECT_FALSE(IsStandardDrawer(reel.DrawSymbol));
    const Settings& settings = ActiveSettings(game);
    const OldSymbolPlacement sized = reel.GetOldSymbolPlacement("M1");
    EXPECT_TRUE(sized.oversized);
    EXPECT_EQ(sized.offset.x, -16);
    EXPECT_EQ(sized.offset.y, -16);
    EXPECT_EQ(sized.scaleX, settings.horizontalSymbolScale);
    EXPECT_EQ(sized.scaleY, settings.verticalSymbolScale);
    const OldSymbolPlacement plain = reel.GetOldSymbolPlacement("F5");
    EXPECT_FALSE(plain.oversized);
    EXPECT_EQ(plain.offset.x, 0);
    game.Settings2->symbolOffsets["M1"].offset = Point{3, 5};
    const OldSymbolPlacement offset = reel.GetOldSymbolPlacement("M1");
    EXPECT_FALSE(offset.oversized);
    EXPECT_EQ(offset.offset.x, 3);
    EXPECT_EQ(offset.offset.y, 5);
}

// The calculation gives the symbol scales, the cells and the dividers alone: the animation scales and the background scales
// stay unset, and no background's size is looked at (the template's would refuse one of no size).
TEST(QIM199Settings, TheCalculationGivesTheSymbolScalesCellsAndDividersAlone) {
    Play play(PackConfig("family-QIM199"), Tablet);
    Settings& settings = *play.game().Settings_Definition;
    settings.backgroundDimensions["Main"].SrcImageWidth = 0;
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 64;
    settings.symbolImageWidth = 128;
    settings.scale.reset();
    settings.CalculateSettings(List<int>{4, 4, 4, 4, 4, 3}, "Main");
    EXPECT_FALSE(settings.scale.has_value());
    EXPECT_EQ(settings.horizontalAnimationScale, 1);
    EXPECT_EQ(settings.verticalAnimationScale, 1);
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, settings.symbolWidth / 128);
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, settings.symbolHeight / settings.symbolImageHeight);
    ASSERT_EQ(settings.reel.size(), 6);
    EXPECT_EQ(settings.reel[6].size(), 3);
    const double stepX = settings.symbolWidth + settings.dividerWidth, stepY = settings.symbolHeight + settings.dividerHeight;
    EXPECT_DOUBLE_EQ(settings.Cell(3, 2).x, settings.reelStripStart.x + 2 * stepX);
    EXPECT_DOUBLE_EQ(settings.Cell(3, 2).y, settings.reelStripStart.y + stepY + settings.reelOffsets[3].y);
    ASSERT_EQ(settings.dividerX.size(), 6);
    EXPECT_DOUBLE_EQ(settings.dividerX[2], settings.Cell(2, 1).x - settings.dividerWidth);
    ASSERT_EQ(settings.dividerY.size(), 4);
    EXPECT_DOUBLE_EQ(settings.dividerY[4], settings.Cell(1, 4).y - settings.dividerHeight);
}

// Rolled up before the pick, the round ends with the win meter showing the pick alone, and the run's check agrees: the pick
// alone, beside lines, with a host's own award, and before free games, whose wins the meter then shows alone.
TEST(QIM199Pick, ARoundRolledUpBeforeThePickPassesTheRunsCheck) {
    const dev::Config config = PackConfig("family-QIM199-preroll");
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"})
        for (const std::string_view gaffe : {"pick", "pick-with-lines", "pick-host-win", "pick-bonus"}) {
            const dev::RunOutcome outcome = dev::Run(config, {.platform = std::string(platform), .spins = 1, .gaffe = std::string(gaffe)});
            EXPECT_EQ(outcome.exitCode, 0) << platform << " " << gaffe << ": " << outcome.failure;
            EXPECT_THAT(outcome.summary, HasSubstr("\"Main:pickReveal\": 1")) << platform << " " << gaffe;
        }
}

}  // namespace
}  // namespace rw::test
