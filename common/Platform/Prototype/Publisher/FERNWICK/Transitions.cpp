// The fortune transitions: a message over the fortune screens that hands the picture beneath from the state it came from to
// the state it leads to at its midpoint. One stays in the stage; the other swaps the stages there.
#include "common/Library/Events.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// Plays the two fortune transitions frame by frame, both timed from the state's StartTime and the
// layout's total time. Each frame presents the state beneath, then the message components over it,
// and asks Ending whether to go on. PrepareNext changes the state beneath once per play, which is
// why StartPlay has to clear its flag at every start. The transition into the bonus must also swap
// the stages before that change, since the lookup begins with the current stage.
double TotalTime(Game& game) {
    return game.LYT.Number("FEATURE.TRANSITION.TOTAL_TIME");
}

// The stage's table, then the transitions, then the main stage's.
Ref<State> Lookup(Game& game, std::string_view name) {
    // The first table that knows the name wins, so a stage's own state hides a transition or a
    // main state of the same name. A name found nowhere gives null.
    if (Ref<State> state = game.States().Find(name)) return state;
    if (Ref<State> state = game.TransitionStates.Find(name)) return state;
    return game.MainStates.Find(name);
}

// Once past the midpoint: the state it leads to becomes the one drawn beneath, prepared once.
void PrepareNext(TransitionState& self, double elapsed) {
    FortuneTransitionPlay& play = self.Ext<FortuneTransitionPlay>();
    // With a total of 4 seconds this passes in the first frame later than 2 seconds, and the flag
    // then keeps later frames out.
    if (play.hasInitedNextState || !(elapsed > TotalTime(self.game) / 2)) return;
    const std::string* const next = std::get_if<std::string>(&self.NextState);
    // Only a target given by name is looked up. With any other target, or an unknown name, nothing
    // is drawn beneath for the second half.
    self.SubState = next ? Lookup(self.game, *next) : nullptr;
    if (self.SubState) self.SubState->PrepareRendering();
    play.hasInitedNextState = true;
}

void Present(TransitionState& self, double elapsed) {
    if (self.SubState) self.SubState->TransitionCallback();
    for (const Owned<Component>& component : self.Components) component->Present(elapsed, self.Layer);
    self.OnStateUpdate();
}

StateTarget Ending(TransitionState& self, double elapsed) {
    // Returning the transition itself means that it goes on. It does so while the condition is
    // missing or unmet, and also for as long as no target has been set.
    if (!self.StateDoneCondition || !self.StateDoneCondition->Evaluate(&self, elapsed) ||
        std::holds_alternative<std::monostate>(self.NextState))
        return Ref<State>(self);
    return self.NextState;
}

Ref<State> FeatureFrame(TransitionState& self) {
    const double elapsed = self.game.Now() - self.StartTime;
    PrepareNext(self, elapsed);
    Present(self, elapsed);
    return self.DeriveNextTransition(Ending(self, elapsed));
}

Ref<State> IntoBonusFrame(TransitionState& self) {
    const double elapsed = self.game.Now() - self.StartTime;
    Present(self, elapsed);
    // The swap comes at the midpoint or after it, while PrepareNext waits until the midpoint is
    // past, so the stages have changed before the next state is looked up.
    if (!self.StagesHaveSwapped && elapsed >= TotalTime(self.game) / 2) self.SwapStages();
    const StateTarget next = Ending(self, elapsed);
    // Covers a done condition met before the midpoint: the stages must still change before the
    // transition is left.
    if (!std::holds_alternative<Ref<State>>(next) && !self.StagesHaveSwapped) self.SwapStages();
    // After the swap the state it leads to is looked up in the stage now current.
    PrepareNext(self, elapsed);
    return self.DeriveNextTransition(next);
}

void StartPlay(Previous<&State::OnStateStart> previous, State& self, State* last) {
    // The flag outlives a play because the transition object is reused. Left set, it would keep
    // the next play from changing the picture beneath.
    self.Ext<FortuneTransitionPlay>().hasInitedNextState = false;
    previous(self, last);
}

void AnnounceFinish(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    self.game.Event->TriggerOnCondition("FinishFortuneWheelFeature", true, 0, false);
}

void AnnounceStart(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.Event->TriggerOnCondition("StartFortuneWheelFeature", true, 0, false);
}

Components MessageComponents(Game& game) {
    Transition& transition = *game.Transition;
    const double fadeIn = game.LYT.Number("FEATURE.TRANSITION.FADE_IN_TIME");
    const double fadeOut = game.LYT.Number("FEATURE.TRANSITION.FADE_OUT_TIME");
    const double total = TotalTime(game);
    const auto faded = [&](Word asset, int layer) {
        // The four times are fade-in start, fade-in end, fade-out start and end. With a total of 3
        // and fades of 0.5 they are 0, 0.5, 2.5 and 3.
        return transition.Position(transition.AlphaBlend(transition.Sprite(std::move(asset)), 0.0, fadeIn, total - fadeOut, total, false),
                                   {0.0, 0.0}, Number(layer), {});
    };
    // The message's asset is set before each play.
    return {faded(Word(), 12), faded("FWTransitionIntro", 11), faded("FWTransitionIntro_Top", 11),
            transition.Sound("FeatureTransition", false, 0.0)};
}

void Load(Game& game) {
    game.Ext<FortuneTransitions>().featureTransitionMap = {
        {"FortuneBaseSpin", "IntroTransitionMessage1"},  {"FortuneBonusSpin", "IntroTransitionMessage2"},
        {"FortuneWildSpin", "IntroTransitionMessage3"},  {"FortunePickBonus", "IntroTransitionMessage4"},
        {"FortunePickStake", "OutroTransitionMessage1"}, {"FortunePickStakeNoWin", "OutroTransitionMessage2"}};
    Fortune(game).nextFeature.reset();
    Transition& transition = *game.Transition;
    // The total time is read once here for the end, while the midpoint reads the layout again in
    // each frame. Both transitions share this condition.
    const Ref<Condition> done = transition.Condition->TimeElapsed(TotalTime(game));

    const Ref<TransitionState> feature = transition.New(MessageComponents(game), done, std::nullopt);
    feature->Name = "FortuneSpinFeature";
    feature->exec = FeatureFrame;
    feature->OnStateStart.Wrap(AnnounceFinish);
    // The last wrapper runs first: StartPlay clears the flag, then AnnounceFinish lets the
    // original start run and triggers its event.
    feature->OnStateStart.Wrap(StartPlay);
    feature->OnStateEnd.Wrap(AnnounceStart);
    game.TransitionStates.Add(feature);

    const Ref<TransitionState> intoBonus = transition.IntoBonus(MessageComponents(game), done, std::nullopt);
    intoBonus->Name = "FortuneSpinIntoBonus";
    intoBonus->exec = IntoBonusFrame;
    intoBonus->OnStateStart.Wrap(StartPlay);
    game.TransitionStates.Add(intoBonus);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/Transitions", Load};

}  // namespace
}  // namespace rw
