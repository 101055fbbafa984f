// The choice chain that families build into the transition to the free games: what it does when the host fails the
// request, answers it late or never, or answers within it.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

int answers = 0, rewinds = 0;

void CountAnswer(Game&) {
    ++answers;
}

void CountRewind(Component&) {
    ++rewinds;
}

// Rebuilds the intro's and the loop's lists at every intro: their movie and sound, then one counted component each.
void AddCountedComponents(Game& game) {
    for (const std::string_view name : {"TransitionIntro", "PickLoop"}) {
        List<Owned<Component>>& components = game.TransitionStates.Find(name)->As<TransitionState>().Components;
        components.resize(2);
        const Ref<Component> counted = game.Transition->Sprite("Counted", {});
        counted->Reset = CountRewind;
        components.push_back(Owned<Component>(counted));
    }
}

// Two areas side by side, a ten-second limit on the answer, and the results' restoring counted.
// Two choice areas side by side, and a chain of one intro, loop and reveal, which each fixture completes.
ChoiceChainAssets TwoAreaChain(Game& game) {
    List<ChoiceArea>& areas = game.Settings2->Ext<ChoiceSettings>().PickActivator;
    areas.clear();
    areas.push_back({{.left = 100, .top = 100, .right = 300, .bottom = 300}});
    areas.push_back({{.left = 400, .top = 100, .right = 600, .bottom = 300}});
    return {.introMovie = "Intro",
            .introSound = "Intro",
            .loopMovie = "Loop",
            .loopSound = "Loop",
            .revealMovie = "Reveal",
            .revealSound = "Reveal",
            .holdAct = false};
}

struct ChoiceChain : LayerTest {
    Game& game = Boot({});

    void SetUp() override {
        answers = rewinds = 0;
        ChoiceChainAssets assets = TwoAreaChain(game);
        assets.onSetup = AddCountedComponents;
        assets.onAnswer = CountAnswer;
        BuildChoiceChain(game, assets);
        StartIntro(10);
        for (int frame = 0; frame < 3 && Current() != "PickLoop"; ++frame) Frame();
        ASSERT_EQ(Current(), "PickLoop");
    }
    void Frame(std::optional<Point> press = std::nullopt) {
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.now += 0.1;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
    std::vector<std::string> Requests() { return testHost.log.Starting("DoPickProcess"); }
};

// A failed request chose nothing: the player chooses again, and the second choice goes to the host.
TEST_F(ChoiceChain, AFailedRequestGivesTheChoiceBack) {
    Frame(Point{200, 200});
    game.WAIT_FOR_SERVER_RESPONSE = false;
    game.SERVER_ERROR_MESSAGE = "The server did not answer";
    Frame();
    EXPECT_EQ(Current(), "PickLoop");
    EXPECT_EQ(game.MainUtility->pickChoice, 0);
    EXPECT_FALSE(game.SERVER_ERROR_MESSAGE);
    EXPECT_EQ(answers, 0);
    Frame(Point{500, 200});
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 1", "DoPickProcess 2"));
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
    EXPECT_EQ(answers, 1);
}

// A host that answers within the request: the results come back, once, before the loop hands over in that frame.
TEST_F(ChoiceChain, AnAnswerWithinTheRequestPutsTheResultsBackBeforeTheLoopEnds) {
    game.GameResults["Main"].acts[1].nextStageSpins = 10;
    testHost.answerPick = [this](int) {
        game.GameResults["Main"].acts[1].nextStageSpins = 99;
        game.WAIT_FOR_SERVER_RESPONSE = false;
    };
    Frame(Point{500, 200});
    EXPECT_EQ(Current(), "PickReveal");
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 10);
    EXPECT_EQ(answers, 1);
    Frame();
    EXPECT_EQ(answers, 1);
}

// Components that the family builds as the intro starts are in place when the chain's start rewinds them, and a second
// intro rebuilds them rather than adding to them.
TEST_F(ChoiceChain, ComponentsBuiltAsTheIntroStartsAreRewoundWithTheChain) {
    EXPECT_EQ(rewinds, 2);
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro"), loop = game.TransitionStates.Find("PickLoop");
    intro->OnStateStart(loop.get());
    EXPECT_EQ(rewinds, 4);
    EXPECT_EQ(intro->As<TransitionState>().Components.size(), 3u);
    EXPECT_EQ(loop->As<TransitionState>().Components.size(), 3u);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// A chain named by its family and played on its own stage: a press on an area's edge chooses, the host's answer stays in
// the results, and the reveal leads to the family's state without swapping the stages.
struct OwnStageChoice : LayerTest {
    Game& game = Boot({});

    void SetUp() override {
        List<ChoiceArea>& areas = game.Settings2->Ext<ChoiceSettings>().PickActivator;
        areas.clear();
        areas.push_back({{.left = 100, .top = 100, .right = 300, .bottom = 300}});
        BuildChoiceChain(game, {.introMovie = "Intro",
                                .introSound = "Intro",
                                .loopMovie = "Loop",
                                .loopSound = "Loop",
                                .revealMovie = "Reveal",
                                .revealSound = "Reveal",
                                .holdAct = false,
                                .introName = "choiceIntro",
                                .loopName = "choiceLoop",
                                .revealName = "choiceOutro",
                                .revealLeadsTo = "board",
                                .keepAnswer = true,
                                .edgesInside = true});
        game.GameResults["Main"].acts.push_back({});
        game.MainStates.Add(game.Make<State>("board"));
        game.CurrentMainState = game.TransitionStates.Find("choiceIntro");
    }
    void Frame(std::optional<Point> press = std::nullopt) {
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.now += 0.1;
        host::Frame(game);
    }
};

TEST_F(OwnStageChoice, TheAnswerStaysAndTheRevealLeadsToTheFamilysState) {
    for (int frame = 0; frame < 3 && game.CurrentMainState->Name != "choiceLoop"; ++frame) Frame();
    ASSERT_EQ(game.CurrentMainState->Name, "choiceLoop");
    EXPECT_TRUE(InChoiceLoop(game));
    testHost.answerPick = [this](int) {
        game.GameResults["Main"].acts[1].optionsList = {5};
        game.WAIT_FOR_SERVER_RESPONSE = false;
    };
    Frame(Point{100, 300});
    EXPECT_EQ(game.CurrentMainState->Name, "choiceOutro");
    EXPECT_EQ(game.GameResults["Main"].acts[1].optionsList, List<double>{5});
    const TransitionState& outro = game.TransitionStates.Find("choiceOutro")->As<TransitionState>();
    EXPECT_FALSE(outro.SwapStageCondition);
    EXPECT_EQ(std::get<std::string>(outro.NextState), "board");
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

bool SecondKeepsAnswer(Game& game) {
    return game.MainUtility->pickChoice == 2;
}

// The second option leads on to a state of the family's, chained as the choice is made.
void ToOwnRoad(Game& game) {
    if (game.MainUtility->pickChoice != 2) return;
    game.TransitionStates.Find("PickLoop")
        ->As<TransitionState>()
        .ChainWhileRunning(game.TransitionStates.Find("Board")->As<TransitionState>());
}

// Two options, of which the second keeps the host's answer and goes on to a link of its own.
struct ChoiceDecidesTheRoad : LayerTest {
    Game& game = Boot({});

    void SetUp() override {
        rewinds = 0;
        ChoiceChainAssets assets = TwoAreaChain(game);
        assets.onChosen = ToOwnRoad;
        assets.keepsAnswer = SecondKeepsAnswer;
        BuildChoiceChain(game, assets);
        const Ref<Component> counted = game.Transition->Sprite("Counted", {});
        counted->Reset = CountRewind;
        const Ref<TransitionState> board = game.Transition->New({counted}, game.Transition->Condition->TimeElapsed(1.0), std::nullopt);
        board->Name = "Board";
        game.TransitionStates["Board"] = board;
        StartIntro(10);
        for (int frame = 0; frame < 3 && Current() != "PickLoop"; ++frame) Frame();
        ASSERT_EQ(Current(), "PickLoop");
        testHost.answerPick = [this](int) {
            game.GameResults["Main"].acts[1].nextStageSpins = 99;
            game.WAIT_FOR_SERVER_RESPONSE = false;
        };
    }
    void Frame(std::optional<Point> press = std::nullopt) {
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.now += 0.1;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
};

TEST_F(ChoiceDecidesTheRoad, TheFirstOptionPutsTheResultsBackAndGoesOnToTheReveal) {
    Frame(Point{200, 200});
    EXPECT_EQ(Current(), "PickReveal");
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 10);
}

TEST_F(ChoiceDecidesTheRoad, TheSecondKeepsTheAnswerAndGoesOnToItsOwnLinkRewound) {
    const int before = rewinds;
    Frame(Point{500, 200});
    EXPECT_EQ(Current(), "Board");
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 99);
    EXPECT_GT(rewinds, before);
    EXPECT_TRUE(game.TransitionStates.Find("Board")->As<TransitionState>().IsInChain);
}

}  // namespace
}  // namespace rw::test
