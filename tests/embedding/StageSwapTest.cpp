// The stage swap through the host's entry points alone: a host that answers it plays the free spins and comes back, and one
// that answers it wrongly, or not at all, is told what it must do.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "tests/embedding/MinimalHost.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What the bell, the transitions and the free spins read besides the standard game's layout.
void AddBonusLayout(MinimalHost& minimal) {
    for (const auto& [path, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LAYERS.ReelFade", "-15"},
             {"LAYERS.Bonus.FreeGamesCounter", "85"},
             {"ROLLUP.STANDARD.Bonus.NUM_ROLLUP", "3"},
             {"ROLLUP.STANDARD.Bonus.ROLLUP_1", "1"},
             {"ROLLUP.STANDARD.Bonus.ROLLUP_2", "5"},
             {"ROLLUP.STANDARD.Bonus.TERM_OFFSET", "0"},
             {"PRESENTATION.ANIMATE.ZOOM.EASING_FUNCTION", "outQuad"},
             {"PRESENTATION.ANIMATE.ZOOM.SCALE_UP_TIMER", "0.25"},
             {"PRESENTATION.ANIMATE.ZOOM.SCALE_DOWN_TIMER", "0.25"},
             {"PRESENTATION.ROLLUP_POPUP_HOLD_TIME", "1"},
             {"PRESENTATION.ROLLUP_POPUP_FADE_TIME", "0.5"},
         })
        minimal.layout.Set(path, Tree(value));
}

// Plays until the host's spin is at rest in the main stage, or the frames run out; the stages that the frames ran in.
std::vector<std::string> PlayRound(MinimalHost& minimal, Game& game, int frames) {
    std::vector<std::string> stages{std::string(host::CurrentStageName(game))};
    minimal.spacePressed = true;
    for (int frame = 0; frame < frames; ++frame) {
        minimal.Frame();
        if (stages.back() != host::CurrentStageName(game)) stages.emplace_back(host::CurrentStageName(game));
        const std::string_view state = host::CurrentStateName(game);
        if (frame > 2 && stages.size() > 1 && stages.back() == "Main" && (state == "idle" || state == "winCycle")) break;
    }
    return stages;
}

TEST(StageSwap, AHostThatAnswersTheSwapPlaysTheFreeSpinsAndComesBackWithTheMetersAtItsCredits) {
    MinimalHost minimal;
    AddBonusLayout(minimal);
    const std::unique_ptr<Game> game = host::LoadGame(minimal.host, {.layers = {{"common"}}});
    minimal.Started(*game);
    minimal.result = Trigger(3);
    minimal.bonus = FreeSpins(3);
    minimal.bonus[2].win = 40;
    minimal.bonus[2].acts[1] = Spin(true).acts[1];
    minimal.bonus[2].acts[1].win = 40;
    minimal.bonus[2].acts[1].awards[1].win = 40;

    EXPECT_THAT(PlayRound(minimal, *game, 60 * 120), ElementsAre("Main", "Bonus", "Main"));
    EXPECT_THAT(minimal.swaps, ElementsAre("Main", "Bonus"));
    EXPECT_EQ(minimal.bonusPlayed, 3);
    EXPECT_EQ(minimal.credits, 100000 - 100 + 40);
    for (int frame = 0; frame < 60 * 20 && host::StageMeters(*game, "Main").credits != minimal.credits; ++frame) minimal.Frame();
    EXPECT_EQ(host::StageMeters(*game, "Main").credits, minimal.credits);
}

// Each wrong answer stops the game with an error that names the call the host is to make, where the game would otherwise
// stand in no state, or run the bonus without its preparation.
TEST(StageSwap, AHostThatAnswersTheSwapWronglyOrNotAtAllIsToldWhatToDo) {
    struct Case {
        const char* what;
        std::function<void(MinimalHost&, Game&)> arrange;
        const char* told;
    };
    const Case cases[] = {
        {"no swap at all", [](MinimalHost& minimal, Game&) { minimal.swap = [] {}; }, "returned without swapping from the stage \"Main\""},
        {"the stage made current and not prepared",
         [](MinimalHost& minimal, Game& game) { minimal.swap = [&game] { game.Stage = game.BonusStage; }; },
         "made the stage \"Bonus\" current and did not prepare it"},
        {"the bonus reels never rested", [](MinimalHost& minimal, Game&) { minimal.restsBonus = false; },
         "host::RestReels(game, \"Bonus\", visible, above, below)"},
    };
    for (const Case& wrong : cases) {
        MinimalHost minimal;
        AddBonusLayout(minimal);
        const std::unique_ptr<Game> game = host::LoadGame(minimal.host, {.layers = {{"common"}}});
        wrong.arrange(minimal, *game);
        minimal.Started(*game);
        minimal.result = Trigger(2);
        minimal.bonus = FreeSpins(2);
        std::string message;
        try {
            PlayRound(minimal, *game, 60 * 60);
        } catch (const rw::Error& error) {
            message = error.what();
        }
        EXPECT_THAT(message, HasSubstr(wrong.told)) << wrong.what;
        EXPECT_THAT(message, HasSubstr("host::")) << wrong.what;
    }
}

TEST(StageSwap, ASwapToAStageThatTheGameHasNotIsAnError) {
    MinimalHost minimal;
    const std::unique_ptr<Game> game = host::LoadGame(minimal.host, {.layers = {{"common"}}, .hasBonus = false});
    minimal.restsBonus = false;
    minimal.Started(*game);
    EXPECT_THROW(host::SwapToStage(*game, "Bonus"), rw::Error);
    EXPECT_THROW(host::RestReels(*game, "Pick", {}, {}, {}), rw::Error);
    EXPECT_EQ(host::CurrentStageName(*game), "Main");
}

}  // namespace
}  // namespace rw::test
