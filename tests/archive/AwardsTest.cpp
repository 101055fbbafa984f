// The older award parsing, the way into the win cycle and the award texts: the order of the awards (which must end whatever
// the order test says), the state that presents them and what it is given, the win sound, the meters booked once an act, and
// the texts of each kind of award.
#include <gmock/gmock.h>

#include "archive/MainStates/OlderAnimate.h"
#include "common/Game.h"
#include "common/Library/SuperStacks.h"
#include "common/Library/SuperSymbols.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/ReelSpinSound.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "tests/archive/Road.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// The fixture boots the game through ArchiveRoad, a base class, so the game exists before these
// references bind to it. `main` has to stay declared above `parse`, because `parse` is reached
// through it.
struct ArchivedAwards : testing::Test, ArchiveRoad {
    StageUtility& main = *game.MainUtility;
    ParseAwards& parse = *main.parseAwards;

    // An award without paylines over two cells, the top left one and the third row of reel 3. The
    // type counts symbols from 0. The tests pass 1 to get the bonus symbol's award and leave 3 for
    // an ordinary one.
    static host::Award Scatter(Money win, int type = 3) { return AwardOf(win, {}, type, {{0, 0}, {2, 2}}); }
    // The awards in the order that parsing leaves them, by win and first payline.
    std::vector<std::string> Order(List<host::Award> awards) {
        // The sort reorders the list inside the current act, so the result is read back from the
        // act and not from `awards`, which has been moved away. Lists count from 1, so
        // `paylines[1]` is the first line.
        Result({ActOf(0, std::move(awards))});
        SortInPresentationOrder(parse, game.CurrentAct().awards);
        std::vector<std::string> order;
        for (const host::Award& award : game.CurrentAct().awards)
            order.push_back(Cat(award.win.ToText(), award.paylines.empty() ? "" : Cat("/", award.paylines[1])));
        return order;
    }
    std::string Cash(const Money& amount) { return game.MONETARY_FORMAT(amount); }
};

TEST_F(ArchivedAwards, TheBonusAwardGoesFirstThenTheHigherWinOrWinPerLine) {
    // The bonus symbol's award pays 0 and still comes before 500 and 200.
    EXPECT_THAT(Order({Scatter(200), Scatter(500), Scatter(0, 1)}), ElementsAre("0", "500", "200"));
    // Here the win per line decides: 80 over two lines is 40 a line, so it falls behind both
    // awards of 50.
    EXPECT_THAT(Order({AwardOf(50, {3}), AwardOf(50, {7}), AwardOf(80, {1, 2})}), ElementsAre("50/7", "50/3", "80/1"))
        << "equal wins per line on single lines go by the higher line";
    game.LYT.Set("WINCYCLE.GROUP_PAYLINES", true);
    EXPECT_THAT(Order({AwardOf(50, {3}), AwardOf(50, {7}), AwardOf(80, {1, 2})}), ElementsAre("80/1", "50/3", "50/7"));
}

TEST_F(ArchivedAwards, GroupedPaylineAwardsOfEqualWinsHaveNoOrderBetweenThem) {
    game.LYT.Set("WINCYCLE.GROUP_PAYLINES", true);
    const host::Award low = AwardOf(50, {3}, 2), high = AwardOf(50, {7}, 5);
    // A false answer both ways round means that the two are equal, so neither the symbol nor the
    // line number breaks the tie. An order test that answered true both ways would contradict
    // itself. A win of 60 against 50 still decides.
    EXPECT_FALSE(parse.SortAwards(low, high));
    EXPECT_FALSE(parse.SortAwards(high, low));
    EXPECT_TRUE(parse.SortAwards(AwardOf(60, {3}, 5), low));
}

// A bonus award with paylines among scatters: the first rule puts it before them, the per-line rule after a line win that
// another scatter beats. No order is right; the sort must end with every award.
TEST_F(ArchivedAwards, AnOrderTestThatContradictsItselfStillEndsWithEveryAward) {
    // A standard sort has undefined behaviour when its order test contradicts itself, so such a
    // test must not be handed to one. The texts are sorted here before the comparison because only
    // the presence of the five awards is checked, not their order. That sort is by character,
    // which is why 5 stands after 40/4.
    std::vector<std::string> order = Order({AwardOf(10, {1}, 1), Scatter(300), AwardOf(900, {2}), Scatter(5, 1), AwardOf(40, {4, 5}, 1)});
    std::ranges::sort(order);
    EXPECT_THAT(order, ElementsAre("10/1", "300", "40/4", "5", "900/2"));
}

TEST_F(ArchivedAwards, TheStateThatPresentsAnAct) {
    struct Case {
        std::string_view what;
        Money win;
        List<host::Award> awards;
        std::string_view state;
        bool bonus = false, ways = false, preShow = false, tumbling = false;
    };
    // The first two line wins mark the border at the bet: 100 goes to the win cycle and 101
    // animates. The bonus symbol's award of 20 and the tumble of 10 animate although they are
    // below it. The pre-show needs line wins as well as its setting, so the ways act and the
    // scatter act go straight to the win cycle with the setting on.
    for (const Case& c : {
             //    what                          win  awards               state       bonus  ways   preShow tumbling
             Case{"the bonus, whatever its win", 0, {Scatter(0, 1)}, "bell", true, false, false, false},
             Case{"a win of the bet", 100, {AwardOf(100, {1})}, "winCycle", false, false, false, false},
             Case{"a cent more", 101, {AwardOf(101, {1})}, "animate", false, false, false, false},
             Case{"the bonus symbol's award", 20, {Scatter(20, 1)}, "animate", false, false, false, false},
             Case{"a ways act under the bet", 50, {Scatter(50)}, "winCycle", false, true, true, false},
             Case{"line wins to show", 50, {AwardOf(50, {1})}, "preShow", false, false, true, false},
             Case{"scatters only", 50, {Scatter(50)}, "winCycle", false, false, true, false},
             Case{"a tumble", 10, {AwardOf(10, {1})}, "animate", false, false, false, true},
         }) {
        // `Result` puts a new act in place, so the optional fields set below start absent in each
        // case. The layout setting, the tumbling flag and the current award outlive the act and
        // are therefore written every time round.
        List<host::Act>& acts = Result({ActOf(c.win, c.awards)});
        if (c.bonus) acts[1].nextStageKey = "Bonus";
        if (c.ways) acts[1].ways = std::map<int, int>{{3, 2}};
        game.LYT.Set("PRESENTATION.PRESHOW.SHOW", c.preShow);
        main.tumbling = c.tumbling;
        main.CurrentAward = 1;
        EXPECT_EQ(parse.DetermineNextState(game.CurrentAct().awards), c.state) << c.what;
    }
}

TEST_F(ArchivedAwards, TheStepShowsTheLinesAndTotalForAnimateAndPreShowButTheBellOnlyItsAward) {
    Result({ActOf(300, {AwardOf(300, {2})})});
    // A call of `parse` runs the whole step, where the table above asks only for the state. The
    // win of 300 is over the bet, hence "animate".
    EXPECT_EQ(parse(), "animate");
    EXPECT_EQ(main.messages.left.text, "1 Line!");
    EXPECT_EQ(main.messages.right.text, Cat("GAME PAYS ", Cash(300)));
    EXPECT_TRUE(FindCell(main.SymbolAttr(), 1, 2)->win);
    EXPECT_FALSE(FindCell(main.SymbolAttr(), 1, 1)->win);

    // The texts are emptied so that the checks below can pass only on what the second run writes;
    // "1 Line!" would otherwise still be there from the first.
    main.messages.left.text = main.messages.right.text = "";
    game.LYT.Set("PRESENTATION.PRESHOW.SHOW", true);
    Result({ActOf(50, {AwardOf(50, {2})})});
    EXPECT_EQ(parse(), "preShow");
    EXPECT_EQ(main.messages.left.text, "1 Line!");
    EXPECT_EQ(main.messages.right.text, Cat("GAME PAYS ", Cash(50)));
    game.LYT.Set("PRESENTATION.PRESHOW.SHOW", false);

    // A marker text: the bell writes the left message only, so the right one must come through
    // unchanged.
    main.messages.right.text = "before";
    List<host::Act>& acts = Result({ActOf(0, {Scatter(0, 1)})});
    acts[1].nextStageKey = "Bonus";
    EXPECT_EQ(parse(), "bell");
    EXPECT_EQ(main.messages.left.text, "FREE GAMES AWARDED!");
    EXPECT_EQ(main.messages.right.text, "before");
    // `highestWin` holds a symbol and not an amount: the award pays 0, and the value is its type,
    // 1.
    EXPECT_EQ(main.highestWin, 1);
    EXPECT_EQ(parse.DetermineNextState(acts[1].awards), "bell");

    // An act with no awards that leads nowhere has no state to present it, and the step answers
    // "invalid".
    Result({ActOf(0)});
    EXPECT_EQ(parse(), "invalid");
}

TEST_F(ArchivedAwards, AWildAmongTheFirstAwardsSymbolsSoundsUnlessTheActLeadsToTheBonusAndAStackSoundsAsItsStack) {
    testHost.main.sounds = {"WW", "M2", "M2SuperStack"};
    // Cell (0, 0) shows symbol 2 % 10: the visible symbols are (reel + segment) % 10; give it the wild.
    main.VisibleSymbols[1][1] = 0;
    // The award covers the top cells of reels 1 and 2, so the wild placed above is one of its
    // cells. Its own symbol, 3, has the sound "M2", which is what remains once the act leads to
    // the bonus.
    List<host::Act>& acts = Result({ActOf(50, {AwardOf(50, {}, 3, {{0, 0}, {1, 0}})})});
    parse.AudioControl(acts[1].awards);
    EXPECT_EQ(parse.winSound, "WW");
    acts[1].nextStageKey = "Bonus";
    parse.AudioControl(acts[1].awards);
    EXPECT_EQ(parse.winSound, "M2");
    EXPECT_FALSE(parse.stackSound);

    // The stack is matched by the name of the award's symbol. The sound becomes that name with
    // "SuperStack" added, and `stackSound` records that a stack's sound was chosen.
    main.stackMovies = List<SuperStack>{SuperStack{.symbolName = "M2"}};
    parse.AudioControl(acts[1].awards);
    EXPECT_EQ(parse.winSound, "M2SuperStack");
    EXPECT_TRUE(parse.stackSound);
}

// The sound of each award is played until the host reports one playing: a sound it lacks is tried too.
TEST_F(ArchivedAwards, EachAwardsSoundIsPlayedInTurnUntilOnePlays) {
    // The host has no "M2", the sound of the first award's symbol 3, so the second award's symbol
    // 5 supplies both the sound and `highestWin`. `CurrentAward` stays at 1: the search for a
    // sound does not move the award on show.
    testHost.main.sounds = {"F5"};
    List<host::Act>& acts = Result({ActOf(80, {AwardOf(50, {1}, 3), AwardOf(30, {2}, 5)})});
    parse.AudioControl(acts[1].awards);
    EXPECT_EQ(parse.winSound, "F5");
    EXPECT_EQ(main.highestWin, 5);
    EXPECT_EQ(main.CurrentAward, 1);
    EXPECT_THAT(Logged("Main.PlaySound"), ElementsAre("Main.PlaySound M2", "Main.PlaySound F5"));
    // F5 is stopped before the second call, so that a voice left over from the first cannot count
    // as playing. With no sounds at all both names are tried again and `winSound` ends up empty.
    game.Stage->StopSound("F5");
    testHost.main.sounds.clear();
    testHost.log.clear();
    parse.AudioControl(acts[1].awards);
    EXPECT_EQ(parse.winSound, "");
    EXPECT_THAT(Logged("Main.PlaySound"), ElementsAre("Main.PlaySound M2", "Main.PlaySound F5"));
}

// Where wilds pay, a listed wild takes the sound only from a royal answer: the royal award's symbol gives way to the first
// wild, and the second wild finds the first, which is not royal, in its place.
TEST_F(ArchivedAwards, AWildThatPaysTakesTheSoundOnlyFromARoyalAnswer) {
    testHost.main.sounds = {"WW", "M2", "F5"};
    testHost.attributes[3] = "Royal";
    game.LYT.Set("PRESENTATION.DOES_WILD_PAY", true);
    // The list order decides, not the position on the reels. Symbol 5 is asked first and replaces
    // the royal symbol 3; symbol 0, although it stands on reel 1, then meets 5, which is not
    // royal, and changes nothing.
    parse.WildListForSound = {5, 0};
    main.VisibleSymbols[1][1] = 0;
    main.VisibleSymbols[2][1] = 5;
    List<host::Act>& acts = Result({ActOf(50, {AwardOf(50, {}, 3, {{0, 0}, {1, 0}})})});
    parse.AudioControl(acts[1].awards);
    EXPECT_EQ(parse.winSound, "F5");
    EXPECT_EQ(main.highestWin, 5);
    testHost.attributes.erase(3);
    parse.AudioControl(acts[1].awards);
    EXPECT_EQ(parse.winSound, "M2") << "no wild takes a sound from a symbol that is not royal";
}

// A wild super symbol over reels 1 and 2, rows 1 and 2, whose cells show other symbols: its first cell animates it once, and
// the first award that it is part of sounds as the wild; a replaced super-stack sound is the one that plays.
TEST_F(ArchivedAwards, ASuperSymbolOfTheAwardAnimatesOnceAndSoundsAsItsSymbol) {
    // The replaced functions stand for a 2x2 symbol: its four cells answer the same first cell,
    // (1, 1), and any other cell answers an empty indicator, meaning that it belongs to none.
    SuperSymbols& supers = game.Ext<SuperSymbols>();
    supers.FindSuperSymbolIndicator = [](Game&, int reel, int row, const Matrix&, const Matrix*) {
        return reel <= 2 && row <= 2 ? IndicatorCell{.reel = 1, .segment = 1} : IndicatorCell{};
    };
    supers.GetSuperSymbol = [](Game&, int, int) { return SuperSymbolInfo{.name = "WW_2x2", .size = {2, 2}, .symbol = 0}; };
    // Without movies for single cells, the movie rewound below can only be the super symbol's own.
    game.MainStates.animate->GetMovieForPosition = [](Animate&, int, int) -> std::optional<std::string> { return std::nullopt; };
    testHost.main.sounds = {"WW", "M2", "M2Stacked"};
    // The cells show symbol 5, so "WW" cannot come from a visible wild; it has to come from the
    // super symbol's `symbol`, 0.
    for (int reel = 1; reel <= 2; ++reel)
        for (int segment = 1; segment <= 2; ++segment) main.VisibleSymbols[reel][segment] = 5;

    List<host::Act>& acts = Result({ActOf(300, {AwardOf(300, {1}, 3, {{0, 0}, {1, 0}, {2, 0}})})});
    EXPECT_EQ(parse(), "animate");
    EXPECT_TRUE(main.AnimateMatrix[1][1]);
    // Reel 2 may have no entry or hold false, and both mean that its cell does not animate by
    // itself. It is still marked as a win.
    EXPECT_FALSE(main.AnimateMatrix.Has(2) && main.AnimateMatrix[2].ValueOr(1, false)) << "the super symbol animates once";
    EXPECT_TRUE(FindCell(main.SymbolAttr(), 1, 1)->animatedWin);
    EXPECT_TRUE(FindCell(main.SymbolAttr(), 2, 1)->win);
    EXPECT_FALSE(Logged("Main.RewindMovie WW_2x2").empty());

    parse.AudioControl(acts[1].awards);
    EXPECT_EQ(parse.winSound, "WW");

    // With no super symbol found, the award falls back to its own symbol, and the stack named "M2"
    // applies. The host has "M2Stacked" but not "M2SuperStack", so the replaced function must have
    // supplied the name.
    supers.FindSuperSymbolIndicator = [](Game&, int, int, const Matrix&, const Matrix*) { return IndicatorCell{}; };
    main.stackMovies = List<SuperStack>{SuperStack{.symbolName = "M2"}};
    SuperStacksOf(*game.MainStates.animate).GetSuperStackSound = [](Animate&, const SuperStack& stack) {
        return Cat(stack.symbolName, "Stacked");
    };
    parse.AudioControl(acts[1].awards);
    EXPECT_EQ(parse.winSound, "M2Stacked");
    EXPECT_TRUE(parse.stackSound);
}

// Adds the step into the win cycle to the awards fixture. `Post` writes both roll-up settings on
// each call, as the texts "TRUE" and "FALSE", so neither keeps an earlier value.
struct ArchivedWinCycleEntry : ArchivedAwards {
    GoToWinCycle& enter = *main.GoToWinCycle;
    void Post(bool post, bool pre = false) {
        game.LYT.Set("PRESENTATION.POST_ROLL_UP", post ? "TRUE" : "FALSE");
        game.LYT.Set("PRESENTATION.PRE_ROLL_UP", pre ? "TRUE" : "FALSE");
    }
};

TEST_F(ArchivedWinCycleEntry, TheWinRollsUpIsBookedOnceAndItsFirstAwardShows) {
    Result({ActOf(250, {AwardOf(250, {2})})});
    main.credits = 1000;
    enter();
    EXPECT_EQ(game.RollupPlayer->targetValue, 250);
    EXPECT_EQ(main.winMeter, 250);
    EXPECT_EQ(main.credits, 1250);
    EXPECT_EQ(main.messages.right.text, Cat("GAME PAYS ", Cash(250)));
    EXPECT_EQ(main.messages.left.text, Cat("LINE 2 PAYS ", Cash(250)));
    EXPECT_EQ(main.CurrentAward, 1);
    // The event that starts a spin state is what allows booking again. The credits go from 1000 to
    // 1250, stay there on the repeated run, and reach 1500 only after the event, although the act
    // is the same.
    enter();
    EXPECT_EQ(main.credits, 1250) << "a second run for the same act books nothing";
    EXPECT_EQ(main.winMeter, 250);
    game.Event->Trigger("SpinStateStarted");
    enter();
    EXPECT_EQ(main.credits, 1500) << "the next act books its own";
}

// The payline layer and the music's level are the presenting states' to set, not the way in's.
TEST_F(ArchivedWinCycleEntry, TheStepLeavesThePaylineLayerAndTheMusicAlone) {
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP", 0.5);
    Result({ActOf(250, {AwardOf(250, {2})})});
    // Clearing the log leaves only the calls that the step makes. The win meter is checked first,
    // so that the empty log below cannot come from a step that did nothing.
    testHost.log.clear();
    enter();
    EXPECT_EQ(main.winMeter, 250);
    EXPECT_THAT(testHost.log.Starting("Main.SetPaylineDepth"), testing::IsEmpty());
    EXPECT_FALSE(game.ReelSpinSound->GoingToWinCycle);
}

TEST_F(ArchivedWinCycleEntry, PostRollUpHoldsTheTriggersAndTheBonusWinsBackFromTheCredits) {
    Post(true);
    List<host::Act>& acts = Result({ActOf(40, {Scatter(40, 1)})});
    acts[1].nextStageKey = "Bonus";
    // The trigger's 40 reaches the win meter while the credits stay at 0.
    enter();
    EXPECT_EQ(main.winMeter, 40);
    EXPECT_EQ(main.credits, 0);

    // The step belongs to the main utility but works on the stage that is current, so the same
    // `enter` now books into the bonus: 40 + 500 = 540 in its total, with its credits untouched.
    game.Stage = game.BonusStage;
    StageUtility& bonus = *game.BonusUtility;
    bonus.totalBonusWin = 40;
    const Money credits = bonus.credits;
    Result({ActOf(500, {Scatter(500)})}, "Bonus");
    enter();
    EXPECT_EQ(bonus.totalBonusWin, 540);
    EXPECT_EQ(bonus.credits, credits);

    game.Stage = game.MainStage;
    // Back in the main stage the meter still shows the trigger's 40. It is set to the bonus total,
    // not added to, or it would read 580.
    main.returnFromBonus = true;
    enter();
    EXPECT_EQ(main.winMeter, 540) << "the main win meter takes the bonus total";
}

TEST_F(ArchivedWinCycleEntry, ATumbleShowsItsFirstWinningAward) {
    main.tumbling = true;
    // Awards that pay nothing are passed over, so the second one shows.
    Result({ActOf(30, {Scatter(0), Scatter(30), Scatter(0)})});
    enter();
    EXPECT_EQ(main.CurrentAward, 2);
    EXPECT_FALSE(main.allAwardsShown);
    game.Event->Trigger("SpinStateStarted");
    // With no paying award the search runs past the end: two awards leave `CurrentAward` at 3, one
    // beyond the last, and `allAwardsShown` tells that nothing is left. An act that leads to the
    // bonus stays on award 1 even though it pays 0.
    Result({ActOf(0, {Scatter(0), Scatter(0)})});
    enter();
    EXPECT_EQ(main.CurrentAward, 3);
    EXPECT_TRUE(main.allAwardsShown);
    game.Event->Trigger("SpinStateStarted");
    Result({ActOf(0, {Scatter(0), Scatter(0)})})[1].nextStageKey = "Bonus";
    enter();
    EXPECT_EQ(main.CurrentAward, 1);
}

TEST_F(ArchivedAwards, EachKindOfAwardHasItsText) {
    DescribeAward& describe = *main.DescribeAward;
    List<host::Act>& acts = Result({ActOf(0)});
    const host::Award lines = AwardOf(300, {4, 9});
    EXPECT_EQ(describe(lines, 2), Cat("LINE 9 PAYS ", Cash(150)));
    game.LYT.Set("WINCYCLE.GROUP_PAYLINES", true);
    EXPECT_EQ(describe(lines, 1), Cat("WIN ", Cash(150), " X 2 LINES"));
    EXPECT_EQ(describe(AwardOf(300, {4}), 1), Cat("WIN ", Cash(300), " X 1 LINES"));
    // A symbol with an entry here divides its win by its ways: 120 over 3 is 40. Symbol 5 has no
    // entry and is described as a scatter, as is the bonus symbol when it pays; with a win of 0
    // that one has no text.
    acts[1].ways = std::map<int, int>{{3, 3}, {4, 1}};
    EXPECT_EQ(describe(Scatter(120), 1), Cat("SYMBOL WIN ", Cash(40), " X 3 WAYS"));
    EXPECT_EQ(describe(Scatter(120, 4), 1), Cat("SYMBOL WIN ", Cash(120), " X 1 WAY"));
    EXPECT_EQ(describe(Scatter(120, 5), 1), Cat("SCATTER PAYS ", Cash(120)));
    EXPECT_EQ(describe(Scatter(60, 1), 1), Cat("SCATTER PAYS ", Cash(60)));
    EXPECT_EQ(describe(Scatter(0, 1), 1), "");
    // The flags are left set as the test goes on, which shows their rank: the pick text replaces
    // the free games text, and the select text replaces the pick's while `pickBonus` is still
    // true.
    acts[1].nextStageKey = "Bonus";
    EXPECT_EQ(describe(Scatter(0, 1), 1), "FREE GAMES AWARDED!");
    main.pickBonus = true;
    EXPECT_EQ(describe(Scatter(0, 1), 1), "Pick Bonus Awarded!");
    main.bonusSelect = true;
    EXPECT_EQ(describe(Scatter(0, 1), 1), "Bonus Select Awarded!");
    // Once the act no longer leads to the bonus, the two flags have no effect. On the return, a
    // win meter of 0 gives the closing text, while a paying award is described by its amount,
    // worded as free games only when it is marked `bonusexplicit`.
    acts[1].nextStageKey.reset();
    main.returnFromBonus = true;
    main.winMeter = 0;
    EXPECT_EQ(describe(Scatter(0, 1), 1), "FREE GAMES COMPLETE");
    main.winMeter = 700;
    EXPECT_EQ(describe(Scatter(700, 1), 1), Cat("SCATTER PAYS ", Cash(700)));
    host::Award explicitBonus = Scatter(700, 1);
    explicitBonus.bonusexplicit = true;
    EXPECT_EQ(describe(explicitBonus, 1), Cat("FREE GAMES PAY ", Cash(700)));
}

}  // namespace
}  // namespace rw::test
