#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "games/QIM071/QIM071.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using QIM071::CollectionBonus;
using QIM071::CollectionOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct QIM071Play : testing::Test {
    Play play{PackConfig("game-QIM071")};

    void Round(std::string_view gaffe) { play.Settle(gaffe, 200000); }
    // The index of the first trace line from `from` on that holds every text, or the trace's length.
    size_t IndexOf(std::initializer_list<std::string_view> texts, size_t from = 0) const {
        for (size_t index = from; index < play.trace.size(); ++index) {
            bool all = true;
            for (const std::string_view text : texts) all = all && play.trace[index].find(text) != std::string::npos;
            if (all) return index;
        }
        return play.trace.size();
    }
    // The states from the bonus on, without the waits and spins between the free games.
    std::vector<std::string> BonusPresentation() const {
        std::vector<std::string> states;
        for (const std::string& state : play.States())
            if (state.starts_with("Bonus:") && state != "Bonus:idle" && state != "Bonus:wait" && state != "Bonus:spin")
                states.push_back(state);
        return states;
    }
};

TEST_F(QIM071Play, TheMeterCountsEachSymbolAtItsTiersMultipleOfTheBet) {
    Game& game = play.game();
    CollectionBonus& collection = CollectionOf(game);
    const Money bet = game.Stage->GetBet();
    for (const auto& [count, multiple] : {std::pair{0, 0}, {5, 5}, {6, 7}, {15, 25}, {16, 28}, {20, 40}}) {
        collection.collected = count;
        collection.UpdateColletionWin();
        EXPECT_EQ(collection.collectionWin, bet * multiple) << count;
    }
}

// Three collected, then six: the fifth completes tier 1, the transform follows, and a second fly takes the rest as U2.
TEST_F(QIM071Play, AFlyStopsAtTheTiersLastSymbolAndTheTransformLeadsToAFlyOfTheRest) {
    Round("collection");
    const std::vector<std::string> states = BonusPresentation();
    const std::vector<std::string> firstTwo(std::find(states.begin(), states.end(), "Bonus:Fly"), states.end());
    ASSERT_THAT(firstTwo, testing::Contains("Bonus:Transform"));
    EXPECT_THAT(std::vector(firstTwo.begin(), firstTwo.begin() + 5),
                ElementsAre("Bonus:Fly", "Bonus:winCycle", "Bonus:Fly", "Bonus:Transform", "Bonus:Fly"));
    const size_t transform = IndexOf({"state Bonus:Transform"});
    EXPECT_LT(IndexOf({"PlaySound \"FlyUpU1\""}), transform);
    EXPECT_LT(transform, IndexOf({"PlaySound \"TransformU2\""}));
    EXPECT_LT(transform, IndexOf({"PlaySound \"FlyUpU2\""}));
    EXPECT_LT(IndexOf({"PlaySound \"FlyUpU2\""}), play.trace.size());
    // The second fly's symbols, after the one that completed the tier, are drawn under their new name.
    EXPECT_LT(IndexOf({"movie \"U2\""}, transform), play.trace.size());
    const CollectionBonus& collection = CollectionOf(play.game());
    EXPECT_EQ(collection.collected, 9);
    EXPECT_EQ(collection.currentTier, 2);
    // One line of U1 on the first free game, three lines on the second: two and six times the bet.
    EXPECT_EQ(collection.CollectionWin, play.game().Stage->GetBet() * 8);
}

TEST_F(QIM071Play, TheMathScreenShowsTheCollectionWinApartOnlyWhenThereIsOne) {
    Round("collection");
    EXPECT_THAT(play.Lines({"movie \"BonusToMathscreenCollection\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"string \"NonCollectionWin\" \"100.00\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"string \"CollectionWin\" \"400.00\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"string \"TotalBonusWinCollection\" \"500.00\""}), Not(IsEmpty()));

    Play plain(PackConfig("game-QIM071"));
    plain.Settle("no-collection", 200000);
    EXPECT_THAT(plain.Lines({"movie \"BonusToMathscreenCollection\""}), IsEmpty());
    EXPECT_THAT(plain.Lines({"movie \"BonusToMathscreen\""}), Not(IsEmpty()));
    EXPECT_THAT(plain.Lines({"string \"TotalBonusWin\""}), Not(IsEmpty()));
    EXPECT_THAT(plain.States(), testing::Not(testing::Contains("Bonus:Fly")));
}

// The collection awards' sum, kept through a retrigger, starts again with the next bonus from the main game.
TEST_F(QIM071Play, ANewBonusShowsOnlyItsOwnCollectionWins) {
    Round("collection");
    const size_t second = play.trace.size();
    Round("no-collection");
    ASSERT_LT(IndexOf({"state Bonus:"}, second), play.trace.size());
    EXPECT_EQ(CollectionOf(play.game()).CollectionWin, Money());
    EXPECT_EQ(IndexOf({"movie \"BonusToMathscreenCollection\""}, second), play.trace.size());
    EXPECT_LT(IndexOf({"string \"TotalBonusWin\""}, second), play.trace.size());
}

TEST_F(QIM071Play, EighteenSymbolsPassBothBoundariesAndTheReelsShowTheThirdTier) {
    Round("tiers");
    EXPECT_THAT(play.Lines({"state Bonus:Transform"}), SizeIs(2));
    EXPECT_THAT(play.Lines({"PlaySound \"TransformU3\""}), SizeIs(1));
    const CollectionBonus& collection = CollectionOf(play.game());
    EXPECT_EQ(collection.collected, 18);
    EXPECT_EQ(collection.currentTier, 3);
    EXPECT_THAT(play.Lines({"sprite \"CollectionMeterU3\""}), IsEmpty()) << "the meter is the touch platforms'";
}

// The last boundary ends the third tier too; the fourth has no art of its own and keeps the third's look.
TEST_F(QIM071Play, TheLastBoundaryLeadsToAFourthTierThatLooksLikeTheThird) {
    ASSERT_TRUE(play.Enter("collection", "Bonus:spin"));
    Game& game = play.game();
    CollectionBonus& collection = CollectionOf(game);
    collection.collected = 322;
    collection.currentTier = 3;
    const size_t from = play.trace.size();
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_EQ(collection.collected, 325);
    EXPECT_EQ(collection.currentTier, 4);
    const size_t transform = IndexOf({"state Bonus:Transform"}, from);
    ASSERT_LT(transform, play.trace.size());
    EXPECT_LT(IndexOf({"movie \"U3\""}, transform), play.trace.size());
    // Only the change of tier asks for the fourth tier's art, and finds none.
    for (const std::string& line : play.Lines({"U4"})) EXPECT_THAT(line, HasSubstr("TransformU4"));
    int u1 = 0;
    while (!QIM071::IsCollectionSymbol(game, u1)) ++u1;
    EXPECT_EQ(game.Stage->GetSymbolName(u1), "U3");
}

// On the touch platforms the bonus banner area holds the meter: its amount only once there is one, its sprite not while
// the meter changes tier.
TEST(QIM071Meter, TheMeterShowsTheTierAndAmountAndHidesItsSpriteWhileChangingTier) {
    Play play(PackConfig("game-QIM071"), "TABLET/VRX");
    play.Settle("tiers", 200000);
    EXPECT_THAT(play.Lines({"Main.sprite \"CollectionMeterU"}), IsEmpty());
    std::map<int, std::vector<std::string>> frames;
    for (const std::string& line : play.trace) frames[std::stoi(line)].push_back(line);
    int changing = 0, both = 0, before = 0;
    for (const auto& [frame, lines] : frames) {
        const auto holds = [&lines](std::string_view text) {
            return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        if (holds("movie \"CollectionMeterTransformU")) {
            ++changing;
            both += holds("sprite \"CollectionMeterU");
        }
        if (holds("state Bonus:Fly") && before == 0) before = frame;
    }
    EXPECT_GT(changing, 10);
    // Only the frame on which each of the two tier changes ends, beneath the movie's last picture.
    EXPECT_EQ(both, 2);
    for (const std::string_view tier : {"U1", "U2", "U3"})
        EXPECT_THAT(play.Lines({"Bonus.sprite \"CollectionMeter", tier}), Not(IsEmpty())) << tier;
    // No amount before the first symbols reach the meter; then five, six and twelve symbols' worth.
    EXPECT_LT(before, play.FrameOf("string \"CollectionBannerFont\""));
    for (const std::string_view amount : {"\"250.00\"", "\"350.00\"", "\"950.00\"", "\"1,700.00\""})
        EXPECT_THAT(play.Lines({"string \"CollectionBannerFont\"", amount}), Not(IsEmpty())) << amount;
}

// The retrigger's win cycle loops the trigger sound until the retrigger starts; the collection then starts again: the count
// at tier 1, and both sums at 0, so the math screen counts only the collection awards after the retrigger.
TEST_F(QIM071Play, ARetriggerStopsTheTriggerLoopAndRestartsTheCollectionAndItsSums) {
    Round("retrigger-collection");
    const size_t bonusLoop = IndexOf({"Bonus.PlaySound \"B1Loop\" loop"});
    ASSERT_LT(bonusLoop, play.trace.size());
    const size_t retrigger = IndexOf({"state Bonus:Branch"}, bonusLoop);
    const size_t stop = IndexOf({"StopSound \"B1Loop\""}, bonusLoop);
    ASSERT_LT(stop, play.trace.size());
    EXPECT_GE(stop, retrigger);
    EXPECT_LT(stop, IndexOf({"state Bonus:freeSpinMeterRollup"}, retrigger));
    Game& game = play.game();
    const CollectionBonus& collection = CollectionOf(game);
    EXPECT_EQ(collection.collected, 3) << "the free game after the retrigger";
    EXPECT_EQ(collection.currentTier, 1);
    const Money bet = game.Stage->GetBet();
    EXPECT_EQ(collection.CollectionWin, 2 * bet) << "the one award after the retrigger";
    EXPECT_THAT(play.Lines({"string \"CollectionWin\" \"100.00\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"string \"CollectionWin\" \"300.00\""}), IsEmpty());
}

TEST_F(QIM071Play, TheMainWinCycleOfATriggerLoopsTheSoundUntilTheIntro) {
    Round("collection");
    const size_t loop = IndexOf({"Main.PlaySound \"B1Loop\" loop"});
    ASSERT_LT(loop, play.trace.size());
    EXPECT_LT(IndexOf({"state Main:winCycle"}), loop);
    const size_t stop = IndexOf({"StopSound \"B1Loop\""}, loop);
    EXPECT_LE(stop, IndexOf({"state Main:Transition0"}, loop) + 2);

    Play plain(PackConfig("game-QIM071"));
    plain.Settle("small-win");
    EXPECT_THAT(plain.Lines({"B1Loop"}), IsEmpty());
}

TEST_F(QIM071Play, ReelFourCompletingTheRunAnticipatesReelFiveAlone) {
    Round("anticipation");
    const size_t triggered = IndexOf({"Aniticipation triggered on reel 4"});
    ASSERT_LT(triggered, play.trace.size());
    EXPECT_THAT(play.Lines({"Aniticipation triggered"}), SizeIs(1));
    EXPECT_LT(triggered, IndexOf({"PlaySound \"Anticipation\""}));
    EXPECT_LT(IndexOf({"PlaySound \"ReelStop5\""}), IndexOf({"Aniticipation Cancelled"}));
    EXPECT_THAT(play.Lines({"Aniticipation Cancelled"}), SizeIs(1));
    for (const std::string_view stop : {"BonusStop1", "BonusStop2", "BonusStop3", "BonusStop4"})
        EXPECT_THAT(play.Lines({"Main.PlaySound", stop}), SizeIs(1)) << stop;
}

// The anticipated reel is the one that lands at the anticipation speed: where the layout's anticipation speed is the spin
// speed, each of the five landings ends an anticipation, though none began.
TEST(QIM071Spin, EveryReelLandingAtTheAnticipationSpeedEndsAnAnticipation) {
    Play play(PackConfig("game-QIM071", "[layout.SPINNER.ANTICIPATION.SYMBOL]\nSPEED = \"1\"\n"));
    play.Settle("small-win", 200000);
    EXPECT_THAT(play.Lines({"Aniticipation triggered"}), IsEmpty());
    EXPECT_THAT(play.Lines({"event AnticipationCancelled"}), SizeIs(5));
}

// The spin ducks the music's voice while the anticipation plays; the music's own fades are left to run.
TEST(QIM071Music, TheSpinDucksTheMusicsVoiceAndLeavesItsFadesAlone) {
    Play play(PackConfig("game-QIM071", "[assets.sounds]\nUnderscore = 600\n"));
    ASSERT_TRUE(play.Enter("anticipation", "Main:spin"));
    Game& game = play.game();
    game.Event->Trigger("UnderScoreMusic:Start");
    const host::Voice voice = game.Utility().UnderscoreVoice;
    ASSERT_TRUE(voice);
    game.Event->TriggerDelayedEvent("UnderScoreMusic:FadeIn", true, 0.2, false, game.Now(), 0.0);
    const size_t from = play.trace.size();
    ASSERT_TRUE(play.Until("Main:winCycle"));
    const std::vector<std::string> since(play.trace.begin() + from, play.trace.end());
    const auto holds = [&](std::initializer_list<std::string_view> texts) {
        return std::ranges::any_of(since, [&](const std::string& line) {
            return std::ranges::all_of(texts, [&](std::string_view text) { return line.find(text) != std::string::npos; });
        });
    };
    EXPECT_TRUE(holds({"event UnderScoreMusic:FadeIn"}));
    const double ducked = game.LYT.Number("SOUND.UNDERSCORE_DUCKING_ANTICIPATION");
    EXPECT_TRUE(holds({Cat("SetVoiceVolume ", voice.id, " ", NumberText(ducked))}));
}

TEST_F(QIM071Play, ABonusSymbolSoundsOnlyWhileTheRunFromReelOneHolds) {
    Round("smart-gap");
    EXPECT_THAT(play.Lines({"Main.PlaySound \"BonusStop1\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"Main.PlaySound \"BonusStop2\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop4\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"Aniticipation"}), IsEmpty());
}

// The bonus animation is over at its start when only collection symbols are to animate, and the win sound stops with it.
TEST_F(QIM071Play, AnAnimationOfCollectionSymbolsAloneEndsAtItsStart) {
    ASSERT_TRUE(play.Enter("collection", "Bonus:Fly"));
    Game& game = play.game();
    StageUtility& bonus = game.Utility();
    std::optional<std::pair<int, int>> collectionCell, otherCell;
    ForEachCell(bonus.SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        cell.animatedWin = false;
        auto& found = QIM071::IsCollectionSymbol(game, bonus.VisibleSymbols[reel][segment]) ? collectionCell : otherCell;
        if (!found) found = {reel, segment};
    });
    ASSERT_TRUE(collectionCell && otherCell);
    // The win sound is the award's symbol's.
    const int m1 = 2;
    game.CurrentAct().awards[1].type = m1;
    Animate& animate = *game.BonusStates.animate;
    for (const auto& [cells, finished] :
         {std::pair{std::vector{*collectionCell}, true}, {std::vector{*collectionCell, *otherCell}, false}}) {
        for (const auto& [reel, segment] : cells) bonus.SymbolAttr()[reel][segment].animatedWin = true;
        const size_t from = play.trace.size();
        animate.OnStateStart(nullptr);
        EXPECT_EQ(animate.Finished, finished) << cells.size();
        EXPECT_EQ(IndexOf({"StopSound \"M1\""}, from) < play.trace.size(), finished) << cells.size();
    }
}

// Collection symbols that won beside another win loop for as long as the other win animates, and the animation ends with it:
// started again whenever it ended, their loop used to hold it for ever.
TEST_F(QIM071Play, ACollectionLoopBesideAnotherWinEndsWithIt) {
    Round("collect-and-line");
    EXPECT_TRUE(play.Settled()) << play.session.StateName();
    const size_t animate = IndexOf({"state Bonus:animate"});
    ASSERT_LT(animate, play.trace.size());
    EXPECT_LT(IndexOf({"movie \"U1Loop\""}, animate), IndexOf({"state Bonus:winCycle"}, animate));
    EXPECT_LT(IndexOf({"state Bonus:winCycle"}, animate), play.trace.size());
}

// A fly starts the flights of reels 2 to 4 from their movies' beginning; those of reels 1 and 5 go on where they were.
TEST_F(QIM071Play, AFlyRewindsTheMiddleReelsFlightMoviesOnly) {
    ASSERT_TRUE(play.Enter("collection", "Bonus:Fly"));
    Game& game = play.game();
    GameStage& stage = *game.Stage;
    for (int frame = 0; frame < 3; ++frame) {
        play.session.Step();
        for (int reel = 1; reel <= 5; ++reel) stage.DrawMovie(Cat("FlyUp", reel), 0, 0, 0, 1, 1, {}, nullptr, {});
    }
    game.BonusStates["Fly"]->OnStateStart(nullptr);
    for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(stage.GetMovieTime(Cat("FlyUp", reel)) > 0, reel == 1 || reel == 5) << reel;
}

// A press of spin ends the flight on its frame, with the meter's amount brought up to date.
TEST_F(QIM071Play, SpinEndsAFlightAtOnce) {
    ASSERT_TRUE(play.Enter("collection", "Bonus:Fly"));
    const double started = play.session.host.Time();
    play.Press();
    play.session.Step();
    play.session.host.ReleaseKey(dev::KeySpace);
    play.session.Step();
    EXPECT_NE(play.session.StateName(), "Bonus:Fly");
    EXPECT_LT(play.session.host.Time() - started, 0.1);
    Game& game = play.game();
    EXPECT_EQ(CollectionOf(game).collectionWin, game.Stage->GetBet() * 3);
}

}  // namespace
}  // namespace rw::test
