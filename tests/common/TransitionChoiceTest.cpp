// A choice screen's transition has an acknowledge rule of its own, which the platforms' shared rule, installed after the
// families, does not replace: the player's choice reaches the host on every platform, and the other transitions keep the
// platform's rule.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/TransitionState.h"
#include "host/Entry.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

// The choice that the player made, once the host has it.
struct Chosen {
    int choice = 0;
};

// Three choice areas side by side: a left press on one sends its number to the host, and the choice is made once the host
// has answered.
bool ChoiceMade(TransitionState& self) {
    Game& game = self.game;
    int& choice = game.Ext<Chosen>().choice;
    if (!choice && game.Input->GetBufferedMouseButton(MOUSE_LEFT)) {
        const Point pointer = game.Input->GetMouseCoords();
        for (int area = 1; area <= 3; ++area)
            if (pointer.x >= 100 * area && pointer.x < 100 * area + 50 && pointer.y >= 100 && pointer.y < 150) {
                choice = area;
                game.WAIT_FOR_SERVER_RESPONSE = true;
                game.host.evaluator->DoPickProcess(area);
            }
    }
    return choice && !game.WAIT_FOR_SERVER_RESPONSE;
}

Ref<State> Stay(State& self) {
    return self;
}

void LoadTransitions(Game& game) {
    Transition& transition = *game.Transition;
    const Ref<State> after = game.Make<State>("afterChoice");
    after->exec = Stay;
    game.MainStates.Add(after);
    for (const bool own : {true, false}) {
        const Ref<TransitionState> state = transition.New({}, (*transition.Condition->Acknowledge)(), std::nullopt);
        state->Name = own ? "ChoiceLoop" : "Acknowledged";
        state->NextState = std::string("afterChoice");
        if (own) state->Acknowledge = ChoiceMade;
        game.TransitionStates.Add(state);
    }
}

const Module transitions{"families/CHOICETEST", "Transitions", LoadTransitions};

struct ChoiceCase {
    const char* platform;
    const char* subDirectory;
};

// The host of the platform, set up before the game boots on it.
struct PlatformHost {
    explicit PlatformHost(const ChoiceCase& platform) {
        testHost.platform = platform.platform;
        testHost.subDirectory = platform.subDirectory;
    }
    TestHost testHost;
};

class TransitionChoice : public testing::TestWithParam<ChoiceCase>, public PlatformHost {
protected:
    TransitionChoice() : PlatformHost(GetParam()) {
        // What the touch platforms' meter panel draws on.
        for (const std::string_view layer : {"TransitionFromBonus", "XPMeter"}) game.LYT.Set(Cat("LAYERS.", layer), 100);
    }
    void Enter(std::string_view transition) {
        game.CurrentMainState = game.TransitionStates.Find(transition);
        Frame();
    }
    void Frame(std::set<int> buttons = {}, std::set<int> keys = {}, Point pointer = {}) {
        testHost.buttonsPressed = std::move(buttons);
        testHost.keysPressed = std::move(keys);
        testHost.mouse = {pointer.x, pointer.y};
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }

    std::unique_ptr<Game> owned = host::LoadGame(testHost.host, {.layers = {{"common"}, {"families/CHOICETEST"}}});
    Game& game = *owned;
};

TEST_P(TransitionChoice, TheChoiceReachesTheHostAndTheOtherTransitionsKeepTheSharedRule) {
    TransitionState& choice = game.TransitionStates.Find("ChoiceLoop")->As<TransitionState>();
    TransitionState& other = game.TransitionStates.Find("Acknowledged")->As<TransitionState>();
    // The spin key, which the development platform's shared rule accepts, ends only the transition without a rule of its own.
    const bool prototype = std::string_view(GetParam().platform) == "PROTOTYPE";
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_FALSE(choice.StateDoneCondition->Evaluate(&choice, 0.0));
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_EQ(other.StateDoneCondition->Evaluate(&other, 0.0), prototype);

    Enter("ChoiceLoop");
    // A press beside the areas chooses nothing.
    Frame({MOUSE_LEFT}, {}, {170, 120});
    EXPECT_EQ(Current(), "ChoiceLoop");
    EXPECT_THAT(testHost.log.Starting("DoPickProcess"), testing::IsEmpty());
    Frame({MOUSE_LEFT}, {}, {210, 120});
    EXPECT_THAT(testHost.log.Starting("DoPickProcess"), testing::ElementsAre("DoPickProcess 2"));
    // The transition holds until the host has answered.
    Frame();
    EXPECT_EQ(Current(), "ChoiceLoop");
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "afterChoice");

    // Without a rule of its own a transition ends by the platform's, on a press anywhere.
    Enter("Acknowledged");
    Frame({MOUSE_LEFT}, {}, {700, 700});
    EXPECT_EQ(Current(), "afterChoice");
}

INSTANTIATE_TEST_SUITE_P(Platforms, TransitionChoice,
                         testing::Values(ChoiceCase{"PROTOTYPE", ""}, ChoiceCase{"SMARTPHONE", "MOBILE"}, ChoiceCase{"TABLET", "MOBILE"}),
                         [](const auto& info) { return std::string(info.param.platform); });

}  // namespace
}  // namespace rw::test
