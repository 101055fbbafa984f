#include "devhost/Session.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "host/Entry.h"
#include "host/Stages.h"

namespace rw::dev {
namespace {

// Whether the main stage is in this state, as its name "Main:<state>" says, without composing that name: the session asks
// several times a frame.
bool InMainState(const Game* game, std::string_view state) {
    if (!game || host::CurrentStageName(*game) != "Main") return false;
    const Ref<State>& current = game->CurrentMainState;
    return current && current->Name == state;
}

// The main win cycle, or its return from a bonus (or a pick), where a round that won waits for the player's next press.
bool InMainWinCycle(const Game* game) {
    return InMainState(game, "winCycle") || InMainState(game, "returnFromBonusWinCycle");
}

// The stage in play and the name of its state, which make the session's name of the state.
struct StatePieces {
    std::string_view stage, state;
    bool inState = false;

    // Whether the text is "stage:state", or the stage alone when it has no state.
    bool Name(const std::string& text) const {
        return text.size() == stage.size() + (inState ? state.size() + 1 : 0) && text.starts_with(stage) && text.ends_with(state) &&
               (!inState || text[stage.size()] == ':');
    }
    std::string Composed() const { return inState ? Cat(stage, ":", state) : std::string(stage); }
};

StatePieces PiecesOf(const Game* game) {
    StatePieces pieces;
    if (!game) return pieces;
    pieces.stage = host::CurrentStageName(*game);
    const Ref<State>& state = pieces.stage == "Bonus" ? game->CurrentBonusState : game->CurrentMainState;
    if (state) pieces.inState = true, pieces.state = state->Name;
    return pieces;
}

}  // namespace

Session::Session(const Config& config, std::string_view platform, std::uint64_t seed, double fps) : host(config, platform, seed), fps(fps) {
    if (!(fps >= 1 && fps <= 1000)) throw ConfigError("run", "--fps", Cat("is ", NumberText(fps), "; frames a second are from 1 to 1000"));
}

Session::~Session() = default;

void Session::Boot() {
    const Config& config = host.config;
    // A reload keeps the level that the player chose; the first boot plays from the configuration's.
    const int betLevel = frame > 0 ? host.GetBetLevel() : config.wallet.betLevel;
    host.recorder.BeginFrame(0, host.Time(), 0);
    game = host::LoadGame(host.host, {.layers = config.layers,
                                      .settingsModule = config.settingsModule,
                                      .bonusSettingsModule = config.bonusSettingsModule,
                                      .hasBonus = config.hasBonus,
                                      .debugOverlay = config.debugOverlay});
    host.Attach(*game);
    // Every event of the game's bus goes into the trace.
    if (game->Event && !game->Event->observer)
        game->Event->observer =
            Callback::Capturing([&recorder = host.recorder](Game&, const EventArgs& event) { recorder.Line("event", event.name); });
    game->PLATFORM = host.platform;
    game->PUBLISHER = host.publisher;
    // The stage start-up flags of this host's generation: the main stage's maths flags.
    if (game->STAGE_INIT_FLAGS) game->STAGE_INIT_FLAGS = host.GetMathFlags("Main");
    // An older host publishes them before the game loads, and the older reels choose their drawers by them as they load
    // (an independent stage's cells are drawn at their display cells): given only now, they choose again.
    const bool older = config.layers.front().name == "archive";
    if (older && game->Reel) game->Reel->Configure();
    // Loading ran the modules of both stages, their platform and the first stage start; launching is the host's to say. The
    // current root launches itself on the prototype, the older one nowhere.
    if (!game->IsPrototype() || older) host::OnGameLaunch(*game);
    transitionsBesideStates_ = older;
    // The game's stage set-up chose level 1 as it loaded; the host tells it the level it plays at.
    host.SetBetLevel(betLevel);
    host::OnBetLevelChange(*game, host.GetBetLevel());
    host.Started();
    Observe();
    lostState_ = false;
}

void Session::Step() {
    ++frame;
    const double delta = frame > 1 ? 1 / fps : 0;
    host.Advance(delta);
    host.recorder.BeginFrame(frame, host.Time(), delta);
    host.BeginFrame(frame);
    if (probe) probe->Before(*this);
    // A host-driven transition runs the game's legacy entries: the name with "Start" once, then the name each frame until the
    // game ends it with an empty name. The current generation's entries are states that run in place of the game's. The older
    // generation's are procedures, which change no state and run beside the current one; that state holds while they play,
    // as their movies say from their first drawing on, and from the start, so that the step that asked does not ask again.
    Ref<State> procedure;
    bool inTransition = false;
    if (const std::optional<std::string> started = host.TakeTransitionRequest()) {
        inTransition = true;
        procedure = game->SlotStates.Find(Cat(*started, "Start"));
        if (procedure && transitionsBesideStates_) game->TransitionPlaying = true;
    } else if (const std::string& running = host.Transition(); !running.empty()) {
        procedure = game->SlotStates.Find(running);
        inTransition = static_cast<bool>(procedure);
    }
    if (!inTransition || transitionsBesideStates_) {
        if (AtRest()) host.OfferPopups();
        const bool had = static_cast<bool>(game->CurrentState());
        host::Frame(*game);
        lostState_ = had && !game->CurrentState();
    }
    if (procedure && transitionsBesideStates_)
        procedure->exec();
    else if (procedure)
        (*procedure)();
    if (probe) probe->After(*this);
    Observe();
    // Observe has just brought the last state up to date.
    host.ShowLevelUps(lastState_, stateSince_);
    host.EndFrame();
    if (host.TakeReloadRequest()) {
        host.Print("reloading the game's modules");
        game.reset();
        Boot();
    }
}

std::string_view Session::StageName() const {
    return game ? host::CurrentStageName(*game) : "Main";
}

std::string_view Session::MainStateName() const {
    if (!game || host::CurrentStageName(*game) != "Main") return {};
    const Ref<State>& current = game->CurrentMainState;
    return current ? std::string_view(current->Name) : std::string_view();
}

const std::string& Session::StateName() const {
    // Asked several times a frame, and the name seldom changes: composed again only when it does.
    const StatePieces pieces = PiecesOf(game.get());
    if (!pieces.Name(stateName_)) stateName_ = pieces.Composed();
    return stateName_;
}

bool Session::AtRest() const {
    return InMainState(game.get(), "idle") && !host.RequestPending() && host.Transition().empty();
}

bool Session::IdleDrew() const {
    if (!game || host::CurrentStageName(*game) != "Main") return false;
    const Ref<State>& ran = game->SlotState->lastState;
    return ran && ran->Name == "idle";
}

bool Session::AtRestInWinCycle() const {
    // A state entered on this frame starts on the next, so until then the meters and flags are the last round's. An act that
    // follows (a respin's) is still to be shown.
    // The state first: it is the cheapest question, and most frames are in another.
    if (!InMainWinCycle(game.get())) return false;
    const auto results = game->GameResults.find("Main");
    if (results != game->GameResults.end() && game->MainUtility->CurrentAct < results->second.acts.size()) return false;
    // So is a stage that the act leads to, which the development platform holds back while the credits do not cover the bet.
    const std::optional<std::string>& next = game->CurrentAct().nextStageKey;
    if (game->IsPrototype() && next && !next->empty() && *next != "Main") return false;
    // The return's win cycle may go on cycling the bonus's awards: once its roll-up is over, it waits for the press all the same.
    const bool shown = game->MainUtility->allAwardsShown || InMainState(game.get(), "returnFromBonusWinCycle");
    return game->SlotState->lastState.get() == game->CurrentMainState.get() && shown && !game->TransitionPlaying &&
           !game->RollupPlayer->IsRollingUp() && !host.RequestPending() && host.Transition().empty();
}

bool Session::SettledInWinCycle() {
    return AtRestInWinCycle() && game->MainUtility->credits == host.GetCredits();
}

bool Session::ReturnRollsUp() const {
    return InMainState(game.get(), "returnFromBonusWinCycle") && game->RollupPlayer->IsRollingUp();
}

bool Session::LastWinRunsOut() {
    // The return from a bonus leads into its win cycle by itself, and a press there would spin again.
    if (InMainState(game.get(), "returnFromBonus")) return true;
    if (!InMainWinCycle(game.get())) return false;
    const auto results = game->GameResults.find("Main");
    if (results != game->GameResults.end() && game->MainUtility->CurrentAct < results->second.acts.size()) return false;
    return !AtRestInWinCycle() || game->MainUtility->credits == host.GetCredits();
}

void Session::Observe() {
    // Against the last state's own name, which is composed only when the state changes.
    const StatePieces pieces = PiecesOf(game.get());
    if (pieces.Name(lastState_)) return;
    lastState_ = pieces.Composed();
    stateSince_ = host.Time();
    ++states[lastState_];
    host.recorder.Line("state", lastState_);
}

}  // namespace rw::dev
