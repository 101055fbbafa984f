#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperStacks.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "devhost/Run.h"
#include "families/QIM146/QIM146.h"
#include "features/RESPINS/Respins.h"
#include "tests/families/QIM032/PickPlay.h"

namespace rw::test {
namespace {

using namespace QIM146;
using Types = PickProgression::Types;

// Plays the gaffe's round, touching the first closed choice whenever the loop waits and pressing spin once a win cycle has
// rolled up, until the return after the pick has settled; false when it never does.
bool PlayTieredPick(Play& play, std::string_view gaffe, int frames = 20000) {
    play.Start(gaffe);
    bool picked = false;
    for (int frame = 0; frame < frames; ++frame) {
        const std::string state = play.session.StateName();
        if (state == "Main:PickOutro") picked = true;
        if (picked && Settled(play)) return true;
        if (state == "Main:winCycle" && !play.game().RollupPlayer->IsRollingUp() && frame % 50 == 0) {
            play.Start("");
            continue;
        }
        if (state == "Main:PickLoop") {
            const std::vector<Area> targets = play.game().PickTargets();
            if (!targets.empty()) {
                play.Tap({targets[0].x + targets[0].width / 2, targets[0].y + targets[0].height / 2});
                continue;
            }
        }
        play.session.Step();
    }
    return false;
}

Money Bet(Play& play) {
    return play.game().MainUtility->GetBet();
}

const std::vector<std::string_view> FullPick = {
    "Main:PickIntro", "Main:PickLoop",       "Main:PickReveal", "Main:UnChosenReveal", "Main:PickMove",
    "Main:PickLoop",  "Main:UnChosenReveal", "Main:PickMove",   "Main:PickOutro",      "Main:returnFromBonusWinCycle"};

// Every road into the pick ends in the return win cycle with the credits exact: the pick pays its reveals, the act the rest.
// A tier of five credit picks used to leave the loop with nothing to touch; a pick list shorter than the touches now loses
// at its end rather than paying past what the host counted; a spin press at the end of a win cycle before the pick used to
// ask the host for a new paid spin that the pick then hid.
TEST(QIM146Pick, EveryRoadPlaysThePickAndPaysWhatTheHostCounted) {
    struct Case {
        std::string_view gaffe;
        std::vector<std::string_view> states;
        int tiers;
        double pickWin;
    };
    for (const Case& test : {
             Case{"pick", FullPick, 3, 20},
             Case{"pick-lose", {"Main:animate", "Main:PickIntro", "Main:PickMove", "Main:UnChosenReveal", "Main:PickOutro"}, 2, 4},
             Case{"pick-all-credits", {"Main:PickIntro", "Main:UnChosenReveal", "Main:PickMove", "Main:PickOutro"}, 2, 15},
             Case{"pick-short-list", {"Main:PickIntro", "Main:PickReveal", "Main:UnChosenReveal", "Main:PickOutro"}, 1, 5},
             Case{"pick-with-lines", {"Main:winCycle", "Main:PickIntro", "Main:PickOutro"}, 2, 4},
             Case{"pick-respins", {"Main:RespinIntro", "Main:RespinOutro", "Main:returnFromBonusWinCycle", "Main:PickIntro"}, 2, 4},
             Case{"pick-respin-win", {"Main:winCycle", "Main:RespinIntro", "Main:RespinOutro", "Main:PickIntro"}, 2, 4},
         }) {
        Play play(PackConfig("family-QIM146"));
        if (!PlayTieredPick(play, test.gaffe)) {
            ADD_FAILURE() << test.gaffe << " never settles after its pick: " << fmt::format("{}", fmt::join(play.States(), " "));
            continue;
        }
        EXPECT_TRUE(InOrder(play.States(), test.states)) << test.gaffe;
        const PickProgression& pick = PickProgressionOf(play.game());
        EXPECT_EQ(pick.CurrentTier, test.tiers) << test.gaffe;
        EXPECT_EQ(pick.TotalWin, Money::FromNumber(test.pickWin) * Bet(play)) << test.gaffe;
        EXPECT_EQ(PickStageOf(play.game()).pickWin, Money()) << test.gaffe;
        EXPECT_EQ(CreditsGap(play), Money()) << test.gaffe;
    }
}

// Only the awards whose pick the parse took lead straight from the animation into the pick: an award of the pick-bonus
// symbol with cells of its own pays through the win cycle, which the straight road would pass by with its win.
TEST(QIM146Pick, AnAwardOfThePickSymbolWithItsOwnCellsPaysThroughTheWinCycle) {
    Play play(PackConfig("family-QIM146"));
    ASSERT_TRUE(play.Enter("pick-lose", "Main:animate"));
    Game& game = play.game();
    Animate& animate = game.CurrentState()->As<Animate>();
    EXPECT_EQ(animate.GetNextState(), "PickIntro");
    host::Award& paid = game.CurrentAct().awards.push_back({});
    paid.type = PickBonusSymbol(game);
    paid.win = Bet(play);
    paid.involved.push_back({.reel = 0, .segment = 0});
    EXPECT_NE(animate.GetNextState(), "PickIntro");
}

// With the reels keeping the respins' symbols after the outro, the pending pick used to be lost to the next spin.
TEST(QIM146Pick, ThePickAfterRespinsStartsWhetherOrNotTheOutroSwapsTheSymbolsBack) {
    Play play(PackConfig("family-QIM146", "[layout.GAME_FEATURE.RESPINS]\nSWAP_SYMBOLS = \"FALSE\"\n"));
    ASSERT_TRUE(PlayTieredPick(play, "pick-respins"));
    EXPECT_TRUE(InOrder(play.States(), {"Main:RespinOutro", "Main:PickIntro", "Main:PickOutro"}));
    EXPECT_EQ(CreditsGap(play), Money());
}

// The payline selection used to leave a win cycle before its pick for idle, and the pick's win was lost.
TEST(QIM146Pick, AWinCycleBeforeThePickLeavesOnlyIntoIt) {
    Play play(PackConfig("family-QIM146"));
    ASSERT_TRUE(play.Enter("pick-with-lines", "Main:winCycle"));
    State& winCycle = *play.game().CurrentState();
    for (const std::string_view leaving : {"paylineSelect", "idle"})
        EXPECT_EQ(winCycle.DeriveNextState(leaving)->Name, "PickIntro") << leaving;
    EXPECT_EQ(winCycle.DeriveNextState("paytable")->Name, "paytable");
}

// The pick is the round's, and pays in multiples of the bet the round was played at. A bet key pressed once the win cycle
// before the pick was at rest used to change the bet on the way into the pick, which then paid its values at the new bet,
// short of what the host had paid. And with the credit meter below the bet until the pick pays (here the credits taken to
// zero), the press that ends the act used to be refused as a paid spin that the credits do not cover: the round stayed in
// its win cycle.
TEST(QIM146Pick, TheRoundsBetStandsAndItsPickPlaysUntilItHasPaid) {
    for (const bool zeroed : {false, true}) {
        Play play(PackConfig("family-QIM146"));
        ASSERT_TRUE(play.Enter("pick-with-lines", "Main:winCycle"));
        Game& game = play.game();
        const Money bet = Bet(play);
        for (int frame = 0; frame < 2000 && game.RollupPlayer->IsRollingUp(); ++frame) play.session.Step();
        if (zeroed) {
            game.MainUtility->CreditsToZero();
        } else {
            const int key = KEY_0 + (game.Stage->GetBetLevel() == 1 ? 2 : 1);
            play.session.host.PressKey(key);
            play.session.Step();
            play.session.host.ReleaseKey(key);
            EXPECT_EQ(Bet(play), bet);
            EXPECT_EQ(play.session.StateName(), "Main:winCycle");
        }
        ASSERT_TRUE(PlayTieredPick(play, "", 3000)) << zeroed << ": " << fmt::format("{}", fmt::join(play.States(), " "));
        EXPECT_EQ(PickProgressionOf(game).TotalWin, 4 * bet) << zeroed;
        EXPECT_EQ(CreditsGap(play), Money()) << zeroed;
    }
}

// Runs whose player pressed bet keys at the end of a win cycle before the pick, and whose win meter then ended short of the
// round's pay, or past it when the new bet was higher.
TEST(QIM146Pick, RunsThatPressedBetKeysBeforeThePickShowTheRoundsWin) {
    struct Case {
        const char* config;
        dev::Network network;
        double fps;
        std::uint64_t seed;
        int spins;
    };
    for (const Case& c :
         {Case{"family-QIM146-stacks", dev::Network::Flaky, 15, 1852108431, 54},
          Case{"family-QIM146", dev::Network::Slow, 15, 1852116549, 80}, Case{"family-QIM146", dev::Network::Flaky, 144, 1852149903, 80}}) {
        const dev::RunOutcome outcome = dev::Run(PackConfig(c.config), {.platform = "PROTOTYPE/VRX",
                                                                        .spins = c.spins,
                                                                        .seed = c.seed,
                                                                        .player = dev::PlayerKind::Monkey,
                                                                        .network = c.network,
                                                                        .fps = c.fps});
        EXPECT_EQ(outcome.exitCode, 0) << c.config << " " << c.seed << ": " << outcome.failure;
    }
}

// With a pick to come, the return win cycle starts it as soon as one pick-bonus cell's movie is not playing, here one that the
// stage does not have, while the others still play.
TEST(QIM146Pick, ThePickStartsOnceAnyPickSymbolHasPlayedItsMovie) {
    Play play(PackConfig("family-QIM146"));
    ASSERT_TRUE(play.Enter("pick-lose", "Main:animate"));
    Game& game = play.game();
    ASSERT_GT(PickStageOf(game).pickWin, Money());
    game.MainStates.animate->GetMovieForPosition = [](Animate& self, int reel, int segment) -> std::optional<std::string> {
        if (!IsPickBonusCell(self.game, reel, segment)) return std::nullopt;
        return reel == 1 ? "NoSuchMovie" : "B1";
    };
    game.Stage->RewindMovie("B1");
    EXPECT_EQ(game.MainStates.returnFromBonusWinCycle->exec()->Name, "PickIntro");
}

// The end of a single act that awards the pick leads into it whether or not the act's roll-up still runs; the pick's loop
// updates that roll-up on.
TEST(QIM146Pick, TheEndOfTheActLeadsIntoThePickWhileItsRollUpRuns) {
    Play play(PackConfig("family-QIM146"));
    ASSERT_TRUE(play.Enter("pick-with-lines", "Main:winCycle"));
    Game& game = play.game();
    ASSERT_TRUE(game.RollupPlayer->IsRollingUp());
    EXPECT_EQ((*game.MainUtility->finishAct)(false), "PickIntro");
    EXPECT_TRUE(game.RollupPlayer->IsRollingUp());
}

// The platforms and publishers set the exits of both win cycles anew. On each, a changed bet level at the end of the win
// cycle before the pick used to leave it for the payline selection, and a spin press while the pick-bonus symbols animate
// after respins used to ask the host for a new paid spin: both lost the pick's win.
TEST(QIM146Pick, OnEveryPlatformTheExitsBeforeAPendingPickLeadIntoIt) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX", "TABLET/TALVO"}) {
        if (platform != "PROTOTYPE/VRX") {
            Play play(PackConfig("family-QIM146"), platform);
            ASSERT_TRUE(play.Enter("pick-with-lines", "Main:winCycle")) << platform;
            WinCycle& winCycle = play.game().CurrentState()->As<WinCycle>();
            // No level-up pop-up first: it returns to the win cycle.
            winCycle.HandleLevelUp = [](WinCycle&, std::string_view next) { return std::string(next); };
            // The payline screen waits for the round to be at rest, which it is not while the pick is to come.
            play.game().MainUtility->BetLevelChanged = true;
            EXPECT_EQ(winCycle.DeriveNextState("winCycle")->Name, "winCycle") << platform;
            // Nor does the social host hear that the spin is presented.
            if (platform == "TABLET/VRX") {
                EXPECT_FALSE(winCycle.IsPresentationComplete("winCycle"));
            }
        }
        Play play(PackConfig("family-QIM146"), platform);
        play.Start("pick-respins");
        for (int frame = 0; frame < 20000 && play.session.StateName() != "Main:returnFromBonusWinCycle"; ++frame) {
            if (play.session.StateName() == "Main:winCycle" && !play.game().RollupPlayer->IsRollingUp() && frame % 50 == 0)
                play.Start("");
            else
                play.session.Step();
        }
        ASSERT_EQ(play.session.StateName(), "Main:returnFromBonusWinCycle") << platform;
        EXPECT_EQ(play.game().CurrentState()->DeriveNextState("idle")->Name, "PickIntro") << platform;
        if (platform == "TABLET/VRX") {
            EXPECT_FALSE(play.game().CurrentState()->As<WinCycle>().IsPresentationComplete("returnFromBonusWinCycle"));
        }
        const Money wallet = play.session.host.GetCredits();
        play.Press();
        play.session.Step();
        EXPECT_EQ(play.session.StateName(), "Main:PickIntro") << platform;
        EXPECT_EQ(play.session.host.GetCredits(), wallet) << platform;
    }
}

// Whichever slot is touched first shows the advance at position 2; the untouched slots show positions 0, 1, 3 and 4 in slot
// order, dimmed, and the touched one cannot be touched again.
TEST(QIM146Pick, TheUntouchedSlotsShowTheTiersRemainingValuesInPositionOrder) {
    Play play(PackConfig("family-QIM146"));
    play.Start("pick-lose");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    const std::vector<Area> targets = play.game().PickTargets();
    ASSERT_EQ(targets.size(), 5u);
    play.Tap({targets[2].x + 1, targets[2].y + 1});
    ASSERT_TRUE(play.Until("Main:UnChosenReveal"));
    play.session.Step();
    const PickProgression& pick = PickProgressionOf(play.game());
    const std::vector<std::pair<double, Types>> wanted = {
        {5, Types::Credits}, {3, Types::Credits}, {4, Types::Advance}, {2, Types::Credits}, {8, Types::Credits}};
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(pick.Choices[slot].Amount, wanted[slot - 1].first) << slot;
        EXPECT_EQ(pick.Choices[slot].Type, wanted[slot - 1].second) << slot;
        EXPECT_EQ(pick.Choices[slot].Revealed, slot == 3) << slot;
    }
    EXPECT_THAT(play.Lines({"\"PickOptionDim\""}), testing::Not(testing::IsEmpty()));
}

// With both curves linear the outro's total is transparent at the start and end of its movie and opaque at its middle.
TEST(QIM146Pick, TheOutroTotalFadesInAndOutOverItsMovie) {
    Play play(PackConfig("family-QIM146", "[layout.PRESENTATION.EASING_FUNCTION]\nTRANSITION_FADE_OUT_TEXT = \"linear\"\n"));
    ASSERT_TRUE(PlayTieredPick(play, "pick-lose"));
    std::vector<double> alphas;
    for (const std::string& line : play.Lines({"\"PickTotalWin\""}))
        alphas.push_back(std::stod(line.substr(line.rfind(' ', line.find(",1,1,1")) + 1)));
    ASSERT_GT(alphas.size(), 10u);
    EXPECT_NEAR(alphas.front(), 0, 0.02);
    EXPECT_NEAR(alphas.back(), 0, 0.02);
    EXPECT_NEAR(*std::max_element(alphas.begin(), alphas.end()), 1, 0.02);
    EXPECT_NEAR(alphas[alphas.size() / 2], 1, 0.05);
}

// The parse takes the pick's win out of the act, gives the award the pick-bonus cells, and does so once.
TEST(QIM146Pick, TheParseLeavesThePickWinToThePickOnce) {
    Play play(PackConfig("family-QIM146"));
    ASSERT_TRUE(play.Enter("pick", "Main:animate"));
    Game& game = play.game();
    const host::Act& act = game.CurrentAct();
    EXPECT_EQ(PickStageOf(game).pickWin, Money::FromNumber(20) * Bet(play));
    EXPECT_EQ(act.win, Money());
    ASSERT_EQ(act.awards.size(), 1);
    EXPECT_EQ(act.awards[1].involved, (List<host::Cell>{{0, 1}, {1, 1}, {2, 1}}));
    (*game.MainUtility->parseAwards)();
    EXPECT_EQ(act.win, Money());
    EXPECT_EQ(act.awards[1].involved.size(), 3);
}

host::Award AwardOf(int type, int win, List<int> paylines = {}) {
    host::Award award;
    award.type = type;
    award.win = Money(win);
    award.paylines = std::move(paylines);
    return award;
}

// The award of each pair that SortAwards puts first: 'a', 'b', or '=' for neither.
struct Pair {
    host::Award a, b;
    char first;
    const char* why;
};
void ExpectFirsts(Play& play, const std::vector<Pair>& pairs) {
    ParseAwards& parse = *play.game().MainUtility->parseAwards;
    for (const Pair& pair : pairs) {
        EXPECT_EQ(parse.SortAwards(pair.a, pair.b), pair.first == 'a') << pair.why;
        EXPECT_EQ(parse.SortAwards(pair.b, pair.a), pair.first == 'b') << pair.why;
    }
}

// B1 is the stage's bonus symbol and R1 has the "Respin" attribute: where either award has no paylines they go first, then
// whole wins; line awards go by win per payline, exactly, unless the layout groups paylines in any way that the win cycle
// takes for grouping, a number among them.
TEST(QIM146Awards, BonusAndRespinAwardsFirstThenTheWinWholeOrPerLine) {
    constexpr int B1 = 1, F5 = 6, F6 = 7, F7 = 8, R1 = 11;
    Play lines(PackConfig("family-QIM146"));
    ASSERT_EQ(lines.game().Stage->GetBonusSymbol(), B1);
    ExpectFirsts(lines, {
                            {AwardOf(R1, 100), AwardOf(F5, 1000), 'a', "a respin award without lines, though it pays less"},
                            {AwardOf(F5, 2000, {1}), AwardOf(B1, 100), 'b', "the bonus award against a line award"},
                            {AwardOf(R1, 100), AwardOf(B1, 300), 'b', "both special: the higher win"},
                            {AwardOf(F5, 1000), AwardOf(F6, 2000, {1, 2, 3, 4}), 'b', "a line award's whole win against one without lines"},
                            {AwardOf(F7, 1000, {1, 2, 3}), AwardOf(F6, 333, {4}), 'a', "333.33 a line above 333"},
                            {AwardOf(F6, 600, {1, 2, 3}), AwardOf(F7, 400, {4, 5}), '=', "200 a line each"},
                            {AwardOf(F6, 500, {2}), AwardOf(F7, 500, {7}), 'b', "one line each, equal: the higher payline"},
                        });
    Play grouped(PackConfig("family-QIM146", "[layout.WINCYCLE]\nGROUP_PAYLINES = \"1\"\n"));
    ExpectFirsts(grouped, {
                              {AwardOf(F6, 2000, {1, 2, 3, 4}), AwardOf(F7, 800, {5}), 'a', "grouped: the whole win"},
                              {AwardOf(F7, 800, {1}), AwardOf(F6, 800, {2, 3}), 'b', "grouped, equal wins: the lower symbol"},
                          });
}

// In the pick the banners cycle the tier's list: a main-list tag changes nothing but the hold; in respins nothing moves.
TEST(QIM146Banners, ThePickAndTheRespinsKeepTheirOwnBanners) {
    Play play(PackConfig("family-QIM146"));
    ASSERT_TRUE(play.Enter("pick", "Main:PickLoop"));
    BannerManager& banners = *play.game().BannerManager;
    const int current = banners.currentBanner;
    EXPECT_EQ(banners.GoTo("1OrMore", true), std::nullopt);
    EXPECT_TRUE(banners.frozen);
    EXPECT_EQ(banners.currentBanner, current);
    EXPECT_EQ(banners.GoTo("NextTier_Tier1", false), 2);
    PickStageOf(play.game()).inPick = false;
    RespinsOf(play.game()).InRespin = true;
    EXPECT_EQ(banners.GoTo("1OrMore", true), std::nullopt);
    EXPECT_EQ(banners.currentBanner, 2);
}

// The family's respin pair, which a later layer enters by name: the intro shows the bonus stage's symbols and keeps the act's
// awards, the outro puts the main symbols back and leads through the return win cycle into the pending pick.
TEST(QIM146Respins, TheRespinPairSwapsTheReelsOnceAndBack) {
    Play play(PackConfig("family-QIM146"));
    ASSERT_TRUE(play.Enter("pick-respins", "Main:animate"));
    Game& game = play.game();
    const Grid<int> main = game.MainUtility->VisibleSymbols;
    for (List<int>& reel : game.BonusUtility->VisibleSymbols)
        for (int& symbol : reel) symbol = 0;
    const auto playThrough = [&](std::string_view name) {
        game.CurrentState() = game.MainStates.Find(name);
        for (int frame = 0; frame < 2000 && play.game().CurrentState()->Name == name; ++frame) play.session.Step();
    };
    playThrough("respinIntro");
    const PickStage& stage = PickStageOf(game);
    EXPECT_TRUE(stage.inRespin);
    EXPECT_TRUE(stage.SavedAwardList.has_value());
    EXPECT_EQ(game.MainUtility->VisibleSymbols[1][1], 0);
    EXPECT_EQ(stage.savedVisibleSymbols, main);
    playThrough("respinOutro");
    EXPECT_FALSE(stage.inRespin);
    EXPECT_EQ(static_cast<const Grid<int>&>(game.MainUtility->VisibleSymbols), main);
    EXPECT_EQ(play.session.StateName(), "Main:returnFromBonusWinCycle");
    EXPECT_TRUE(play.Until("Main:PickIntro"));
}

// The respin pair swaps the reels, and the common render draws the respins left or the panning backdrop, through the
// family's named members, where later layers replace them: one swap each way, and the banners only while the pair runs.
TEST(QIM146Respins, ThePairAndTheRenderUseTheirNamedMembers) {
    Play play(PackConfig("family-QIM146"));
    ASSERT_TRUE(play.Enter("pick-respins", "Main:animate"));
    Game& game = play.game();
    static std::vector<std::string> calls;
    calls.clear();
    PickStage& stage = PickStageOf(game);
    stage.saveVisibleSymbols = [](StageUtility&) { calls.push_back("save"); };
    stage.restoreVisibleSymbols = [](StageUtility&) { calls.push_back("restore"); };
    PanningBackground& drawing = game.MainUtility->CommonRender->Ext<PanningBackground>();
    drawing.DrawRespinBanners = [](CommonRender&) { calls.push_back("banners"); };
    drawing.DrawPanningBackground = [](CommonRender&) { calls.push_back("panning"); };
    (*game.MainUtility->CommonRender)();
    EXPECT_THAT(calls, testing::ElementsAre("panning"));
    for (const std::string_view name : {"respinIntro", "respinOutro"}) {
        game.CurrentState() = game.MainStates.Find(name);
        for (int frame = 0; frame < 2000 && game.CurrentState()->Name == name; ++frame) play.session.Step();
    }
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "save"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "restore"), 1);
    const auto save = std::find(calls.begin(), calls.end(), "save"), restore = std::find(calls.begin(), calls.end(), "restore");
    EXPECT_NE(std::find(save, restore, "banners"), restore) << "the respins left show while the pair runs";
    EXPECT_EQ(std::find(save, restore, "panning"), restore) << "and no backdrop";
}

// Under a stacks pack, a super stack's movie takes the respin art's name while the respins run, and keeps its offset.
TEST(QIM146Respins, ASuperStackPlaysItsRespinArtDuringTheRespins) {
    Play play(PackConfig("family-QIM146-stacks"));
    Game& game = play.game();
    SuperStackAnimate& stacks = SuperStacksOf(*game.MainStates.animate);
    const SuperStack stack{.startReel = 1, .width = 3, .symbolName = "M1"};
    const SuperStackMovie normal = stacks.GetSuperStackMovie(stack);
    EXPECT_EQ(normal.name, "M1_3Reels");
    RespinsOf(game).InRespin = true;
    const SuperStackMovie respin = stacks.GetSuperStackMovie(stack);
    EXPECT_EQ(respin.name, "RTM1_3Reels");
    EXPECT_EQ(respin.offset, normal.offset);
}

// Respin symbols on reels 2 and 4 and a pick-bonus symbol on reels 3 and 4: each kind numbers its smart sounds apart, a reel
// with both plays the pick-bonus one, and respins put "RS" before the respin sounds.
TEST(QIM146Landing, PickBonusAndRespinSmartSoundsAreNumberedApart) {
    Play play(PackConfig("family-QIM146"));
    play.Round("no-win");
    Game& game = play.game();
    game.AnticipationHandler->Ext<LandingSmarts>() = {.PickSmart = {false, false, true, true, false},
                                                      .RespinSmart = {false, true, false, true, false}};
    StandardSpinner& spinner = *game.StandardSpinner;
    const auto sounds = [&] {
        std::vector<std::string> names;
        for (int reel = 1; reel <= 5; ++reel) names.push_back(spinner.GetSmartSound(reel, std::nullopt));
        return names;
    };
    EXPECT_THAT(sounds(), testing::ElementsAre("", "RTSmart1", "BonusStop1", "BonusStop2", ""));
    RespinsOf(game).InRespin = true;
    EXPECT_THAT(sounds(), testing::ElementsAre("", "RSRTSmart1", "BonusStop1", "BonusStop2", ""));
}

// Moving left by 2 over a 1024-wide image, the 512th step reaches -1024, which wraps to 0 in the same step.
TEST(QIM146Render, ThePanningBackgroundWrapsAtItsWidth) {
    Play play(PackConfig("family-QIM146", "[layout.PANNING_BG]\nSRC_WIDTH = \"1024\"\n"));
    Game& game = play.game();
    CommonRender& render = *game.MainUtility->CommonRender;
    render();
    PanningBackground& panning = render.Ext<PanningBackground>();
    panning.panningXPosition = 0;
    for (int frame = 1; frame <= 511; ++frame) render();
    EXPECT_EQ(panning.panningXPosition, -1022);
    render();
    EXPECT_EQ(panning.panningXPosition, 0);
}

// The social layer scales the act's experience to the part of its win that is not the pick's: 1000 with 750 for the pick
// moves a quarter of the way from 200 to 600.
TEST(QIM146Publishers, TheActsExperienceFollowsTheShareThatIsNotThePicks) {
    Play play(PackConfig("family-QIM146"), "TABLET/VRX");
    play.Round("no-win");
    Game& game = play.game();
    host::Act& act = game.CurrentAct();
    act.win = Money::FromNumber(1000);
    act.gameXP = Money::FromNumber(600);
    act.awards.push_back({.win = Money::FromNumber(750)});
    game.MetaGame->Metagame.Game.PreviousXP = Money::FromNumber(200);
    game.MainUtility->parseAwards->Ext<PickParse>().ProcessFeatureAward(act.awards, act.awards.size());
    EXPECT_EQ(act.win, Money::FromNumber(250));
    EXPECT_EQ(act.gameXP, Money::FromNumber(300));
}

// On the social layer a level gained in the act shows its pop-ups over the dimmed pick once the reveal's roll-up is over;
// when they close the unchosen reveal runs again.
TEST(QIM146Publishers, ALevelGainedInTheActShowsOverTheDimmedPickAndReturnsToTheReveal) {
    Play play(PackConfig("family-QIM146"), "TABLET/VRX");
    play.Start("pick-lose");
    for (int frame = 0; frame < 20000 && play.session.StateName() != "Main:UnChosenReveal"; ++frame) {
        const std::vector<Area> targets = play.game().PickTargets();
        if (play.session.StateName() == "Main:PickLoop" && !targets.empty())
            play.Tap({targets[0].x + 1, targets[0].y + 1});
        else
            play.session.Step();
    }
    MetaGameMeter& meter = *play.game().MetaGame->Game;
    meter.AdvancedDuringThisAct = [](MetaGameMeter&) { return true; };
    ASSERT_TRUE(play.Until("Main:PickLevelUp", 2000));
    meter.AdvancedDuringThisAct = [](MetaGameMeter&) { return false; };
    const int from = play.trace.size();
    play.session.Step();
    EXPECT_TRUE(std::any_of(play.trace.begin() + from, play.trace.end(),
                            [](const std::string& line) { return line.find("\"PickOptionDim\"") != std::string::npos; }));
    EXPECT_TRUE(play.Until("Main:UnChosenReveal", 5000));
}

// The real-money host hears that the game is busy for the whole pick.
TEST(QIM146Publishers, TheRealMoneyHostIsBusyDuringThePick) {
    Play play(PackConfig("family-QIM146"), "TABLET/TALVO");
    ASSERT_TRUE(play.Enter("pick", "Main:PickLoop"));
    EXPECT_TRUE(play.game().Platform->Input->Ext<PublisherInput>().BusyCheck());
}

// A game's own pick level-up on the real-money host: the family's layer loads its path with the publisher.
struct GamePickLevelUp {
    bool loaded = false;
};

void LoadGamePickLevelUp(Game& game) {
    game.Ext<GamePickLevelUp>().loaded = true;
}

const Module gamePickLevelUp{"tests/qim146-talvo", "Platform/Mobile/Publisher/TALVO/MainStates/PickLevelUp", LoadGamePickLevelUp};

TEST(QIM146Publishers, TheRealMoneyLayerLoadsThePickLevelUpForAGameToFill) {
    Play play(PackConfig("family-QIM146", "layers = [\"common\", \"features/RESPINS\", \"families/QIM146\", \"tests/qim146-talvo\"]\n"),
              "TABLET/TALVO");
    EXPECT_TRUE(play.game().Ext<GamePickLevelUp>().loaded);
}

}  // namespace
}  // namespace rw::test
