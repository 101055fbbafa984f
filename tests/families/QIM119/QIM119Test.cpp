#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM119/QIM119.h"
#include "features/STACKS/Stacks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

void TouchPosition(Play& play, int position) {
    const PickChoice& choice = play.game().Settings2->Ext<HighLowSettings>().choices[position];
    play.Tap({choice.x + choice.width / 2, choice.y + choice.height / 2});
}

// The two other options go to the other positions, both in ascending order, whichever position was touched.
TEST(QIM119, TheUnchosenPositionsDimTheOtherOptionsInAscendingOrder) {
    Play play(PackConfig("family-QIM119"));
    Game& game = play.game();
    HighLowPick& pick = HighLowPickOf(game);
    struct Case {
        std::string kind;
        int symbol, position;
        std::vector<std::string> dims;
    } const cases[] = {
        {"Hi", 2, 3, {"PickHiDim1", "PickHiDim3", ""}},
        {"Lo", 4, 1, {"", "PickLoDim2", "PickLoDim3"}},
        {"Hi", 1, 2, {"PickHiDim2", "", "PickHiDim3"}},
    };
    for (const Case& c : cases) {
        pick.PickingState = c.kind;
        (c.kind == "Hi" ? pick.HiSymbol : pick.LoSymbol) = c.symbol;
        pick.PickedPosition = c.position;
        pick.Movie.Dim = List<std::string>::Filled(3);
        game.BonusStates["UnchosenReveal"]->OnStateStart(nullptr);
        EXPECT_EQ(std::vector<std::string>(pick.Movie.Dim.begin(), pick.Movie.Dim.end()), c.dims) << c.kind << c.symbol;
    }
}

// An act that leads into the free games without any award never reaches the parse: the intro hands over its symbols, and a
// free game that names none leaves them as they were.
TEST(QIM119, TheIntroTakesTheSymbolsOfAnActWithoutAwards) {
    Play play(PackConfig("family-QIM119"));
    Game& game = play.game();
    HighLowPick& pick = HighLowPickOf(game);
    pick.HiSymbol = 1, pick.LoSymbol = 4, pick.PickingState = "Lo";
    host::Act& act = game.GameResults["Main"].acts.push_back({});
    act.nextStageKey = "Bonus";
    act.nextStageSpins = 8;
    act.Ext<HighLowAct>() = {.HiSymbol = 3, .LoSymbol = 6};
    game.MainUtility->CurrentAct = game.GameResults["Main"].acts.size();
    State& intro = *game.TransitionStates.Find("TransitionIntro");
    intro.OnStateStart(nullptr);
    EXPECT_EQ(std::tuple(pick.HiSymbol, pick.LoSymbol, pick.PickingState, game.NEXT_STAGE_SPINS), std::tuple(3, 6, std::string("Hi"), 8));
    act.Ext<HighLowAct>() = {};
    pick.HiSymbol = 2;
    intro.OnStateStart(nullptr);
    EXPECT_EQ(pick.HiSymbol, 2);
}

// The act's symbols are revealed wherever the player touches; the free games then show them on every placeholder, under the
// pair's banner and backgrounds.
TEST(QIM119, ThePicksRevealTheActsSymbolsAndTheFreeGamesShowThemOnTheirReels) {
    Play play(PackConfig("family-QIM119"));
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:PickLoop"));
    EXPECT_THAT(play.Lines({"movie \"TransitionIntro10\""}), Not(IsEmpty()));
    // The host pays the free games with the pair: the first one's placeholders, on every cell, win as M2.
    const host::Act& first = game.StoredBonusSpins[1].acts[1];
    ASSERT_THAT(first.awards, Not(IsEmpty()));
    for (const host::Award& award : first.awards) EXPECT_EQ(award.type, 2);
    const std::vector<std::string> states = play.States();
    EXPECT_THAT(states, Not(Contains("Main:winCycle")));
    // Without its win cycle the trigger's scatter win still reached the meters, which the free games carry on.
    EXPECT_GT(game.FindCurrentAct("Main")->win, 0);
    EXPECT_EQ(game.BonusUtility->winMeter, game.FindCurrentAct("Main")->win);
    // At the swap every visible cell took one of the two symbols.
    for (const List<int>& reel : game.BonusUtility->VisibleSymbols)
        EXPECT_THAT(std::vector<int>(reel.begin(), reel.end()), Each(testing::AnyOf(2, 5)));
    // A "HiSymbol" placeholder shows the high symbol, and any other symbol the low one.
    int placeholder = 0;
    while (placeholder < 20 && !game.BonusStage->CheckSymbolAttr(placeholder, "HiSymbol")) ++placeholder;
    ASSERT_LT(placeholder, 20);
    const int other = game.BonusStage->CheckSymbolAttr(0, "HiSymbol") ? placeholder + 1 : 0;
    List<int>& firstReel = game.BonusUtility->VisibleSymbols[1];
    const List<int> shown = firstReel;
    firstReel[1] = placeholder, firstReel[2] = other;
    game.TransitionStates.Slot<TransitionState>("TransitionIntro")->Ext<HighLowIntro>().InitializeVisibleSymbols();
    EXPECT_EQ(std::pair(firstReel[1], firstReel[2]), std::pair(2, 5));
    firstReel = shown;

    TouchPosition(play, 3);
    ASSERT_TRUE(play.Until("Bonus:UnchosenReveal"));
    play.session.Step();
    EXPECT_THAT(play.Lines({"movie \"PickHiReveal2\""}), Not(IsEmpty()));
    EXPECT_EQ(HighLowPickOf(game).Movie.Dim[1], "PickHiDim1");
    ASSERT_TRUE(play.Until("Bonus:PickLoop"));
    EXPECT_EQ(HighLowPickOf(game).PickingState, "Lo");
    EXPECT_THAT(play.Lines({"movie \"TransitionHiToLo\""}), Not(IsEmpty()));
    TouchPosition(play, 1);
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_THAT(play.Lines({"movie \"PickLoReveal5\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"movie \"TransitionPickOutro\""}), Not(IsEmpty()));
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "FGBanner25");
    EXPECT_TRUE(banners.frozen);

    ASSERT_TRUE(play.Until("Bonus:spin"));
    for (int reel = 1; reel <= game.BonusStage->GetReelCount(); ++reel)
        for (int stop = 0; stop < game.BonusStage->GetStopCount(reel); ++stop) {
            const int symbol = game.BonusStage->GetSymbolFromReel(reel, stop);
            EXPECT_TRUE(symbol == 2 || symbol == 5 || symbol == 0) << reel << " " << stop << " " << symbol;
        }
    play.session.Step();
    EXPECT_THAT(play.Lines({"sprite \"Background2\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"movie \"BackgroundTop5\""}), Not(IsEmpty()));
}

// A layout that names one kind twice, or neither, still gives one pick of each kind and then the free games.
TEST(QIM119, TheSecondPickIsAlwaysTheOtherKind) {
    for (const auto& [first, second, picked] :
         {std::tuple{"Hi", "Hi", "HiLo"}, {"Lo", "Lo", "LoHi"}, {"", "", "HiLo"}, {"", "Hi", "LoHi"}}) {
        Play play(PackConfig("family-QIM119", Cat("[layout.PICK_BONUS]\nFIRST_PICK = \"", first, "\"\nSECOND_PICK = \"", second, "\"\n")));
        play.Start("bonus");
        std::string kinds;
        for (int pick = 1; pick <= 2; ++pick) {
            ASSERT_TRUE(play.Until("Bonus:PickLoop")) << first << second;
            kinds += HighLowPickOf(play.game()).PickingState;
            TouchPosition(play, 1);
        }
        EXPECT_EQ(kinds, picked) << first << second;
        EXPECT_TRUE(play.Until("Bonus:freeSpinMeterRollup")) << first << second;
    }
}

// Back from the free games the main stage's banners show the logo, unheld.
TEST(QIM119, TheReturnShowsTheLogoBannerAgain) {
    Play play(PackConfig("family-QIM119"));
    play.Start("bonus");
    for (int pick = 1; pick <= 2; ++pick) {
        ASSERT_TRUE(play.Until("Bonus:PickLoop"));
        TouchPosition(play, 2);
    }
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 60000));
    play.session.Step();
    BannerManager& banners = *play.game().BannerManager;
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    EXPECT_FALSE(banners.frozen);
}

// A stack's movie is cut from reel-wide art at the reel window's scale, except the bonus symbol's (symbol 0), which takes the
// settings' stack scale; a width without a movie of its own plays the symbol's reel-wide movie.
TEST(QIM119, SuperStacksAreCutFromReelWideMoviesAndTheBonusSymbolsTakeTheStackScale) {
    Play play(PackConfig("family-QIM119", "[assets.movies]\nB1SuperStack = [1152, 664, 2]\n"));
    Game& game = play.game();
    play.session.Step();
    const SuperStack stack{.startReel = 2, .width = 3, .symbolName = "M1"};
    EXPECT_EQ(SuperStacksOf(*game.MainStates.animate).GetSuperStackMovie(stack).name, "M1SuperStack");
    const Settings& settings = *game.Settings2;
    const Area& window = game.Platform->Settings->reelArea;
    const double span = settings.Cell(4, 1).x + settings.symbolWidth - settings.Cell(2, 1).x;
    for (const auto& [movie, scale] : {std::pair{"M1SuperStack", window.width / 1152}, {"B1SuperStack", 1.5}}) {
        SuperStackDrawingOf(game).AnimateCroppedSuperStack(stack, movie, std::nullopt, 40.0, 1.0, 1.0, 0.0, 0.0);
        const dev::DrawCall& draw = play.session.host.recorder.draws.back();
        ASSERT_TRUE(draw.source) << movie;
        EXPECT_DOUBLE_EQ(draw.place.scaleX, scale) << movie;
        EXPECT_DOUBLE_EQ(draw.source->right - draw.source->left, span / scale) << movie;
        EXPECT_DOUBLE_EQ(draw.source->left + draw.source->right, 1152) << movie << ": centred, whatever the offset";
        EXPECT_DOUBLE_EQ(draw.place.x, settings.Cell(2, 1).x) << movie;
    }
}

// In the free games, whose swap raises no swap event, the stack's movie plays on the bonus stage, where the animate state
// waits for it to end.
TEST(QIM119, AFreeGamesSuperStackPlaysOut) {
    Play play(PackConfig("family-QIM119"));
    play.Start("bonus-super-stack");
    for (int pick = 1; pick <= 2; ++pick) {
        ASSERT_TRUE(play.Until("Bonus:PickLoop"));
        TouchPosition(play, 1);
    }
    ASSERT_TRUE(play.Until("Bonus:animate", 60000));
    ASSERT_THAT(*play.game().BonusUtility->stackMovies, Not(IsEmpty()));
    EXPECT_TRUE(play.Until("Bonus:winCycle", 6000));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"M1SuperStack\""}), Not(IsEmpty()));
}

// The fifth reel's anticipation after a trigger on the fourth lasts the layout's LENGTH_REEL_4 in the main stage.
TEST(QIM119, AFourthReelTriggerGivesTheFifthItsOwnAnticipation) {
    Play play(PackConfig("family-QIM119"));
    Game& game = play.game();
    play.Start("anticipation");
    for (int frame = 0; frame < 2000 && !game.SpinnerState.ValueOr(5); ++frame) play.session.Step();
    const int expected = game.SpinnerConfig->CalculateAdvanceCount(2.5, 0, game.AnticipationHandler->speed, false);
    EXPECT_EQ(game.AnticipationHandler->Ext<Reel4Anticipation>().advanceReel4, expected);
    bool anticipated = false;
    for (int frame = 0; frame < 4000 && !play.session.AtRest(); ++frame) {
        play.session.Step();
        if (const Ref<SpinRecord> fifth = game.SpinnerState.ValueOr(5);
            fifth && fifth->speed == game.AnticipationHandler->speed && game.AnticipationHandler->antiTrigger.ValueOr(4))
            anticipated = true;
    }
    EXPECT_TRUE(anticipated);
}

// A trigger whose awards are all the bonus symbol's, its line wins too, passes over its win cycle and puts their win on the
// win meter; a win of another symbol keeps the win cycle. The scatter awards leave the act either way.
TEST(QIM119, ATriggerOfBonusSymbolAwardsAloneSkipsItsWinCycleAndStillPays) {
    Play play(PackConfig("family-QIM119"));
    Game& game = play.game();
    const int bonus = game.Stage->GetBonusSymbol();
    const host::Award scatter{.win = Money(100), .type = bonus, .ofAKindCount = -3};
    const host::Award bonusLine{.win = Money(40), .type = bonus, .paylines = {1}, .ofAKindCount = 3};
    const host::Award otherLine{.win = Money(40), .type = bonus + 1, .paylines = {1}, .ofAKindCount = 3};
    const struct Case {
        List<host::Award> awards;
        bool skips;
        Money paid;
        size_t left;
    } cases[] = {
        {{scatter}, true, Money(100), 0},
        {{scatter, bonusLine}, true, Money(140), 1},
        {{scatter, otherLine}, false, Money(0), 1},
    };
    Animate& animate = *game.MainStates.animate;
    StageUtility& main = *game.MainUtility;
    for (const Case& c : cases) {
        host::Act& act = game.GameResults["Main"].acts.push_back({});
        act.nextStageKey = "Bonus";
        act.nextStageSpins = 8;
        act.awards = c.awards;
        main.CurrentAct = game.GameResults["Main"].acts.size();
        animate.Finished = true;
        const Money before = main.winMeter;
        const std::string next = animate.FinishState("animate");
        EXPECT_EQ(next != "winCycle", c.skips) << next << " " << c.awards.size();
        EXPECT_EQ(main.winMeter - before, c.paid) << c.awards.size();
        EXPECT_EQ(act.awards.size(), c.left) << c.awards.size();
    }
}

}  // namespace
}  // namespace rw::test
