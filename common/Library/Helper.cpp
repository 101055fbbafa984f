// The framework's toolbox: hit tests, held keys, the click-area dim, rounding, dumps, skipping a spin and the call profiler.
#include "common/Library/Helper.h"

#include <cmath>
#include <vector>

#include "common/Legacy/Input.h"
#include "common/Library/Debug.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/SkipAnswer.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// What the helpers learn when they load.
struct HelperState {
    bool scaledBuild = false;
    Ref<Profiler> profiler;
};

bool StrictlyInside(Point mouse, const Area& area) {
    return area.x < mouse.x && mouse.x < area.x + area.width && area.y < mouse.y && mouse.y < area.y + area.height;
}

// With the click areas shown, every button tested and not pressed in this frame is drawn dimmed.
bool ButtonPressed(Game& game, const Area* button) {
    if (!button) return false;
    const bool pressed = game.Input->GetMouseButtonReleased(MOUSE_LEFT) && StrictlyInside(game.Input->GetMouseCoords(), *button);
    if (!pressed && game.Debug && game.Debug->Flags.DrawClickAreas) DrawRectArea(game, *button);
    return pressed;
}

void ClearAnimateMatrix(StageUtility& self) {
    ClearCellMarks(self.game.Utility(), self.game.Utility().AnimateMatrix);
}

void PrintInto(Game& game, const Tree& value, std::string_view name, int indent, std::vector<std::pair<Tree, std::string>>& printed,
               const std::string& path) {
    const std::string margin(indent * 4, ' ');
    if (!value.IsTable()) {
        const std::string text = value.IsText()   ? Cat("\"", value.Text(), "\"")
                                 : value.IsFlag() ? ToLower(value.Text())
                                                  : std::string(value.Text());
        game.Print("{}[{}] => {}", margin, name, text);
        return;
    }
    for (const auto& [table, where] : printed)
        if (table == value) return game.Print("{}[{}] => *{}", margin, name, where);
    printed.emplace_back(value, path);
    game.Print("{}[{}] => {{", margin, name);
    for (const Tree::Entry& entry : value.Entries())
        PrintInto(game, entry.value, entry.key, indent + 1, printed, Cat(path, path.empty() ? "" : ".", entry.key));
    for (int item = 1; item <= value.Items().size(); ++item)
        PrintInto(game, value.Items()[item], Cat(item), indent + 1, printed, Cat(path, path.empty() ? "" : ".", item));
    game.Print("{}}}", margin);
}

// What a skipped state puts back when it ends.
struct Skipped {
    bool pending = false;
    BodyOf<&State::exec> body;
    BodyOf<&State::OnStateEnd> end;
};

void EndSkip(State& self, State*) {
    Skipped& skipped = self.Ext<Skipped>();
    self.exec = skipped.body;
    self.OnStateEnd = skipped.end;
    skipped.pending = false;
}

Ref<State> SkipToNewBet(State& self) {
    Game& game = self.game;
    game.Slot->StopAllSounds();
    std::string next = (*game.Utility().newBet)();
    // The bonus's spin state waits for the host's answer that the new bet asked for.
    if (game.InBonus() && self.Name == "spin") next = "wait";
    const SkipAnswer& answer = game.SlotState->Ext<SkipAnswer>();
    const Ref<State> state = answer.Resolve ? answer.Resolve(self, next) : self.DeriveNextState(next);
    // A new bet that leaves the game where it is (idle with a bet that the credits do not cover, a wait whose new request
    // waits too) brings no change of state to end the skip. It ends here and the state's own frame runs: else every frame
    // would draw nothing, read no input and ask for a new bet again.
    if (!IsNamed(state.get(), self.Name)) return state;
    if (next == "spin") {
        // A spin that the host answered at once is a new spin in the same state, entered again as from the wait: the skip's
        // end stands for the skipped spin's own, its routines go, and the end and start events start the new spin's sounds.
        StateMachine& machine = *game.SlotState;
        machine.lastState = self;
        machine.ChangeState(self, self);
    } else {
        EndSkip(self, nullptr);
    }
    return self.exec();
}

void OnSkipThisSpin(Game& game) {
    HandleSkipThisSpin(game);
}

void Load(Game& game) {
    HelperState& state = game.Ext<HelperState>();
    state.scaledBuild = game.host.xBridge && game.host.xBridge->Enabled;
    state.profiler = game.Make<Profiler>();
    game.ButtonPressed = ButtonPressed;
    game.Event->New("SkipThisSpin");
    game.Event->Register("SkipThisSpin", OnSkipThisSpin);
    for (StageUtility* utility : {game.MainUtility.get(), game.BonusUtility.get()})
        if (utility) utility->ClearAnimateMatrix = ClearAnimateMatrix;
}

const Module module{"Library/Helper", Load};

}  // namespace

// The marks take the window's shape, so that award parsing and the layers find a mark for every visible cell.
void ClearCellMarks(const StageUtility& utility, Grid<bool>& marks) {
    for (int reel = 1; reel <= utility.VisibleSymbols.size(); ++reel)
        if (const int rows = utility.VisibleSymbols[reel].size(); rows > 0) marks.Grow(reel).Grow(rows);
    for (List<bool>& reel : marks)
        for (bool& cell : reel) cell = false;
}

bool ButtonMayBePressed(Game& game) {
    const auto& hook = game.ButtonPressed;
    if (!hook.IsPlain(ButtonPressed) || (game.Debug && game.Debug->Flags.DrawClickAreas)) return true;
    return MouseMayBeReleased(game);
}

bool ButtonPressing(Game& game, const Area* button) {
    return button && game.Input->GetMouseButton(MOUSE_LEFT) && StrictlyInside(game.Input->GetMouseCoords(), *button);
}

bool EitherKeyHeld(Game& game, int left, int right) {
    return game.Input->GetKey(left) || game.Input->GetKey(right);
}

bool CircleButtonPressed(Game& game, const Circle* button) {
    return button && game.Input->GetMouseButtonReleased(MOUSE_LEFT) &&
           PointInCircle(game.Input->GetMouseCoords(), button->x, button->y, button->r);
}

bool PointInRect(Point point, double x, double y, double width, double height) {
    return x <= point.x && point.x <= x + width && y <= point.y && point.y <= y + height;
}

bool PointInRect(Point point, const Area& area) {
    return PointInRect(point, area.x, area.y, area.width, area.height);
}

bool MouseIn(Game& game, const Area& area) {
    return PointInRect(game.Input->GetMouseCoords(), area);
}

bool PointInCircle(Point point, double x, double y, double r) {
    return (point.x - x) * (point.x - x) + (point.y - y) * (point.y - y) <= r * r;
}

void DrawRectArea(Game& game, const Area& area) {
    DrawRectArea(game, area.x, area.y, area.width, area.height);
}

void DrawRectArea(Game& game, double x, double y, double width, double height) {
    // The dim sprite is 4 pixels square.
    game.Slot->DrawSprite("common_Dim", x, y, game.Layer("DrawnRectArea"), Surface::GenerateColor(0.7, 1, 1, 1), nullptr,
                          std::ceil(width / 4), std::ceil(height / 4));
}

void RewindMovieCheck(Surface& object, std::string_view movie) {
    if (object.MovieIsDone(movie)) object.RewindMovie(movie);
}

double RoundNumber(double number) {
    const double floor = std::floor(number);
    return number - floor >= 0.5 ? floor + 1 : floor;
}

double GetCrossbridgeScale(const Game& game) {
    const HelperState* const state = game.FindExt<HelperState>();
    return state && state->scaledBuild && game.host.xBridge ? game.host.xBridge->Scale : 1.0;
}

Point GetGameScale(const Game& game) {
    if (!std::isfinite(game.GAME_SCALE_X) || !std::isfinite(game.GAME_SCALE_Y))
        Fail("the host's game scale is {} by {}, which is no scale", NumberText(game.GAME_SCALE_X), NumberText(game.GAME_SCALE_Y));
    return {game.GAME_SCALE_X, game.GAME_SCALE_Y};
}

void Quillon(Game& game, std::string_view event, std::initializer_list<host::BridgeValue> arguments) {
    if (host::Bridge* const bridge = game.host.bridge; bridge && bridge->Offers(event)) bridge->Send(event, arguments);
}

void PrintTable(Game& game, const Tree& value) {
    std::vector<std::pair<Tree, std::string>> printed;
    if (value.IsTable()) {
        printed.emplace_back(value, "");
        for (const Tree::Entry& entry : value.Entries()) PrintInto(game, entry.value, entry.key, 0, printed, entry.key);
        for (int item = 1; item <= value.Items().size(); ++item) PrintInto(game, value.Items()[item], Cat(item), 0, printed, Cat(item));
    } else {
        game.Print("{}", value.Text(""));
    }
    game.Print("");
}

void HandleSkipThisSpin(Game& game) {
    // Before the first frame there is nothing under way to skip.
    if (!game.CurrentState()) return;
    State& state = *game.CurrentState();
    Skipped& skipped = state.Ext<Skipped>();
    // A second skip before the state ends keeps the state's own steps, not the first skip's.
    if (!std::exchange(skipped.pending, true)) {
        skipped.body = state.exec;
        skipped.end = state.OnStateEnd;
    }
    state.exec = SkipToNewBet;
    state.OnStateEnd = EndSkip;
}

void Profiler::Init() {
    const auto follow = [this](AnyHook& hook) {
        if (hook.probe == this) return;
        earlier_[&hook] = hook.probe;
        hook.probe = this;
    };
    for (AnyHook* hook : game.Hooks()) follow(*hook);
    for (const Ref<Object>& object : game.Objects())
        for (AnyHook* hook : object->Hooks()) follow(*hook);
}

// Reading the clock is itself a call of a hook, which is passed over.
double Profiler::Milliseconds() {
    reading_ = true;
    const double now = game.Now() * 1000;
    reading_ = false;
    return now;
}

void Profiler::Enter(const AnyHook& hook, std::source_location caller) {
    if (const auto found = earlier_.find(&hook); found != earlier_.end() && found->second) found->second->Enter(hook, caller);
    if (!reading_) running_.push_back({&hook, Milliseconds()});
}

void Profiler::Leave(const AnyHook& hook) noexcept {
    if (const auto found = earlier_.find(&hook); found != earlier_.end() && found->second) found->second->Leave(hook);
    if (reading_ || running_.empty() || running_.back().hook != &hook) return;
    const double took = Milliseconds() - running_.back().start;
    running_.pop_back();
    if (!enabled) return;
    Record& record = functions[NameOfCall(hook)];
    record.time = took;
    ++record.count;
}

Profiler& ProfilerOf(Game& game) {
    return *game.Ext<HelperState>().profiler;
}

}  // namespace rw
