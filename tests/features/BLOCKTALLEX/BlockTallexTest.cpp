#include <gmock/gmock.h>

#include <functional>
#include <sstream>

#include "common/Library/Banners.h"
#include "common/Library/ReelStart.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Body.h"
#include "core/Error.h"
#include "features/BLOCKTALLEX/BlockTallex.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int A = 2, B = 3, Wild = 0, Mixed = -1;

struct WidthCase {
    std::vector<int> reels;  // the symbol of each full reel, or Mixed
    int width;
    std::optional<int> start;
    bool isWild;
};

TEST(BlockDetection, TheLeftmostRunOfThreeOrMoreFullReelsOfOneSymbol) {
    Play play(PackConfig("blocktallex"));
    Game& game = play.game();
    const WidthCase cases[] = {
        {{A, A, A, Mixed, Mixed}, 3, 1, false},
        {{A, A, B, B, B}, 3, 3, false},
        {{A, A, A, B, A}, 3, 1, false},
        {{Mixed, A, A, A, A}, 4, 2, false},
        {{A, A, A, A, A}, 5, 1, false},
        {{A, A, Mixed, Mixed, Mixed}, 0, std::nullopt, true},
        {{Mixed, Mixed, Mixed, A, A}, 2, 4, true},
        {{Wild, Wild, Wild, Mixed, Mixed}, 3, 1, true},
    };
    for (const WidthCase& each : cases) {
        VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
        visible.clear();
        for (const int symbol : each.reels) visible.push_back(symbol == Mixed ? List<int>{6, 7, 6} : List<int>{symbol, symbol, symbol});
        const Block block = CheckReel(game).GetWidth();
        EXPECT_EQ(block.width, each.width) << testing::PrintToString(each.reels);
        EXPECT_EQ(block.start, each.start) << testing::PrintToString(each.reels);
        EXPECT_EQ(block.isWild, each.isWild) << testing::PrintToString(each.reels);
    }
}

// A block of M1 skips its animation into the transition; the free spins spin the block's reels alone, on their own strips.
TEST(BlockTallex, ABlockGoesIntoTheTransitionAndTheBonusSpinsOnlyItsReels) {
    Play play(PackConfig("blocktallex"));
    ASSERT_TRUE(play.Enter("block-collect", "Main:animate"));
    Game& game = play.game();
    EXPECT_TRUE(game.MainStates.animate->Finished);
    EXPECT_EQ(game.BannerManager->Banners["Main"][game.BannerManager->currentBanner].tag, "FGAwardedBanner");
    int starts = 0;
    game.Event->Register("ReelSpinnerStart", Callback::Capturing([&starts](Game&, const EventArgs&) { ++starts; }));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    EXPECT_EQ(starts, 1);
    const std::vector<std::string> intro = From(play.States(), "Main:animate");
    EXPECT_THAT(std::vector(intro.begin(), std::find(intro.begin(), intro.end(), "Bonus:freeSpinMeterRollup")),
                Not(Contains("Main:winCycle")));
    BlockStage& block = BonusBlock(game);
    EXPECT_EQ(block.reelPos, 1);
    EXPECT_EQ(block.boxWidth, 3);
    EXPECT_EQ(game.SpinnerState[4]->state, "Done");
    EXPECT_EQ(game.SpinnerState[5]->state, "Done");
    EXPECT_NE(game.SpinnerState[1]->state, "Done");
    // The reels beside the block keep the main stage's symbols; the act's stops are the block's.
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[4], game.MainUtility->VisibleSymbols[4]);
    EXPECT_EQ(game.CurrentAct().stops.size(), 3);

    // Three of each collect symbol fly as gems, and those that the main stage left beside the block: every group completes
    // its first tier, and the block's cells are emptied.
    ASSERT_TRUE(play.Until("Bonus:collectIncrement"));
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_EQ(testing::PrintToString(std::vector<int>(block.collect.begin(), block.collect.end())), "{ 4, 3, 4 }");
    for (int group = 1; group <= 3; ++group) EXPECT_FALSE(block.hold[group]) << group;
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[1][1], FillerSymbol);
    EXPECT_EQ(block.pays["SF1"], game.Stage->GetBet() * Money(1));
    EXPECT_THAT(play.Lines({"sound", "TierUpgrade"}), Not(IsEmpty()));

    // The jackpot rings the bell, then its pop-up of three symbols, then the gems.
    ASSERT_TRUE(play.Until("Bonus:bell"));
    ASSERT_TRUE(play.Until("Bonus:progressivePopup"));
    play.session.Step();
    EXPECT_THAT(play.Lines({"draw Bonus.sprite \"ProgPopup3\""}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Bonus:collectIncrement"));
    play.session.Step();
    EXPECT_EQ(ProgressivePopup(game)->progressiveWinAmount, Money(100000));
    EXPECT_EQ(game.LYT.Find("PRESENTATION.ROLLUP_POPUP"), ProgressivePopup(game)->rollupPopup);

    // The closing chain swaps once: the bonus is not entered again from the main stage.
    ASSERT_TRUE(play.Until("Main:returnFromBonus"));
    play.session.Step();
    const std::vector<std::string> states = From(play.States(), "Main:returnFromBonus");
    EXPECT_THAT(states, Not(Contains("Bonus:freeSpinMeterRollup")));
    EXPECT_EQ(ProgressivePopup(game)->progressiveWinAmount, Money());
}

// Two jackpots in one bonus both reach the main stage; the block on reels 2 to 5 moves the jackpot's cells to the stage reels.
TEST(BlockTallex, EveryJackpotOfTheBonusReachesTheMainWinMeter) {
    Play play(PackConfig("blocktallex"));
    play.Start("block-jackpots");
    ASSERT_TRUE(play.Until("Bonus:animate"));
    Game& game = play.game();
    const host::Award& jackpot = game.CurrentAct().awards[1];
    EXPECT_EQ(jackpot.involved[1].reel, 1);
    EXPECT_EQ(BonusBlock(game).reelPos, 2);
    // The block's reels start at the bonus origin; the reel beside it keeps its main-stage height.
    const Settings& settings = ActiveSettings(game);
    EXPECT_EQ(settings.Cell(2, 1).y, 200);
    EXPECT_EQ(settings.Cell(5, 2).y, 200 + settings.symbolHeight);
    EXPECT_EQ(settings.Cell(1, 1).y, settings.reelStripStart.y);
    EXPECT_EQ(settings.Cell(1, 2).y, settings.reelStripStart.y + settings.symbolHeight + settings.dividerHeight);
    // Every bonus spin starts from the counts of the spinner's initialisation: the block's first reel, reel 2, gets its
    // initial count (which holds its stop delay) plus its stop delay again, and each further reel that count plus its own.
    for (int spin = 1; spin <= 2; ++spin) {
        ASSERT_TRUE(play.Until("Bonus:spin"));
        const int first = StandardAdvanceCount(game) + 2 * game.SpinnerState[2]->stopDelay;
        EXPECT_EQ(game.SpinnerState[2]->currentAdvanceCount, first) << spin;
        EXPECT_EQ(game.SpinnerState[4]->currentAdvanceCount, first + game.SpinnerState[4]->stopDelay) << spin;
    }
    // The last free spin's pop-up rolls up its collect pays; the gems' state does not count them again. The bonus meter holds
    // the two jackpots beside them.
    ASSERT_TRUE(play.Until("Bonus:spin"));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    ASSERT_TRUE(play.Until("Bonus:progressivePopup"));
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    const Money bonusWin = game.GameResults["Bonus"].win;
    EXPECT_GT(bonusWin, 0);
    // Once the gems' state has ended, into the win cycle.
    play.session.Step();
    EXPECT_EQ(game.BonusUtility->winMeter, bonusWin + Money(200000));
    ASSERT_TRUE(play.Until("Main:returnFromBonus"));
    play.session.Step();
    EXPECT_EQ(game.MainUtility->winMeter, game.GameResults["Main"].win + bonusWin + Money(200000));
    // Back from the pay table the return starts again; the jackpots, spent into the meters, stay on them.
    State& returnFromBonus = *game.MainStates.returnFromBonus;
    const Ref<State> paytable = game.MainStates.Find("paytable");
    ASSERT_TRUE(paytable);
    returnFromBonus.OnStateStart(paytable.get());
    EXPECT_EQ(game.MainUtility->winMeter, game.GameResults["Main"].win + bonusWin + Money(200000));
    EXPECT_EQ(game.BonusUtility->winMeter, game.GameResults["Main"].win + bonusWin + Money(200000));
}

// An answer whose jackpot award wins another sum than the act's jackpot credits, which the host pays, is refused; credits of
// 0 state none, as absent ones do, and the pop-up pays the award.
TEST(BlockTallex, AJackpotAwardThatDisagreesWithTheJackpotCreditsIsRefused) {
    struct Case {
        std::function<void(host::Act&)> spoil;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {[](host::Act& act) { act.awards[1].win = *act.JackpotCreditsValue + 1; }, "jackpot credits are 100000"},
        {[](host::Act& act) { act.JackpotCreditsValue = Money(0); }, std::nullopt},
    };
    for (const Case& each : cases) {
        Play play(PackConfig("blocktallex"));
        play.session.host.spoil = [&](std::string_view stage, host::StageResult& result) {
            for (host::Act& act : result.acts)
                if (stage == "Bonus" && act.JackpotCreditsValue && !act.awards.empty()) each.spoil(act);
        };
        play.Start("block-jackpots");
        if (each.refusal) {
            EXPECT_THAT([&] { play.Until("Bonus:collectIncrement"); }, testing::ThrowsMessage<Error>(HasSubstr(*each.refusal)));
        } else {
            ASSERT_TRUE(play.Until("Bonus:progressivePopup"));
            EXPECT_TRUE(play.Until("Bonus:collectIncrement"));
        }
    }
}

// The bonus places the block's cells by dividers of its own: ones of no number or beyond the screen are refused at load,
// naming the key, as the main stage's are.
TEST(BlockTallex, BonusDividersBeyondTheScreenAreRefused) {
    for (const auto& [key, value] : {std::pair{"WIDTH", "1e308"}, {"HEIGHT", "-1e9"}})
        EXPECT_THAT([&] { Play play(PackConfig("blocktallex", fmt::format("[layout.DIVIDER.BONUS]\n{} = \"{}\"\n", key, value))); },
                    testing::ThrowsMessage<Error>(HasSubstr(Cat("layout DIVIDER.BONUS.", key))))
            << key;
}

// A block of a symbol from the fourth pay plays its animation first; a bonus that collects no tier closes without the pays.
TEST(BlockTallex, AnAnimatedBlockAndABonusWithoutPays) {
    Play play(PackConfig("blocktallex"));
    play.Round("block-animated");
    const std::vector<std::string> states = play.States();
    const auto animate = std::find(states.begin(), states.end(), "Main:animate");
    ASSERT_NE(animate, states.end());
    EXPECT_NE(play.FrameOf("state Main:animate"), -1);
    EXPECT_THAT(states, Not(Contains("Main:winCycle")));
    EXPECT_THAT(play.Lines({"draw Slot.movie \"BonusComplete\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Slot.movie \"OutroIn\""}), IsEmpty());
}

// Stacks of a major symbol on reels 1 and 2 make reel 3 anticipate, and the landing sounds count the run; the bonus has neither.
TEST(BlockTallex, RunsOfMajorStacksDriveTheAnticipationAndTheLandingSounds) {
    Play play(PackConfig("blocktallex", "[gaffes.stacks]\nstops = [0, 0, 6, 6, 6]\n"));
    ASSERT_TRUE(play.Enter("stacks", "Main:spin"));
    Game& game = play.game();
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    EXPECT_TRUE(anticipation.antiTrigger[2]);
    EXPECT_FALSE(anticipation.antiTrigger[1]);
    EXPECT_EQ(game.StandardSpinner->GetSmartSound(1, std::nullopt), "BonusStop1");
    EXPECT_EQ(game.StandardSpinner->GetSmartSound(2, std::nullopt), "BonusStop2");
    EXPECT_EQ(game.StandardSpinner->GetSmartSound(4, std::nullopt), "");
    const BlockIntelliSymbols& twins = game.IntelliSymbols->Ext<BlockIntelliSymbols>();
    EXPECT_TRUE(twins.CheckReel(1));
    EXPECT_TRUE(twins.CheckTwoReels(2, 1));
    EXPECT_FALSE(twins.CheckReel(3));
    EXPECT_TRUE(CheckReel(game).CheckTwoReels(2, 1));
    // Reel 3 anticipates, and wears the loop movie only in frames that begin with reel 2 landed.
    int overlays = 0;
    for (int frame = 0; frame < 2000 && game.CurrentState()->Name == "spin"; ++frame) {
        const bool leftLanded = game.SpinnerState[2]->state == "Done";
        play.trace.clear();
        play.session.Step();
        const int drawn = play.Lines({"draw Main.movie \"Anticipation\""}).size();
        EXPECT_TRUE(leftLanded || drawn == 0) << frame;
        overlays += drawn;
    }
    EXPECT_GT(overlays, 0);

    Play bonus(PackConfig("blocktallex"));
    ASSERT_TRUE(bonus.Enter("block-collect", "Bonus:spin"));
    const AnticipationHandler& none = *bonus.game().AnticipationHandler;
    for (int reel = 1; reel <= none.antiTrigger.size(); ++reel) EXPECT_FALSE(none.antiTrigger[reel]) << reel;
    for (int reel = 1; reel <= none.smartSound.size(); ++reel) EXPECT_FALSE(none.smartSound[reel]) << reel;
}

// The intro of a block at reel 1 plays the stack movie of its symbol and then its width's reel movie; of a block further on,
// the reel movie alone. The trigger's win is not counted up.
TEST(BlockTallex, TheIntroChoosesItsMoviesByTheBlock) {
    Play first(PackConfig("blocktallex"));
    first.Start("block-collect");
    ASSERT_TRUE(first.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_THAT(first.Lines({"draw Slot.movie \"M1_3Reels\""}), Not(IsEmpty()));
    // The reel movie waits for the fade-in ("INTRO_FADEIN_DURATION" 0.5 s) behind the stack movie.
    const auto timeOf = [&first](std::string_view text) {
        std::istringstream line(first.Lines({text}).at(0));
        int frame = 0;
        double time = 0;
        line >> frame >> time;
        return time;
    };
    EXPECT_GT(timeOf("draw Slot.movie \"TransitionIntro3\"") - timeOf("draw Slot.movie \"M1_3Reels\""), 0.45);
    EXPECT_FALSE(first.game().RollupPlayer->IsRollingUp());

    Play later(PackConfig("blocktallex"));
    later.Start("block-jackpots");
    ASSERT_TRUE(later.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_THAT(later.Lines({"draw Slot.movie \"TransitionIntro4\""}), Not(IsEmpty()));
    EXPECT_THAT(later.Lines({"_4Reels"}), IsEmpty());
}

// A layer below the pack that adds to the bonus stage's render.
void DrawEarlierBonusFrame(Previous<&CommonRender::exec> previous, CommonRender& self) {
    previous(self);
    self.game.Stage->DrawSprite("SReelFade", 7, 7, 0, {}, nullptr, 1, 1);
}

void AddToTheBonusRender(Game& game) {
    game.BonusUtility->CommonRender->exec.Wrap(DrawEarlierBonusFrame);
}

const Module earlierBonusRender{"tests/earlier-bonus-render", "BonusUtility/BonusCommonRender", AddToTheBonusRender};

// The bonus render is made anew from the main one: what a layer below gave the bonus copy is gone, the block's frame is drawn.
TEST(BlockTallex, TheBonusRenderIsMadeFromTheMainOne) {
    Play play(PackConfig("blocktallex", "layers = [\"common\", \"tests/earlier-bonus-render\", \"features/BLOCKTALLEX\"]\n"));
    Game& game = play.game();
    EXPECT_EQ(&game.BonusUtility->CommonRender->Parent("BonusUtility.CommonRender"), &*game.MainUtility->CommonRender);
    play.Start("block-collect");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    EXPECT_THAT(play.Lines({"draw Bonus.sprite \"3ReelMeter\""}), Not(IsEmpty()));
    EXPECT_EQ(play.Lines({"draw Bonus.sprite \"SReelFade\" 7 7"}).size(), 0);
}

// The meters: a whole number of tiers shows a full meter, a group at its maximum wears the mark, a held tier the value before.
TEST(BlockTallex, TheMetersShowGemsTiersAndMaxima) {
    Play play(PackConfig("blocktallex"));
    play.Start("block-collect");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    Game& game = play.game();
    BlockStage& block = BonusBlock(game);
    block.collect = {3, 9, 5};
    block.hold[3] = true;
    play.trace.clear();
    play.session.Step();
    EXPECT_EQ(play.Lines({"draw Bonus.sprite \"SF1Marker\""}).size(), 3);
    EXPECT_EQ(play.Lines({"draw Bonus.sprite \"SF3Marker\""}).size(), 2);
    EXPECT_EQ(play.Lines({"draw Bonus.sprite \"MaxCollected\""}).size(), 1);
    EXPECT_TRUE(block.maxReached[2]);
    const Money bet = game.Stage->GetBet();
    EXPECT_EQ(block.pays["SF1"], bet * Money(1));
    EXPECT_EQ(block.pays["SF2"], bet * Money(10));
    EXPECT_THAT(play.Lines({"\"SF3Reward\"", Cat("\"", game.SHORTNUM_FORMAT(Money()), "\"")}), Not(IsEmpty()));
}

// A slam during the first flight sets every meter at once and plays the tier-up only over the meters that crossed a tier.
TEST(BlockTallex, ASlamSetsEveryMeterAtOnce) {
    Play play(PackConfig("blocktallex"));
    ASSERT_TRUE(play.Enter("block-collect", "Bonus:collectIncrement"));
    Game& game = play.game();
    BlockStage& block = BonusBlock(game);
    EXPECT_EQ(block.collect[1], 0);
    play.Press();
    play.session.Step();
    EXPECT_EQ(testing::PrintToString(std::vector<int>(block.collect.begin(), block.collect.end())), "{ 4, 3, 4 }");
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row) EXPECT_EQ(game.BonusUtility->VisibleSymbols[reel][row], FillerSymbol);
    // The main stage's symbols beside the block stay.
    EXPECT_NE(game.BonusUtility->VisibleSymbols[4][3], FillerSymbol);
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"TierUpgrade\""}), Not(IsEmpty()));
}

// The free-spins counter names the spins left, with their number while there are any; the block's bezel loops.
TEST(BlockTallex, TheCounterNamesTheSpinsLeftAndTheBezelLoops) {
    Play play(PackConfig("blocktallex"));
    ASSERT_TRUE(play.Enter("block-collect", "Bonus:spin"));
    Game& game = play.game();
    StageUtility& bonus = *game.BonusUtility;
    const int total = bonus.totalFreeSpinsMeter, played = game.Stage->spinsPlayed();
    struct Case {
        int left;
        std::string sprite;  // none with a total of 0
        bool number;
    };
    for (const Case& each : {Case{3, "FGsRemaining", true}, Case{1, "FGRemaining", true}, Case{0, "LastFG", false}, Case{-1, "", false}}) {
        bonus.totalFreeSpinsMeter = each.left < 0 ? 0 : played + each.left;
        play.trace.clear();
        play.session.Step();
        for (const std::string_view sprite : {"FGsRemaining", "FGRemaining", "LastFG"})
            EXPECT_EQ(play.Lines({Cat("draw Bonus.sprite \"", sprite, "\"")}).size(), sprite == each.sprite ? 1 : 0) << each.left << sprite;
        EXPECT_EQ(play.Lines({"\"FGMeter\"", Cat("\"", each.left, "\"")}).size(), each.number ? 1 : 0) << each.left;
    }
    bonus.totalFreeSpinsMeter = total;
    const double length = game.Stage->GetMovieDuration("Bezel3");
    ASSERT_GT(length, 0);
    for (double start = game.Now(); game.Now() - start < length * 1.5;) play.session.Step();
    EXPECT_LT(game.Stage->GetMovieTime("Bezel3"), length);
}

// The burst of the last gem of the last group rewinds the collect movie of the group after it, the empty cell's "SF4".
TEST(BlockTallex, TheLastBurstRewindsTheCollectMovieOfTheGroupAfterIt) {
    Play play(PackConfig("blocktallex"));
    ASSERT_TRUE(play.Enter("block-collect", "Bonus:collectIncrement"));
    Game& game = play.game();
    for (int frame = 0; frame < 3; ++frame) {
        game.Stage->DrawMovie("SF4", 0, 0, 1, 1, 1, {}, nullptr);
        play.session.Step();
    }
    ASSERT_GT(game.Stage->GetMovieTime("SF4"), 0);
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_EQ(game.Stage->GetMovieTime("SF4"), 0);
}

// A press in the frame that ends the gems slams as well: every meter takes its final count and the block's cells empty.
TEST(BlockTallex, APressInTheLastFrameOfTheGemsStillSlams) {
    // Every meter at its maximum: no gem flies, and the groups pass one a frame to the end.
    const auto playToTheEnd = [](Play& play, std::optional<int> pressAt) {
        BonusBlock(play.game()).collect = {9, 9, 9};
        int frame = 0;
        for (; frame < 20 && play.game().CurrentState()->Name == "collectIncrement"; ++frame) {
            if (pressAt == frame) play.Press();
            play.session.Step();
        }
        return frame;
    };
    Play unpressed(PackConfig("blocktallex"));
    ASSERT_TRUE(unpressed.Enter("block-collect", "Bonus:collectIncrement"));
    const int frames = playToTheEnd(unpressed, std::nullopt);
    ASSERT_LT(frames, 20);
    EXPECT_EQ(BonusBlock(unpressed.game()).collect[1], 9);

    Play play(PackConfig("blocktallex"));
    ASSERT_TRUE(play.Enter("block-collect", "Bonus:collectIncrement"));
    EXPECT_EQ(playToTheEnd(play, frames - 1), frames);
    const BlockStage& block = BonusBlock(play.game());
    EXPECT_EQ(testing::PrintToString(std::vector<int>(block.collect.begin(), block.collect.end())), "{ 4, 3, 4 }");
    EXPECT_EQ(play.game().BonusUtility->VisibleSymbols[1][1], FillerSymbol);
}

// Where the animation counts the gems as well, they still fly one by one and each counts once.
TEST(BlockTallex, GemsThatTheAnimationCountedCountOnce) {
    Play play(PackConfig("blocktallex", "[layout.METERS]\nUSE_COUNTER_STATE = \"FALSE\"\n"));
    ASSERT_TRUE(play.Enter("block-collect", "Bonus:collectIncrement"));
    BlockStage& block = BonusBlock(play.game());
    EXPECT_TRUE(block.collectDone);
    EXPECT_EQ(block.collect[1], 0);
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_EQ(testing::PrintToString(std::vector<int>(block.collect.begin(), block.collect.end())), "{ 4, 3, 4 }");
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"SF1FlyUp\""}), Not(IsEmpty()));
}

// The bonus spin gathers each group's cells on the screen into one award, reels counted from the block's first reel.
TEST(BlockTallex, CollectSymbolsGatherIntoOneAwardPerGroup) {
    Play play(PackConfig("blocktallex"));
    ASSERT_TRUE(play.Enter("block-jackpots", "Bonus:spin"));
    Game& game = play.game();
    VisibleSymbolGrid& visible = game.BonusUtility->VisibleSymbols;
    for (int reel = 1; reel <= 5; ++reel) visible[reel] = {6, 6, 6};
    visible[3][2] = visible[5][1] = 9;
    List<host::Award>& awards = game.CurrentAct().awards;
    awards.clear();
    game.BonusStates.spin->GrabCaptureWins();
    ASSERT_EQ(awards.size(), 1);
    EXPECT_EQ(awards[1].type, 9);
    EXPECT_EQ(awards[1].win, Money());
    EXPECT_THAT(awards[1].involved, ElementsAre(host::Cell{1, 1}, host::Cell{3, 0}));
}

// The award texts of the main stage: the free spins awarded, their pay or, when they paid nothing, their end.
TEST(BlockTallex, TheAwardTexts) {
    Play play(PackConfig("blocktallex"));
    play.Start("block-animated");
    ASSERT_TRUE(play.Until("Main:animate"));
    Game& game = play.game();
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    host::Award collect, jackpot;
    collect.type = 8;
    collect.win = 500;
    jackpot.type = 12;
    jackpot.win = 700;
    EXPECT_EQ(describe.DescribeScatterWin(collect), Cat("COLLECT PAYS ", game.MONETARY_FORMAT(Money(500), false)));
    EXPECT_EQ(describe.DescribeScatterWin(jackpot), Cat("JACKPOT PAYS ", game.MONETARY_FORMAT(Money(700), false)));
    EXPECT_EQ(describe.DescribeScatterWin(host::Award{}), "BLOCK TALLEX BONUS SPINS AWARDED!");
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle"));
    play.session.Step();
    EXPECT_EQ(game.BonusUtility->winMeter, game.MainUtility->winMeter);
    game.BonusUtility->winMeter = 0;
    EXPECT_EQ(describe.DescribeScatterWin(host::Award{}), "BONUS SPINS COMPLETE");
}

TEST(BlockTallex, FaultsMended) {
    Play play(PackConfig("blocktallex"));
    play.Start("block-collect");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    Game& game = play.game();
    // A tier whose movie ended early lets its hold go when the gems' state ends.
    BlockStage& block = BonusBlock(game);
    block.hold[2] = true;
    const Ref<State> collect = game.BonusStates.Find("collectIncrement");
    collect->OnStateEnd(nullptr);
    EXPECT_FALSE(block.hold[2]);
    // The moved award stays moved across the pay table as well as a level-up.
    BlockValues(game).movedAward = true;
    const Ref<State> paytable = game.MainStates.Find("paytable");
    game.MainStates.returnFromBonusWinCycle->OnStateEnd(paytable.get());
    EXPECT_TRUE(BlockValues(game).movedAward);
    game.MainStates.returnFromBonusWinCycle->OnStateEnd(game.MainStates.Find("idle").get());
    EXPECT_FALSE(BlockValues(game).movedAward);
    // The strip lengths come with the bonus result's first act: a later act spins without them.
    List<host::Act>& acts = game.GameResults["Bonus"].acts;
    acts.push_back(acts[1]).Ext<BlockTallexAct>().sizes.reset();
    game.BonusUtility->CurrentAct = 2;
    EXPECT_NO_THROW(game.StandardSpinner->Start(nullptr));
    game.BonusUtility->CurrentAct = 1;
    // A bonus act without its strip lengths is an error that names them.
    game.CurrentAct().Ext<BlockTallexAct>().sizes.reset();
    EXPECT_THAT([&] { game.StandardSpinner->Start(nullptr); }, testing::ThrowsMessage<Error>(HasSubstr("sizes.AuxSize3")));
}

TEST(BlockTallexMobile, TheBonusShowsAZeroWinLabelAndStopsOnlyOnTheBlock) {
    Play play(PackConfig("blocktallex"), "TABLET/VRX");
    ASSERT_TRUE(play.Enter("block-collect", "Bonus:spin"));
    Game& game = play.game();
    MobileUI& mobile = game.Platform->UI->Ext<MobileUI>();
    mobile.DrawUserInterfaceDefault("");
    EXPECT_EQ(mobile.Win, "0.00");
    EXPECT_EQ(mobile.GetStopIndex(4, 1, 5, 3), 0);
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle"));
    play.session.Step();
    EXPECT_EQ(game.MainUtility->DescribeAward->DescribeScatterWin(host::Award{}), "InGame.WinBlockTallex");
}

// Back from a bonus that paid nothing, the right area says that the spins are over, and no award text is left on the left.
TEST(BlockTallexMobile, ABonusThatPaidNothingSaysItsSpinsAreComplete) {
    Play play(PackConfig("blocktallex"), "TABLET/VRX");
    ASSERT_TRUE(play.Enter("block-animated", "Main:returnFromBonus"));
    const Messages& messages = play.game().MainUtility->messages;
    EXPECT_EQ(messages.right.text, "BONUS SPINS COMPLETE");
    EXPECT_EQ(messages.left.text, "");
}

}  // namespace
}  // namespace rw::test
