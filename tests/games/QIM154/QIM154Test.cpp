#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"
#include "games/QIM154/QIM154.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Three reels full of the bonus symbol, winning, never make a stack; three of M1 do, in the main stage whose layout switch
// is off.
TEST(QIM154StackCheck, BonusSymbolsNeverStackWhileOthersDoThoughTheMainSwitchIsOff) {
    {
        Play play(PackConfig("game-QIM154"));
        play.Start("bonus-stack");
        ASSERT_TRUE(play.Until("Main:winCycle"));
        EXPECT_FALSE(play.Lines({"movie \"B1\""}).empty());
        EXPECT_THAT(play.Lines({"movie \"B1_3Reels\""}), IsEmpty());
    }
    Play play(PackConfig("game-QIM154"));
    play.Round("superstack");
    EXPECT_FALSE(play.Lines({"movie \"M1_3Reels\""}).empty());
}

// Sets the main stage's six reels of four rows, each reel one symbol whole, marks reel `won`'s second cell winning, and
// gives the stacks found as {first reel, width}.
std::vector<std::pair<int, int>> StacksOf(Game& game, const std::vector<std::string>& reels, int won) {
    StageUtility& utility = *game.MainUtility;
    const auto index = [&](const std::string& name) {
        for (int symbol = 0;; ++symbol)
            if (game.Stage->GetSymbolName(symbol) == name) return symbol;
    };
    for (int reel = 1; reel <= static_cast<int>(reels.size()); ++reel)
        for (int segment = 1; segment <= 4; ++segment) {
            utility.VisibleSymbols[reel][segment] = index(reels[reel - 1]);
            utility.AnimateMatrix.Grow(reel).Grow(segment) = reel == won && segment == 2;
        }
    game.VisibleSymbolAttr->UpdateAll();
    StackCheckOf(game)();
    std::vector<std::pair<int, int>> found;
    for (const SuperStack& stack : *utility.stackMovies) found.emplace_back(stack.startReel, stack.width);
    return found;
}

// A reel topped by a bonus symbol ends the run before it and starts none that another reel continues.
TEST(QIM154StackCheck, AReelOfBonusSymbolsEndsARunAndStartsNone) {
    Play play(PackConfig("game-QIM154"));
    Game& game = play.game();
    EXPECT_THAT(StacksOf(game, {"M1", "M1", "M1", "B1", "F9", "F8"}, 1), ElementsAre(std::pair(1, 3)));
    EXPECT_THAT(StacksOf(game, {"B1", "M1", "M1", "M1", "F9", "F8"}, 2), ElementsAre(std::pair(2, 3)));
    EXPECT_THAT(StacksOf(game, {"B1", "B1", "B1", "F9", "F8", "F7"}, 1), IsEmpty());
}

// The intro's text is the award as it stood when the intro began, whatever the act says later, before and after the swap.
TEST(QIM154Transitions, TheIntroKeepsTheSpinsAwardedThroughTheSwap) {
    Play play(PackConfig("game-QIM154"));
    Game& game = play.game();
    EXPECT_EQ(GetSpinsAwarded(game), "");
    play.Start("superstack-bonus");
    const State* const intro = &*game.TransitionStates["TransitionIntro"];
    for (int frame = 0; frame < 20000 && game.CurrentMainState.get() != intro; ++frame) play.session.Step();
    ASSERT_EQ(game.CurrentMainState.get(), intro);
    // Its first frame starts it.
    play.session.Step();
    const std::string spins = GetSpinsAwarded(game);
    ASSERT_EQ(spins, Cat(game.FindCurrentAct("Main")->nextStageSpins));
    game.FindCurrentAct("Main")->nextStageSpins += 5;
    const std::size_t before = play.trace.size();
    const double start = game.Now();
    std::optional<double> swapped;
    for (int frame = 0; frame < 20000 && play.session.StateName() != "Bonus:freeSpinMeterRollup"; ++frame) {
        play.session.Step();
        if (!swapped && game.StageName() == "Bonus") swapped = game.Now() - start;
    }
    // At the fixed 1.5 s, not the layout's 0.4 s.
    ASSERT_TRUE(swapped);
    EXPECT_NEAR(*swapped, 1.5, 0.05);
    int shown = 0;
    for (std::size_t line = before; line < play.trace.size(); ++line)
        if (play.trace[line].find("string \"TranIntroFont\"") != std::string::npos) {
            EXPECT_THAT(play.trace[line], HasSubstr(Cat("\"", spins, "\""))) << play.trace[line];
            ++shown;
        }
    // Drawn from the start, through the swap at 1.5 s, to the movie's end at 2.5 s.
    EXPECT_GT(shown, 120);
}

// Square looping symbol movies of 256, and the reels where the layout puts them.
TEST(QIM154Settings, MoviesOf256LoopAndTheReelsStandWhereTheLayoutSays) {
    Play play(PackConfig("game-QIM154"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.symbolAnimationWidth, 256);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationHeight, 256);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 1).x, 100);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 1).y, 80);
}

}  // namespace
}  // namespace rw::test
