#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/Library/State.h"
#include "common/Transition/Conditions.h"

namespace rw {

// Where a transition goes when it is done: nowhere yet, a state by name, or the next transition state of its chain.
using StateTarget = std::variant<std::monostate, std::string, Ref<State>>;

// A state that presents its components over the game every frame, swaps the stages once when its swap condition holds, and
// goes to NextState when its done condition holds. Links of a chain are written head first: `head.Chain(second.Chain(third))`.
struct TransitionState : Kind<TransitionState, State> {
    TransitionState(Game& game, std::string_view name) : Kind(game, name) {}

    // Presented every frame in order; a copy of the state owns copies of them.
    List<Owned<Component>> Components;
    Owned<Condition> StateDoneCondition;
    // None: this state never swaps.
    Owned<Condition> SwapStageCondition;
    int Layer = 0;
    bool IsInitial = true, IsTerminal = true, IsInChain = false;
    StateTarget NextState;
    // Drawn underneath through its TransitionCallback.
    Ref<State> SubState;
    std::string StageAtStart;
    bool StagesHaveSwapped = false;
    double StartTime = 0;
    // Written by pick conditions.
    int PickIndex = 0;

    // The transitions' own derivation; the plain one stays in DeriveNextState.
    HOOK(DeriveNextTransition, Ref<State>(const StateTarget& next));
    HOOK(SwapStages, void());
    HOOK(StartTransitionChain, void(State* previous));
    HOOK(EndTransitionChain, void(State* next));
    // Called every frame after the components, when a builder gives it a body.
    HOOK(OnStateUpdate, void());
    // This transition's own acknowledge rule, such as a choice screen's hit test: when it has a body, the acknowledge
    // conditions that the state evaluates ask it in place of the game's shared rule, which platforms replace.
    HOOK(Acknowledge, bool(std::optional<double> t));

    // Makes next follow this one; gives this one.
    TransitionState& Chain(TransitionState& next);
    // The same while the chain runs, as a choice made in it decides its continuation: the links from next on join the
    // chain, their assets rewound as the chain's start would have rewound them.
    TransitionState& ChainWhileRunning(TransitionState& next);
    TransitionState& Last();
    // The next link, or none when the chain ends here.
    TransitionState* NextLink() const;
    // This link and those after it, each once.
    std::vector<TransitionState*> Links();
    // The state that the chain leads to by name, or none.
    const std::string* FinalName();
};

// A transition that presents one of several lists, chosen when it is entered, through its inner transition state.
struct BranchState : Kind<BranchState, State> {
    BranchState(Game& game, std::string_view name) : Kind(game, name) {}
    using Chooser = Body<Game, int()>;

    // By index from 1; the entries at 0, when given, come first in every other list when the branch is built.
    std::map<int, Ref<ComponentList>> Presentations;
    Chooser choose;
    Ref<TransitionState> InnerState;
    StateTarget NextState;
    Ref<State> SubState;
    int Layer = 0;
};

// What follows a swap of the stages, whoever made it: the platform's settings reload for the swap, and a stage that changed
// rebuilds its resting symbols' attributes and starts its banner cycle afresh. The older generation's swap reloads the
// settings as at any other time (`reloadAsSwap` false).
void FollowStageSwap(Game& game, std::string_view stageBefore, bool reloadAsSwap = true);

// A swap that a game's own transition code makes: the host's swap, its "SwapStages:<stage>" event, and what follows it.
void SwapStagesAndFollow(Game& game);

// Names the state and puts it among the game's transition states under that name.
void AddTransitionState(Game& game, std::string_view name, const Ref<TransitionState>& state);

// A transition that the host drives through `SlotStates`: it calls "<name>Start" once, then "<name>" every frame until the body
// ends the transition with `StartTransition("")` of `Slot`. The two entries forward to the game's functions, and no transition
// state of the name stays, so that finishing an act hands the name to the host.
using LegacyStep = void (*)(Game&);
namespace detail {
template <LegacyStep Step>
Ref<State> RunLegacyStep(State& self) {
    Step(self.game);
    return self;
}
void AddLegacyEntries(Game& game, std::string_view name, BodyOf<&State::exec> start, BodyOf<&State::exec> body);
}  // namespace detail
template <LegacyStep Start, LegacyStep Body>
void AddLegacyTransition(Game& game, std::string_view name) {
    detail::AddLegacyEntries(game, name, detail::RunLegacyStep<Start>, detail::RunLegacyStep<Body>);
}

// A draw layer of the layout's LAYERS, read when a transition is built; 0 where the layout has none.
int TransitionLayer(const Game& game, std::string_view name);

// The stage under a transition: its symbols, its interface and banners, and the picture of the interrupted state.
void DrawStageUnderTransition(Game& game, const Ref<State>& below);

// A branch's lists as it presents them: where an entry at 0 is given, every other list is a new one of the entry's
// components followed by its own.
std::map<int, Ref<ComponentList>> WithCommonPresentations(Game& game, const std::map<int, Ref<ComponentList>>& presentations);

// The fourth argument of Movie: the common movie's delay, or, on cabinets that show transitions on every display, whether
// the movie is the stage's own rather than a shared asset. Any value but false or none counts as that flag.
struct MovieStart {
    static constexpr bool omittable = true;
    MovieStart() = default;
    MovieStart(Number delay) : value(std::move(delay)) {}
    MovieStart(double delay) : value(Number(delay)) {}
    MovieStart(int delay) : value(Number(static_cast<double>(delay))) {}
    MovieStart(bool flag) : value(flag) {}

    // The delay; none for a flag.
    Number Delay() const;
    bool IsSet() const;

    std::variant<Number, bool> value;
};

// `game.Transition`: the constructors of components, modifiers and transition states, and the conditions.
struct Transition : Kind<Transition> {
    using Kind::Kind;

    HOOK(Movie, Ref<Component>(Word asset, Flag loop, Number duration, const MovieStart& start));
    HOOK(Animation, Ref<Component>(Word asset, Flag loop, Number duration));
    // With the flag, a cabinet's sound is the stage's own rather than a shared asset.
    HOOK(Sound, Ref<Component>(Word asset, Flag loop, Number delay, bool stageAsset));
    // Plays on after its transition has ended.
    HOOK(EnduringSound, Ref<Component>(Word asset, Flag loop, Number delay));
    HOOK(Sprite, Ref<Component>(Word asset, const ColorValues& color));
    // Orientation "center" when left out. With the flag, a cabinet draws the text with the stage rather than the shared assets.
    HOOK(Text, Ref<Component>(Word font, Word text, Word orientation, const ColorValues& color, bool stageObject));
    HOOK(CreditRollup, Ref<Component>(Number delay, Value<Money> win, Number postPause));
    HOOK(AlphaBlend, Ref<Component>(const Ref<Component>& child, Number fadeInStart, Number fadeInDone, Number fadeOutStart,
                                    Number fadeOutDone, Flag loop));
    HOOK(AlphaText, Ref<Component>(Word font, Word text, Number fadeInStart, Number fadeInDone, Number fadeOutStart, Number fadeOutDone,
                                   Word orientation, const ColorValues& color, Flag loop));
    HOOK(Move, Ref<Component>(const Ref<Component>& child, const PointValues& start, const PointValues& finish, Number duration,
                              std::optional<int> layerOverride));
    // Places the component and every one below it; gives the component.
    HOOK(Position, Ref<Component>(const Ref<Component>& component, const PointValues& position, std::optional<Number> z,
                                  const std::optional<ScaleValues>& scale));

    HOOK(New, Ref<TransitionState>(const Components& components, const Ref<rw::Condition>& done, std::optional<Ref<rw::Condition>> swap));
    // Leads to "freeSpinMeterRollup" and tells the bridge that the bonus starts.
    HOOK(IntoBonus, Ref<TransitionState>(const Components& components, const Ref<rw::Condition>& done, std::optional<Ref<rw::Condition>> swap));
    // Leads to "returnFromBonus".
    HOOK(FromBonus, Ref<TransitionState>(const Components& components, const Ref<rw::Condition>& done, std::optional<Ref<rw::Condition>> swap));
    HOOK(Branch, Ref<BranchState>(const BranchState::Chooser& choose, const std::map<int, Ref<ComponentList>>& presentations,
                                  const Ref<rw::Condition>& done, std::optional<Ref<rw::Condition>> swap));
    // The lists for spins added, spins added up to the cap, one spin, and the limit reached.
    HOOK(Retrigger, Ref<BranchState>(const BranchState::Chooser& limitChooser, const Ref<ComponentList>& addSpins,
                                     const Ref<ComponentList>& addSpinsWithCap, const Ref<ComponentList>& addOneSpin,
                                     const Ref<ComponentList>& limitReached,
                                     const Ref<rw::Condition>& done, std::optional<Ref<rw::Condition>> swap));

    Owned<Conditions> Condition;
    Owned<struct TransitionLookupTable> Lookup;
    Owned<struct TransitionDemo> Demo;

    // The parts of the standard transitions that later layers replace.
    // The total-win text of the bonus; without a win, of the bonus win meter.
    HOOK(GetMathscreenString, std::string(std::optional<Money> win));
    // Which retrigger pop-up shows: 1 spins added, 2 spins added up to the cap, 3 one spin, 4 the cap reached.
    GAME_HOOK(GetRetriggerBranch, int());
    HOOK(SetUpRetriggerComponents, void());
    // "AddSpins", "AddSpinsWithCap", "AddOneSpin" and "LimitReached"; the retrigger transition shares them.
    std::map<std::string, Ref<ComponentList>, std::less<>> RetriggerComponents;
    // Of the states that New has built: each is named "Transition<count>".
    int built = 0;
};

// The free spins that the main stage's current act awards, as text; read from the main results whichever stage is in play,
// since an intro's text outlasts its swap. "" before there is an act.
std::string FreeSpinsWon(Game& game);
// The bonus win meter in money format, read every frame: the total that a return from the bonus shows.
std::string TotalBonusWin(Game& game);

// A centred text that fades by the layout's PRESENTATION values whose keys begin with the prefix, read when it is built:
// "TRANSITION.OUTRO_FONT_" gives OUTRO_FONT_FADEIN, OUTRO_FONT_FADEIN_DURATION, OUTRO_FONT_FADEOUT and OUTRO_FONT_FADEOUT_DURATION.
Ref<Component> LayoutFadingText(Transition& transition, std::string_view font, Word text, std::string_view prefix,
                                Word orientation = "center");

// The same text faded by the INTRO_FONT_ or OUTRO_FONT_ values of PRESENTATION.TRANSITION as they stand at each frame.
Ref<Component> LiveFadingText(Transition& transition, std::string_view font, Word text, bool outro);

// The framework's math screen, its times read from the layout now: the movie and the bonus total fading by the OUTRO keys on
// the layer TransitionFromBonus, the sound playing on; it ends with the movie and swaps at SWAP_STAGE_OUTRO_TIME.
Ref<TransitionState> StandardMathscreen(Game& game);

// A plain transition into or out of the free games: the movie and the sound of one asset, then the rest. It swaps the stages
// at 1.5 s, or when the movie ends first, and ends with the movie; an enduring sound plays on after it.
Ref<TransitionState> FixedTransition(Transition& transition, std::string_view asset, bool intoBonus, const Components& rest = {},
                                     bool enduringSound = false);

// When a text starts and finishes fading in, and starts and finishes fading out, in seconds of its transition.
struct TextFade {
    double inStart = 0, inDone = 0, outStart = 0, outDone = 0;
};

// The plain math screen of "BonusToMathscreen", with the bonus total fading as given.
Ref<TransitionState> FixedMathscreen(Transition& transition, const TextFade& totalWinFade, bool enduringSound = false);

// The fixed free-games table of plain transitions: "TransitionIntro", "Mathscreen" with the bonus total fading as given, and
// "BonusComplete".
void SetFixedFreeGameTransitions(Game& game, const TextFade& totalWinFade, bool enduringMathscreenSound);

}  // namespace rw
