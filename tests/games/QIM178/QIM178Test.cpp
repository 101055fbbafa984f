#include <gmock/gmock.h>

#include <algorithm>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The sound of each stop and bonus stop played, in order.
std::vector<std::string> LandingSounds(const Play& play) {
    std::vector<std::string> sounds;
    for (const std::string& line : play.Lines({"PlaySound \""}))
        if (line.find("\"ReelStop") != std::string::npos || line.find("\"BonusStop") != std::string::npos)
            sounds.push_back(line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1));
    return sounds;
}

// Unslammed, each column sounds once, as its bottom cell lands; smart cells play the next bonus stop in landing order, and a
// smart bottom cell plays it in place of its column's stop sound.
TEST(QIM178StopSounds, EachColumnSoundsOnceAndSmartCellsCountUp) {
    struct Case {
        std::string gaffe;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"no-win", {"ReelStop1", "ReelStop2", "ReelStop3", "ReelStop4", "ReelStop5"}},
        {"bonus", {"BonusStop1", "ReelStop1", "BonusStop2", "ReelStop2", "BonusStop3", "ReelStop3", "ReelStop4", "ReelStop5"}},
        {"scatter-at-the-bottom", {"BonusStop1", "ReelStop2", "ReelStop3", "ReelStop4", "ReelStop5"}},
    };
    // Column 1 at stop 7 shows its scatter in the bottom row; the other columns at 6 show none.
    const std::string bottomScatter =
        "[gaffes.scatter-at-the-bottom]\nstops = [7, 6, 6, 6, 6, 7, 6, 6, 6, 6, 7, 6, 6, 6, 6, 7, 6, 6, 6, 6]\n";
    for (const Case& c : cases) {
        Play play(PackConfig("game-QIM178", bottomScatter));
        play.Start(c.gaffe);
        ASSERT_TRUE(play.Until("Main:spin"));
        ASSERT_TRUE(play.Until(c.gaffe == "bonus" ? "Main:bell" : "Main:idle"));
        EXPECT_EQ(LandingSounds(play), c.sounds) << c.gaffe;
        // Every stop sound is centred.
        for (const std::string& line : play.Lines({"PlaySound \"ReelStop"})) EXPECT_TRUE(line.ends_with(" pan=0")) << line;
    }
}

// A slam lands every cell at once: the burst plays two stop sounds, or none when two have played already in the spin.
TEST(QIM178StopSounds, ASlamsBurstPlaysAtMostTwo) {
    for (const int before : {0, 2}) {
        Play play(PackConfig("game-QIM178"));
        ASSERT_TRUE(play.Enter("no-win", "Main:spin"));
        for (int frame = 0; frame < 2000 && static_cast<int>(LandingSounds(play).size()) < before; ++frame) play.session.Step();
        ASSERT_EQ(LandingSounds(play).size(), before);
        play.Press();
        ASSERT_TRUE(play.Until("Main:idle"));
        EXPECT_EQ(LandingSounds(play).size(), 2u) << before;
    }
}

// Under the cap the pop-up shows the games added; reaching or passing it the games still added; at the cap, or past it, the
// cap alone, never a negative count.
TEST(QIM178Retrigger, ThePopUpFollowsTheCapOf130) {
    Play play(PackConfig("game-QIM178"));
    Game& game = play.game();
    game.GameResults["Bonus"].acts = {{}};
    struct Case {
        int shown, added, branch;
    };
    for (const Case& c : {Case{120, 5, 1}, {120, 10, 2}, {125, 10, 2}, {130, 5, 4}, {131, 5, 4}}) {
        game.BonusUtility->totalFreeSpinsMeter = c.shown;
        game.GameResults["Bonus"].acts[1].nextStageSpins = c.added;
        EXPECT_EQ(game.Transition->GetRetriggerBranch(), c.branch) << c.shown << " + " << c.added;
    }
}

// The clock time of the first trace line that holds the text.
double TimeOf(const Play& play, std::string_view text) {
    const std::vector<std::string> lines = play.Lines({text});
    return lines.empty() ? -1 : std::stod(lines.front().substr(lines.front().find(' ')));
}

// The intro swaps the stages 1.5 s after it starts, and its text shows the free games of the main act as the intro started,
// though the act changes under it.
TEST(QIM178Transitions, TheIntroSwapsAtItsOwnTimeAndKeepsTheCountOfItsStart) {
    Play play(PackConfig("game-QIM178"));
    play.Start("bonus");
    for (int frame = 0; frame < 20000 && play.Lines({"string \"FreeGamesAwarded\""}).empty(); ++frame) play.session.Step();
    const std::vector<std::string> states = play.States();
    const auto intro = std::find_if(states.begin(), states.end(), [](const std::string& s) { return s.starts_with("Main:Transition"); });
    ASSERT_NE(intro, states.end());
    const std::string into = *intro;
    host::Act& act = *play.game().FindCurrentAct("Main");
    const std::string awarded = std::to_string(act.nextStageSpins);
    act.nextStageSpins += 1;
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_NEAR(TimeOf(play, "state Bonus:" + into.substr(5)) - TimeOf(play, "state " + into), 1.5, 0.05);
    const std::vector<std::string> texts = play.Lines({"string \"FreeGamesAwarded\""});
    ASSERT_THAT(texts, Not(IsEmpty()));
    for (const std::string& text : texts) EXPECT_THAT(text, testing::HasSubstr("\"" + awarded + "\""));
}

// A retrigger's pop-up with its count and the retrigger sound, for 3 s; the intro's movie stands at the background's corner.
TEST(QIM178Retrigger, ThePopUpShowsTheGamesAddedWithItsSound) {
    Play play(PackConfig("game-QIM178"));
    play.Start("retrigger");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_THAT(play.Lines({"movie \"TransitionIntro\" 0 -34 "}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.trace.clear();
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    ASSERT_THAT(play.Lines({"sprite \"RetriggerPopup\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"string \"RetriggerSpins\" \"10\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"FGRetriggerIntro\""}), testing::SizeIs(1));
    const std::vector<std::string> popUp = play.Lines({"sprite \"RetriggerPopup\""});
    const double shown = std::stod(popUp.back().substr(popUp.back().find(' '))) - std::stod(popUp.front().substr(popUp.front().find(' ')));
    EXPECT_NEAR(shown, 3.0, 0.05);
}

}  // namespace
}  // namespace rw::test
