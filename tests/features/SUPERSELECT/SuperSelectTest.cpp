#include <gmock/gmock.h>

#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "core/Error.h"
#include "features/SUPERSELECT/SuperSelect.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

void Touch(Play& play, const SelectChoice& choice) {
    play.Tap({(choice.left + choice.right) / 2, (choice.top + choice.bottom) / 2});
}

// A prize of so many bets, as a choice shows it.
std::string Prize(Game& game, int bets) {
    return game.SOCIAL_CONCISE_FORMAT(game.Stage->GetBet() * Money(bets), 4, true, true, false);
}

// Touches the first choices, each once the loop waits for it; false where the loop does not come.
bool TouchTheFirst(Play& play, int picks) {
    for (int pick = 1; pick <= picks; ++pick) {
        if (!play.Until("Main:PickLoop")) return false;
        Touch(play, PickListOf(play.game()).choices[pick]);
    }
    return true;
}

int Picked(const SelectList& list) {
    return static_cast<int>(
        std::count_if(list.choices.begin(), list.choices.end(), [](const SelectChoice& choice) { return choice.isPicked; }));
}

TEST(SuperSelect, TouchesRevealThePicksThenTheRestAndTheCreditsRollUpApartFromTheWinCycle) {
    Play play(PackConfig("superselect"));
    Game& game = play.game();
    play.Start("pick-credits");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    const Money pick = SuperSelectOf(*game.MainUtility).pickWinAmount;
    // Options 5, 10 and 2.
    EXPECT_EQ(pick, game.Stage->GetBet() * Money(17));
    SelectList& list = PickListOf(game);
    EXPECT_EQ(list.MaxPicks, 3);
    EXPECT_EQ(list.NumChoices, 9);
    EXPECT_TRUE(SuperSelectOf(*game.MainUtility).InPickBonus);
    // The choices run across the stack's three reels, then down: choice 4 is reel 1, row 2.
    EXPECT_EQ(list.choices[4].left, game.Settings2->Cell(1, 2).x);
    EXPECT_EQ(list.choices[4].top, game.Settings2->Cell(1, 2).y);
    EXPECT_THAT(play.Lines({"movie \"PickLoopM1\""}), Not(IsEmpty()));

    // On an edge, or outside every choice, a press picks nothing.
    play.Tap({list.choices[1].left, list.choices[1].top + 10});
    play.Tap({10, 10});
    EXPECT_EQ(list.PickedCount, 0);
    for (const int choice : {5, 1, 9}) {
        ASSERT_TRUE(play.Until("Main:PickLoop"));
        Touch(play, list.choices[choice]);
        // A press picks one choice at most, and a picked one not again.
        Touch(play, list.choices[choice]);
    }
    EXPECT_EQ(Picked(list), 3);
    ASSERT_TRUE(play.Until("Main:PickRevealAll"));
    // The picks show the options that the host picked, in pick order; the rest the options left, in option order.
    EXPECT_EQ(list.choices[5].credits, Prize(game, 5));
    EXPECT_EQ(list.choices[1].credits, Prize(game, 10));
    EXPECT_EQ(list.choices[9].credits, Prize(game, 2));
    std::vector<std::string> rest, expected;
    for (const int choice : {2, 3, 4, 6, 7, 8}) rest.push_back(list.choices[choice].credits);
    for (const int bets : {1, 3, 2, 1, 5, 2}) expected.push_back(Prize(game, bets));
    EXPECT_EQ(rest, expected);

    const Money before = game.MainUtility->winMeter;
    ASSERT_TRUE(play.Until("Main:PickRollup"));
    play.session.Step();
    // The credits reach both meters as the pick's roll-up starts.
    EXPECT_EQ(game.MainUtility->winMeter, before + pick);
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_FALSE(SuperSelectOf(*game.MainUtility).InPickBonus);
    EXPECT_EQ(game.MainUtility->winMeter, game.CurrentAct().win);
    EXPECT_THAT(From(play.States(), "Main:PickIntroStart"),
                testing::IsSupersetOf({"Main:PickIntro", "Main:PickReveal", "Main:PickRevealAll", "Main:PickRollup", "Main:PickOutro"}));
}

// The message areas cleared, each with the state that cleared it.
struct ClearedAreas {
    std::vector<std::pair<std::string, std::string>> cleared;
};

void RecordClear(Previous<&SystemTextUpdate::Clear> previous, SystemTextUpdate& self, std::string_view area) {
    Game& game = self.game;
    if (const Ref<State> state = game.CurrentState()) game.Ext<ClearedAreas>().cleared.emplace_back(state->Name, area);
    previous(self, area);
}

TEST(SuperSelect, TheIntrosStartAndTheOutrosSwapPointClearBothMessageAreas) {
    Play play(PackConfig("superselect"));
    Game& game = play.game();
    game.SystemText->Update->Clear.Wrap(RecordClear);
    play.Start("pick-credits");
    ASSERT_TRUE(TouchTheFirst(play, 3));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    const auto& cleared = game.Ext<ClearedAreas>().cleared;
    for (const std::string_view state : {"PickIntroStart", "PickOutro"})
        for (const std::string_view area : {SystemText::Left, SystemText::Right})
            EXPECT_THAT(cleared, Contains(std::pair<std::string, std::string>(state, area))) << state << " " << area;
}

TEST(SuperSelect, EveryPickRewindsTheIntroOverTheStackSoThatASecondPickShowsItsBoard) {
    Play play(PackConfig("superselect"));
    for (int round = 1; round <= 2; ++round) {
        play.Start("pick-credits");
        ASSERT_TRUE(play.Until("Main:PickIntro")) << round;
        const int start = play.session.frame;
        ASSERT_TRUE(play.Until("Main:PickLoop")) << round;
        // The intro plays its whole second again, and the board goes up at its swap point.
        EXPECT_GE(play.session.frame - start, 55) << round;
        EXPECT_TRUE(SuperSelectOf(*play.game().MainUtility).InPickBonus) << round;
        for (int pick = 1; pick <= 3; ++pick) {
            ASSERT_TRUE(play.Until("Main:PickLoop"));
            SelectList& list = PickListOf(play.game());
            for (SelectChoice& choice : list.choices)
                if (!choice.isPicked) {
                    Touch(play, choice);
                    break;
                }
        }
        ASSERT_TRUE(play.Until("Main:winCycle"));
        // The win cycle ends at the player's word.
        for (int press = 0; press < 20 && play.session.StateName() != "Main:idle"; ++press) {
            play.Press();
            for (int frame = 0; frame < 30; ++frame) play.session.Step();
        }
        ASSERT_EQ(play.session.StateName(), "Main:idle");
    }
}

TEST(SuperSelect, PickedFreeGamesLeadIntoTheBonusAndTheRestOfTheWinRollsUpAfterIt) {
    Play play(PackConfig("superselect"));
    Game& game = play.game();
    play.Start("pick-free-games");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    SelectList& list = PickListOf(game);
    for (int pick = 1; pick <= 3; ++pick) {
        ASSERT_TRUE(play.Until("Main:PickLoop"));
        Touch(play, list.choices[pick]);
    }
    ASSERT_TRUE(play.Until("Main:PickOutro"));
    const Money pick = SuperSelectOf(*game.MainUtility).pickWinAmount;
    const Money act = game.CurrentAct().win;
    EXPECT_TRUE(list.choices[1].bonus);
    EXPECT_EQ(list.choices[1].freeGames, "5");
    // No bell for a trigger that the pick presents, and the rest of the win waits for the bonus.
    EXPECT_THAT(play.Lines({"state Main:bell"}), IsEmpty());
    ASSERT_TRUE(play.Until("Main:TransitionIntro", 400) || play.session.StateName() != "Main:winCycle");
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle", 200000));
    // The return ends, and rolls the rest up, as its win cycle starts.
    play.session.Step();
    Money bonus;
    for (const host::StageResult& result : play.session.host.BonusResults()) bonus += result.win;
    EXPECT_EQ(game.MainUtility->winMeter, act + bonus);
    EXPECT_GT(act, pick);
}

// The rest of the trigger's win rolls up when the return ends, not under the end of the transition; a spin pressed in every
// frame of the return starts no round before it, so that the rest is neither rolled up into the next round nor started twice.
// The development platform and the canvas both let the return take idle input; the canvas's win cycles wait for a press.
TEST(SuperSelect, TheRestOfAPicksWinRollsUpAsTheReturnEndsAndNoSpinStartsBeforeIt) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "CANVAS"}) {
        SCOPED_TRACE(platform);
        Play play(PackConfig("superselect", "platforms = [\"PROTOTYPE/VRX\", \"CANVAS\"]\n"), platform);
        Game& game = play.game();
        const auto space = [&] {
            play.session.host.ReleaseKey(dev::KeySpace);
            play.session.host.PressKey(dev::KeySpace);
        };
        const bool canvas = platform == "CANVAS";
        // Plays on to the state, pressing spin now and then on the canvas.
        const auto until = [&](std::string_view state) {
            for (int frame = 0; play.session.StateName() != state && frame < 200000; ++frame) {
                if (canvas && frame % 30 == 0) space();
                play.session.Step();
                if (canvas) play.session.host.ReleaseKey(dev::KeySpace);
            }
            return play.session.StateName() == state;
        };
        play.Start("pick-free-games");
        ASSERT_TRUE(until("Main:PickLoop"));
        ASSERT_TRUE(TouchTheFirst(play, 3));
        ASSERT_TRUE(until("Main:returnFromBonus"));
        const Money act = game.CurrentAct().win, pick = SuperSelectOf(*game.MainUtility).pickWinAmount;
        const Money bonusMeter = game.MainUtility->winMeter;
        const std::size_t spins = play.session.host.spins().size();
        for (int frame = 0; play.session.StateName() == "Main:returnFromBonus" && frame < 2000; ++frame) {
            EXPECT_FALSE(game.RollupPlayer->IsRollingUp()) << frame;
            EXPECT_EQ(game.MainUtility->winMeter, bonusMeter) << frame;
            space();
            play.session.Step();
        }
        ASSERT_EQ(play.session.StateName(), "Main:returnFromBonusWinCycle");
        EXPECT_FALSE(game.RollupPlayer->IsRollingUp()) << "not before the return has ended";
        play.session.host.ReleaseKey(dev::KeySpace);
        play.session.Step();
        EXPECT_EQ(play.session.host.spins().size(), spins);
        EXPECT_TRUE(game.RollupPlayer->IsRollingUp());
        EXPECT_EQ(game.MainUtility->winMeter, bonusMeter + act - pick);
        EXPECT_THAT(play.Lines({"state Main:returnFromBonusWinCycle"}), SizeIs(1));
    }
}

TEST(SuperSelect, OnTouchScreensAPickWithoutCreditsLeavesItsRollupAtOnceWithTheOutroSound) {
    Play play(PackConfig("superselect"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("pick-only-free-games");
    ASSERT_TRUE(TouchTheFirst(play, 2));
    ASSERT_TRUE(play.Until("Main:PickRollup"));
    EXPECT_EQ(SuperSelectOf(*game.MainUtility).pickWinAmount, 0);
    const int rollup = play.session.frame;
    ASSERT_TRUE(play.Until("Main:PickOutro"));
    EXPECT_LE(play.session.frame - rollup, 2);
    EXPECT_THAT(play.Lines({"PlaySound \"PickOutro\""}), SizeIs(1));
    // The board waits REVEAL_TIME after the last reveal, with no credits to roll up.
    EXPECT_THAT(play.Lines({"RollupPlayer"}), IsEmpty());
}

// Every choice picked leaves none to uncover: the end reveal is over at once, and the credits roll up.
TEST(SuperSelect, APickOfEveryChoiceLeavesTheEndRevealAndPaysOnce) {
    Play play(PackConfig("superselect",
                         "[gaffes.pick-all]\nstops = [6, 6, 6, 6, 6]\nstack_width = 3\noptions = [2, 5, 1]\npicked = [2, 0, 1]\n"));
    Game& game = play.game();
    play.Start("pick-all");
    ASSERT_TRUE(TouchTheFirst(play, 3));
    ASSERT_TRUE(play.Until("Main:PickRevealAll"));
    ASSERT_TRUE(play.Until("Main:winCycle", 600));
    for (int frame = 0; frame < 600; ++frame) play.session.Step();
    EXPECT_EQ(game.MainUtility->winMeter, game.CurrentAct().win);
}

// A symbol-less award (a jackpot, -1) is no pick award where the stage has no pick symbol either.
TEST(SuperSelect, WithoutAPickSymbolNoAwardIsTakenOutAsThePicks) {
    Play play(PackConfig("superselect", "[maths.attributes]\nPB = \"\"\n"));
    Game& game = play.game();
    List<host::Award> awards;
    awards.push_back({}).type = -1;
    TakeOutPickAwardsOf(*game.MainUtility->parseAwards, awards);
    EXPECT_EQ(awards.size(), 1);
}

TEST(SuperSelect, APickWithoutItsPickedListIsAnErrorThatNamesIt) {
    Play play(PackConfig("superselect", "[gaffes.no-picks]\nstops = [6, 6, 6, 6, 6]\nstack_width = 3\noptions = [1, 2, 3]\npicked = []\n"));
    play.Start("no-picks");
    EXPECT_THAT(ErrorWithin(play, 4000), HasSubstr("\"pickedList\""));
}

TEST(SuperSelect, APickWhoseActWinsNoMoreThanTheBetStillStartsFromTheAnimateState) {
    // The stack pays one line bet a line: the act's win is the bet, short of the animate test.
    Play play(PackConfig("superselect", "[maths.pays]\nM1 = [0, 0, 1, 1, 1]\n"));
    Game& game = play.game();
    play.Start("pick-only-free-games");
    ASSERT_TRUE(play.Until("Main:PickIntroStart"));
    ASSERT_LE(game.CurrentAct().win, game.Stage->GetBet());
    EXPECT_THAT(play.States(), Contains("Main:animate"));
    ASSERT_TRUE(TouchTheFirst(play, 2));
    // The picked free games lead into the bonus.
    EXPECT_TRUE(play.Until("Bonus:spin"));
}

TEST(SuperSelect, APickOverNoStackOrOfAnOptionTheListLacksIsAnErrorThatNamesWhatIsMissing) {
    struct Case {
        std::string_view name, state, expected;
        void (*spoil)(Game& game);
        bool touch;
    };
    const Case cases[] = {
        {"no stack", "Main:animate", "super stack", [](Game& game) { game.Utility().stackMovies->clear(); }, false},
        // Nine options, counted from 0.
        {"option past the list", "Main:PickLoop", "\"optionsList\"", [](Game& game) { game.CurrentAct().pickedList[1] = 9; }, true},
    };
    for (const Case& test : cases) {
        Play play(PackConfig("superselect"));
        play.Start("pick-credits");
        ASSERT_TRUE(play.Until(test.state)) << test.name;
        test.spoil(play.game());
        if (test.touch) {
            const SelectChoice& choice = PickListOf(play.game()).choices[1];
            play.session.host.MoveMouse({(choice.left + choice.right) / 2, (choice.top + choice.bottom) / 2});
            play.session.host.PressButton(MOUSE_LEFT);
        }
        EXPECT_THAT(ErrorWithin(play, 200), HasSubstr(test.expected)) << test.name;
    }
}

// The tiered board's still image under the intro is cut from art as wide as the reel window, over the stack's three reels,
// shifted by the layout's offset for the stage, symbol and width.
TEST(SuperSelect, TheBoardsStillImageIsTheFamilysCutOfReelWideArtAtTheLayoutsOffset) {
    for (const double offset : {0.0, 30.0}) {
        Play play(PackConfig("superselect-board", fmt::format("[layout.SUPERSTACK_OFFSET]\nMAIN_M1_3 = \"{}\"\n", offset)));
        play.Start("pick-credits");
        ASSERT_TRUE(play.Until("Main:PickIntro")) << offset;
        Game& game = play.game();
        const Settings& settings = *game.Settings2;
        // The art is 1120 by 672.
        const double scale = game.Platform->Settings->reelArea.width / 1120;
        const double cut = std::floor((settings.Cell(3, 1).x + settings.symbolWidth - settings.Cell(1, 1).x) / scale + 0.5);
        const std::vector<std::string> stills = play.Lines({"sprite \"M1SuperStack\""});
        ASSERT_THAT(stills, Not(IsEmpty())) << offset;
        EXPECT_THAT(stills.back(), HasSubstr(fmt::format(" {},0,{},672 ", 560 - cut / 2 + offset, 560 + cut / 2 + offset))) << offset;
        EXPECT_THAT(stills.back(), HasSubstr(fmt::format("\" {} {} ", settings.Cell(1, 1).x, settings.reelStripStart.y))) << offset;
    }
}

// On the board, a touch inside a choice's rectangle of the layout picks it; the picked choice shows its slice of the revealed
// board and its prize.
TEST(SuperSelect, TheTieredBoardsChoicesArePickedByTouchAndShowTheirSliceOfTheRevealedBoard) {
    Play play(PackConfig("superselect-board"));
    Game& game = play.game();
    play.Start("pick-credits");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    SelectList& list = PickListOf(game);
    ASSERT_EQ(list.pickGameIndex, 3);
    EXPECT_EQ(list.startX, game.Settings2->Cell(1, 1).x);
    Touch(play, list.choices[5]);
    ASSERT_TRUE(list.choices[5].isPicked);
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    EXPECT_EQ(list.choices[5].credits, Prize(game, 5));
    const std::vector<std::string> slices =
        play.Lines({"sprite \"PickLoopReveal3\"", fmt::format(" {} {} ", list.choices[5].left, list.choices[5].top)});
    EXPECT_THAT(slices, Not(IsEmpty()));
}

TEST(SuperSelect, APrizeShowsUnderItsRunningRevealOnlyWhereTheLayoutSaysNotToWait) {
    for (const bool absent : {false, true}) {
        Play play(PackConfig("superselect"));
        Game& game = play.game();
        if (absent) PickOptionsOf(game).keys.Erase("WAIT_FOR_REVEAL");
        play.Start("pick-credits");
        ASSERT_TRUE(play.Until("Main:PickLoop"));
        SelectChoice& choice = PickListOf(game).choices[5];
        play.trace.clear();
        Touch(play, choice);
        ASSERT_TRUE(choice.isReveal) << absent;
        const std::vector<std::string> prizes = play.Lines({"movie \"CreditsAward\"", fmt::format(" {} {} ", choice.left, choice.top)});
        EXPECT_EQ(prizes.empty(), absent) << absent;
    }
}

// Touch screens give the win cycle after a bonus an exit of their own: the rest of the trigger's win still rolls up by
// itself there, and a level that it reaches shows its pop-up from the return.
TEST(SuperSelect, OnTouchScreensTheRestRollsUpByItselfAfterAPicksBonusAndALevelItReachesShowsItsPopupFirst) {
    Play play(PackConfig("superselect"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("pick-free-games");
    ASSERT_TRUE(TouchTheFirst(play, 3));
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle", 200000));
    game.MetaGame->Metagame.Player.AdvancedDuringThisAct = true;
    // Ten seconds without a touch.
    ASSERT_TRUE(play.Until("Main:levelUp", 600));
    EXPECT_THAT(From(play.States(), "Main:returnFromBonusWinCycle"), ElementsAre("Main:returnFromBonusWinCycle", "Main:levelUp"));
    Money bonus;
    for (const host::StageResult& result : play.session.host.BonusResults()) bonus += result.win;
    EXPECT_EQ(game.MainUtility->winMeter, game.CurrentAct().win + bonus);
}

// A spin pressed in the return's win cycle in the frame that a level is reached asks the host once: the level's pop-up waits
// for the next win cycle, as it does after any spin.
TEST(SuperSelect, ASpinPressedAfterAPicksBonusAsALevelIsReachedIsOneBet) {
    Play play(PackConfig("superselect"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("pick-free-games");
    ASSERT_TRUE(TouchTheFirst(play, 3));
    // The bonus total's pop-up first, then the return's win cycle at rest.
    ASSERT_TRUE(play.Until("Main:levelUp", 200000));
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle"));
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    const std::size_t spins = play.session.host.spins().size();
    game.MetaGame->Metagame.Player.AdvancedDuringThisAct = true;
    play.Press();
    ASSERT_TRUE(play.Until("Main:spin", 600));
    EXPECT_EQ(play.session.host.spins().size(), spins + 1);
}

TEST(SuperSelect, OnTheSocialPublisherTheBigWinChecksOfBothStagesCountThePicksCredits) {
    Play play(PackConfig("superselect"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("pick-credits");
    ASSERT_TRUE(TouchTheFirst(play, 3));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    ASSERT_GT(SuperSelectOf(*game.MainUtility).pickWinAmount, 0);
    for (WinCycle* const cycle : {&*game.MainStates.winCycle, &*game.BonusStates.winCycle})
        EXPECT_EQ(cycle->Ext<WinValue>().GetWinValue(), game.CurrentAct().win);
}

// Where choices' rectangles overlap, one press picks every choice that it falls in, in choice order, while picks remain; the
// pick still pays what the host decided.
TEST(SuperSelect, APressPicksEveryChoiceItFallsInWhilePicksRemain) {
    Play play(PackConfig("superselect"));
    Game& game = play.game();
    play.Start("pick-credits");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    SelectList& list = PickListOf(game);
    for (const int s : {2, 3, 4}) {
        SelectChoice& choice = list.choices[s];
        choice.left = list.choices[1].left;
        choice.top = list.choices[1].top;
        choice.right = list.choices[1].right;
        choice.bottom = list.choices[1].bottom;
    }
    Touch(play, list.choices[1]);
    EXPECT_EQ(list.PickedCount, 3);
    EXPECT_EQ(Picked(list), 3);
    EXPECT_FALSE(list.choices[4].isPicked);
    EXPECT_EQ(list.justPickedIndex, 3);
    // Options 5, 10 and 2, in pick order.
    EXPECT_EQ(list.choices[1].credits, Prize(game, 5));
    EXPECT_EQ(list.choices[2].credits, Prize(game, 10));
    EXPECT_EQ(list.choices[3].credits, Prize(game, 2));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_EQ(game.MainUtility->winMeter, game.CurrentAct().win);
}

// On the social publisher the math screen formats the bonus stage's win meter, whatever amount it is given.
TEST(SuperSelect, OnTheSocialPublisherTheMathScreenShowsTheBonusWinMeterWhateverItIsGiven) {
    Play play(PackConfig("superselect"), "TABLET/VRX");
    Game& game = play.game();
    play.session.Step();
    game.BonusUtility->winMeter = Money(12345);
    const std::string meter = game.MONETARY_FORMAT(Money(12345), false);
    EXPECT_EQ(game.Transition->GetMathscreenString(Money(7)), meter);
    EXPECT_EQ(game.Transition->GetMathscreenString(std::nullopt), meter);
}

// On the social publisher a roll-up outside the pick takes the experience meters to the act's final experience, whatever
// they showed before; in a tournament no roll-up moves them.
TEST(SuperSelect, OnTheSocialPublisherARollupOutsideThePickTakesTheMetersToTheActsExperienceAndATournamentNone) {
    for (const bool tournament : {false, true}) {
        Play play(PackConfig("superselect"), "TABLET/VRX");
        Game& game = play.game();
        play.Start("pick-credits");
        ASSERT_TRUE(TouchTheFirst(play, 3));
        ASSERT_TRUE(play.Until("Main:winCycle"));
        MetaGame& meta = *game.MetaGame;
        const Act& act = game.CurrentAct();
        ASSERT_TRUE(act.gameXP && act.playerXP);
        ASSERT_FALSE(SuperSelectOf(*game.MainUtility).InPickBonus);
        meta.Tournament.IsEnabled = tournament;
        meta.XP_PACKET.game.currentXP = Money(1);
        meta.XP_PACKET.player.currentXP = Money(2);
        meta.RollupStart(Money(100));
        EXPECT_EQ(meta.XP_PACKET.game.currentXP, tournament ? Money(1) : *act.gameXP) << tournament;
        EXPECT_EQ(meta.XP_PACKET.player.currentXP, tournament ? Money(2) : *act.playerXP) << tournament;
    }
}

// On the phone with phone assets the tiered board stands at the x and y of the tier's pickBGStatic entry, and the intro and
// outro are "PickIntroFon" and "PickOutroFon" for every number of picks.
TEST(SuperSelect, OnThePhoneWithPhoneAssetsTheBoardStandsWhereTheSettingsPutItAndTheMoviesAreThePhones) {
    Play play(PackConfig("superselect-phone"), "SMARTPHONE/VRX");
    Game& game = play.game();
    play.session.Step();
    Tree entry = Tree::Table("3");
    entry.Set("x", Tree(30.0));
    entry.Set("y", Tree(40.0));
    game.Settings2->Keys.Set("pickBGStatic.3", entry);
    play.Start("pick-credits");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    const SelectList& list = PickListOf(game);
    EXPECT_EQ(list.startX, 30);
    EXPECT_EQ(list.startY, 40);
    EXPECT_THAT(play.Lines({"movie \"PickIntroFon\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"movie \"PickIntro3\""}), IsEmpty());
    ASSERT_TRUE(TouchTheFirst(play, 3));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_THAT(play.Lines({"movie \"PickOutroFon\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"movie \"PickOutro3\""}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
