// The developer overlay: asset-call log, value watches, slowdown and a breakpoint browser, drawn over the running game.
#include "common/DebugOverlay.h"

#include <algorithm>

#include "common/Library/Debug.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

using Overlay = DebugOverlay;

constexpr int OverlayLayer = 15;
// The components run alpha, red, green, blue.
constexpr Color Red{1, 1, 0, 0};
constexpr Color Green{1, 0, 1, 0};
// Snapshots and watches stop here, so a table that holds itself does not recurse without end.
constexpr int DeepestValue = 10;
// The place of the break and the hook calls above it, at most five of them; the "Globals" entry
// comes on top of this number.
constexpr int SnapshotFrames = 6;

Overlay& OverlayOf(Game& game) {
    return *game.DBO;
}

void Text(Overlay& dbo, std::string_view text, double x, double y, double scale, const Tint& color = {}) {
    dbo.game.Slot->DrawString(dbo.font, text, x, y, OverlayLayer, Align::Left, color, scale, scale, {});
}

// Scaled as Text scales its drawing, so the click areas built from this width match what is on the
// screen.
double TextWidth(Overlay& dbo, std::string_view text, double scale) {
    return dbo.game.Slot->GetStringPixelWidth(dbo.font, text) * scale;
}

// Puts the newest entry first. A description still in the list is not entered again, so the first
// value and time stand until a drawing function drops the entry. The value is cloned, so the entry
// keeps what the table held at the time of the call.
void Remember(Overlay::Fifo& fifo, double now, std::string_view description, const Tree& value, double timeout) {
    if (std::ranges::any_of(fifo, [&](const Overlay::Recent& entry) { return entry.description == description; })) return;
    fifo.push_front({std::string(description), value.Clone(), now, timeout});
}

bool Expired(const Overlay::Recent& entry, double now) {
    return now - entry.time > entry.tout;
}

// --- Asset calls -------------------------------------------------------------------------------------------------------

Surface* SurfaceNamed(Game& game, std::string_view name) {
    if (name == "MainStage") return game.MainStage.get();
    if (name == "BonusStage") return game.BonusStage.get();
    if (name == "Slot") return game.Slot.get();
    if (name == "Top") return game.Top.get();
    if (name == "DigitalTopper") return game.DigitalTopper.get();
    if (name == "Kelpad") return game.Kelpad.get();
    if (name == "DigitalGlass") return game.DigitalGlass.get();
    return nullptr;
}

// What the settings say of this operation on this object, at the time of the call.
struct Intercept {
    // Null where the settings name no such operation for the surface. This pointer and the label
    // point into assets.Settings, so an Intercept is for use within one call and must not outlive
    // a change of the lists.
    const Overlay::AssetObject* object = nullptr;
    std::string_view label;
};

// Searched anew at each call, so switching an object's enabled or logged takes effect with the
// next call. Objects are matched by the surface they name, not by text, and the first match in the
// map's key order wins.
Intercept Find(Surface& surface, std::string_view operation) {
    Game& game = surface.game;
    for (const auto& [kind, settings] : OverlayOf(game).assets.Settings)
        for (const Overlay::Operation& op : settings.operations) {
            if (op.name != operation) continue;
            for (const Overlay::AssetObject& object : settings.objects)
                if (SurfaceNamed(game, object.name) == &surface) return {&object, op.label};
        }
    return {};
}

// Gives a row such as "PS-Ms: name" for a sound played on the main stage. The overlay shows equal
// rows once while the first is still listed, but the print goes out for every call.
void Log(Surface& surface, const Intercept& intercept, std::string_view asset, std::string_view rest = {}) {
    Game& game = surface.game;
    Overlay& dbo = OverlayOf(game);
    const std::string description = Cat(intercept.label, "-", intercept.object->label, ": ", asset, rest);
    Remember(dbo.assets.fifo, game.Now(), description, {}, dbo.assets.timeout);
    game.Print("{}", description);
}

// Named arrays rather than literals, because a string literal cannot be a template argument, and
// Intercepted takes its operation as one.
constexpr char PlaySound[] = "PlaySound", StopSound[] = "StopSound", DrawMovie[] = "DrawMovie", RewindMovie[] = "RewindMovie",
               MovieIsDone[] = "MovieIsDone", MovieExists[] = "MovieExists", DrawSprite[] = "DrawSprite";

// Runs the host's operation unless the object is switched off, and logs it when asked.
template <auto Member, const char* Operation, class Result, class... Args>
Result Intercepted(Previous<Member> previous, Surface& self, std::string_view name, Args... arguments) {
    // As a string_view the operation is compared by its text, and at compile time, which the if
    // constexpr branches below need.
    constexpr std::string_view operation = Operation;
    const Intercept intercept = Find(self, operation);
    // An operation that the settings do not list for this surface goes straight through, unlogged.
    if (!intercept.object) return previous(self, name, arguments...);
    const bool passes = intercept.object->enabled, logged = intercept.object->logged;
    if constexpr (std::is_void_v<Result>) {
        if (passes) previous(self, name, arguments...);
        if (logged) Log(self, intercept, name);
    } else {
        // A switched-off object answers true, so that nothing waits on it.
        Result result{};
        if (passes)
            result = previous(self, name, arguments...);
        else if constexpr (std::is_same_v<Result, bool>)
            result = true;
        // A switched-off call is logged too, so the log shows what the game asked for and not only
        // what ran.
        if (logged) {
            // The choice has to be made at compile time: result.id exists for a Voice but not for
            // a bool, so a plain if would not compile for the movie operations.
            if constexpr (operation == PlaySound)
                Log(self, intercept, name, Cat(" Ch: ", result.id));
            else if constexpr (operation == MovieExists)
                Log(self, intercept, name, Cat(": ", result ? "true" : "false"));
            else
                Log(self, intercept, name);
        }
        return result;
    }
}

// The types listed after each name are the hook's result and its arguments after the asset name;
// they must follow the hook's signature in Surface. A new operation needs its name constant above
// and a branch here, or it is only reported as one that cannot be intercepted.
void InterceptOperation(Surface& surface, std::string_view operation) {
    if (operation == PlaySound)
        surface.PlaySound.Wrap(Intercepted<&Surface::PlaySound, PlaySound, Voice, std::optional<std::string_view>>);
    else if (operation == StopSound)
        surface.StopSound.Wrap(Intercepted<&Surface::StopSound, StopSound, void>);
    else if (operation == DrawMovie)
        surface.DrawMovie.Wrap(Intercepted<&Surface::DrawMovie, DrawMovie, bool, double, double, int, double, double, const Tint&,
                                           const Rect*, const MovieOptions&>);
    else if (operation == RewindMovie)
        surface.RewindMovie.Wrap(Intercepted<&Surface::RewindMovie, RewindMovie, void>);
    else if (operation == MovieIsDone)
        surface.MovieIsDone.Wrap(Intercepted<&Surface::MovieIsDone, MovieIsDone, bool>);
    else if (operation == MovieExists)
        surface.MovieExists.Wrap(Intercepted<&Surface::MovieExists, MovieExists, bool>);
    else if (operation == DrawSprite)
        surface.DrawSprite.Wrap(Intercepted<&Surface::DrawSprite, DrawSprite, void, double, double, int, const Tint&, const Rect*, double,
                                            double, const SpriteOptions&>);
    else
        surface.game.Print("<!> The debug overlay cannot intercept {}", operation);
}

// Wraps what the settings list at this moment; a surface that does not exist yet is skipped. Each
// listing adds a wrapper, so an operation should stand under one kind only for a surface, or its
// calls would pass through two wrappers and be printed twice.
void InterceptAll(Overlay& dbo) {
    for (const auto& [kind, settings] : dbo.assets.Settings)
        for (const Overlay::AssetObject& object : settings.objects)
            if (Surface* const surface = SurfaceNamed(dbo.game, object.name))
                for (const Overlay::Operation& operation : settings.operations) InterceptOperation(*surface, operation.name);
}

// The short labels become the prefix of a log row. "MovieExists" can be intercepted as well but is
// not listed here, so it stays unwrapped unless the settings gain it before the overlay first
// starts.
std::map<std::string, Overlay::AssetKind, std::less<>> DefaultSettings() {
    const List<Overlay::AssetObject> stages{{"MainStage", "Ms"}, {"BonusStage", "Bs"}};
    const List<Overlay::AssetObject> screens{{"MainStage", "Ms"},     {"BonusStage", "Bs"}, {"Top", "Tp"},
                                             {"DigitalTopper", "Dt"}, {"Kelpad", "Kp"},     {"Slot", "St"}};
    List<Overlay::AssetObject> sound = stages;
    sound.push_back({"Slot", "St"});
    return {{"sound", {sound, {{"PlaySound", "PS"}, {"StopSound", "SS"}}}},
            {"movie", {screens, {{"DrawMovie", "DM"}, {"RewindMovie", "RM"}, {"MovieIsDone", "MID"}}}},
            {"static", {screens, {{"DrawSprite", "DS"}}}}};
}

// --- Drawing the log and the watches -----------------------------------------------------------------------------------

void DrawAssets(Overlay& dbo) {
    auto& assets = dbo.assets;
    const double now = dbo.game.Now();
    Text(dbo, "Assets:", assets.drawX, assets.drawY, assets.scale);
    double x = assets.drawX, offset = assets.seperationY;
    for (auto entry = assets.fifo.begin(); entry != assets.fifo.end(); ++entry) {
        // New entries go in at the front with the same assets.timeout, so behind the first expired
        // entry the rest are older still and can go with it. The loop must stop here, since the
        // erase ends the iterator's use.
        if (Expired(*entry, now)) {
            assets.fifo.erase(entry, assets.fifo.end());
            break;
        }
        const double y = assets.drawY + offset;
        // Seconds within a ten-second span, to keep the column narrow: 123.5 s gives 123500 ms,
        // the remainder 3500, and the text "3.500".
        const long milliseconds = static_cast<long>(entry->time * 1000);
        Text(dbo, entry->description, x, y, assets.scale);
        Text(dbo, fmt::format("{:.3f}", (milliseconds % 10000) / 1000.0), x + 380, y, assets.scale);
        offset += assets.seperationY;
        // The first column starts one row down to leave room for the title, later ones level with
        // it. With rows 30 apart the first holds offsets 30 to 570, as 600 reaches the limit, and
        // the next holds 0 to 570.
        if (offset >= 570 + assets.seperationY) {
            x += assets.seperationX;
            offset = 0;
        }
    }
}

// One watched value: a plain one in a row, a table as its label and then its entries, deeper ones further in.
void DrawValue(Overlay& dbo, std::string_view label, const Tree& value, double& y, int depth) {
    // The y is shared by reference through the recursion: each row moves it on, so whatever
    // follows a table starts beneath its last entry.
    auto& vars = dbo.vars;
    if (!value.IsTable()) {
        const std::string row = depth == 0 ? Cat(label, ": ", value.Text("", "")) : Cat("[", label, "]: ", value.Text("", ""));
        Text(dbo, row, vars.drawX + (depth == 0 ? 0 : vars.tabWidth * depth), y, vars.scale);
        y += vars.seperationY;
        return;
    }
    // A watched table's own row stands in one tab; a nested table's row stands with its siblings, its entries one tab in.
    Text(dbo, depth == 0 ? Cat(label, ": ") : Cat("[", label, "]: "), vars.drawX + vars.tabWidth * std::max(depth, 1), y, vars.scale);
    y += vars.seperationY;
    // A table at the deepest level still gets its own row, but its entries are left out.
    if (depth >= DeepestValue) return;
    for (const Tree::Entry& entry : value.Entries()) DrawValue(dbo, entry.key, entry.value, y, depth + 1);
    for (int item = 1; item <= value.Items().size(); ++item) DrawValue(dbo, Cat(item), value.Items()[item], y, depth + 1);
}

// A watch may reach for things that do not exist at the moment, such as a stage not yet entered.
// Its Error becomes an absent value, which both DrawGlobals and Snapshot leave out, so one failing
// watch does not stop the others.
Tree Evaluate(Game& game, const Overlay::Watched& watched) {
    try {
        return watched.expression(game);
    } catch (const Error&) {
        return {};
    }
}

void DrawGlobals(Overlay& dbo) {
    auto& vars = dbo.vars;
    Text(dbo, "Globals:", vars.drawX, vars.drawY, vars.scale);
    double y = 140;
    for (const Overlay::Watched& watched : vars.list)
        if (const Tree value = Evaluate(dbo.game, watched); !value.IsAbsent()) DrawValue(dbo, watched.label, value, y, 0);
}

void DrawLocals(Overlay& dbo) {
    auto& vars = dbo.vars;
    const double now = dbo.game.Now();
    Text(dbo, "Locals:", vars.drawX, vars.drawY, vars.scale);
    // SnH can give each entry its own timeout, so an expired one may stand anywhere in the list;
    // cutting at the first, as DrawAssets does, would drop live entries too.
    std::erase_if(vars.fifo, [now](const Overlay::Recent& entry) { return Expired(entry, now); });
    double y = 140;
    for (const Overlay::Recent& entry : vars.fifo) DrawValue(dbo, entry.description, entry.val, y, 0);
}

void HandleKeys(Overlay& dbo) {
    Game& game = dbo.game;
    InputObject& input = *game.Input;
    if (input.GetBufferedKey(KEY_F2)) dbo.bp.enabled = !dbo.bp.enabled;
    if (input.GetBufferedKey(KEY_F3)) dbo.assets.enabled = !dbo.assets.enabled;
    if (input.GetBufferedKey(KEY_F4)) {
        auto& vars = dbo.vars;
        // F4 steps through off, globals, locals and off again. The old flag is kept because the
        // next line overwrites it: from globals on, global_enabled turns false and local_enabled
        // takes the saved true; from locals on, both turn false.
        const bool globals = vars.global_enabled;
        vars.global_enabled = !globals && !vars.local_enabled;
        vars.local_enabled = globals;
    }
    const bool control = EitherKeyHeld(game, KEY_LCONTROL, KEY_RCONTROL);
    // Only leaves a request; TakeUserBreak carries it out during the interface render.
    if (input.GetBufferedKey(KEY_B) && control) dbo.userBreak = true;
    // S alone adds one step of slowdown, Ctrl+S ends the slowdown, and Alt+S forgets the time
    // already lost to it. Since ClockLessSlowdown subtracts that time, forgetting it moves the
    // game clock forward by as much.
    if (input.GetBufferedKey(KEY_S)) {
        if (EitherKeyHeld(game, KEY_LMENU, KEY_RMENU))
            dbo.slow_time = 0;
        else if (control)
            dbo.slow = 0;
        else
            dbo.slow += dbo.slow_step;
    }
}

void Update(Overlay& dbo) {
    if (dbo.assets.enabled) DrawAssets(dbo);
    if (dbo.vars.global_enabled) DrawGlobals(dbo);
    if (dbo.vars.local_enabled) DrawLocals(dbo);
    if (dbo.bp.enabled) Text(dbo, "BP", 10, 50, 0.7, Red);
    // Keys come last, so a view switched here changes with the next frame.
    HandleKeys(dbo);
}

// --- The breakpoint browser --------------------------------------------------------------------------------------------

std::vector<Overlay::Node> NodesOf(const Tree& table, int depth) {
    // Turns a table into nodes of plain text, so the browser shows the values as they were at the
    // break. A nested table becomes "[key]" with children, any other value "key:" with its text.
    // The caller starts at depth 1, and tables at the deepest level get no children, which ends
    // the recursion.
    std::vector<Overlay::Node> nodes;
    const auto add = [&](std::string_view key, const Tree& value) {
        if (value.IsTable())
            nodes.push_back({Cat("[", key, "]"), "", depth < DeepestValue ? NodesOf(value, depth + 1) : std::vector<Overlay::Node>()});
        else
            nodes.push_back({Cat(key, ":"), std::string(value.Text("", "")), {}});
    };
    for (const Tree::Entry& entry : table.Entries()) add(entry.key, entry.value);
    // Items are numbered from 1 and come after the named entries, in the same order as the watches
    // draw them.
    for (int item = 1; item <= table.Items().size(); ++item) add(Cat(item), table.Items()[item]);
    return nodes;
}

Overlay::Frame FrameOf(std::source_location place, std::string_view function, const Tree& values) {
    // Reads "l: 120, f: Name -> ", or just "l: 120" where no function is known.
    std::string label = Cat("l: ", static_cast<int>(place.line()));
    if (!function.empty()) label += Cat(", f: ", function, " -> ");
    return {label, NodesOf(values, 1)};
}

// What a called hook's frame shows: the object that runs it, and which of its members have bodies.
Tree ValuesOf(const AnyHook& hook) {
    Tree values = Tree::Table();
    Object& owner = hook.owner();
    values.Set("self", NameOf(typeid(owner)));
    Tree members = Tree::Table();
    for (const AnyHook* member : owner.Hooks()) members.SetAt(member->name(), *member ? "function" : "empty");
    values.SetAt("members", members);
    return values;
}

// Fills the call stack afresh in the order the browser lists it: the globals first, then the place
// of the break, then the hook calls. Break relies on the globals being frame 1.
void Snapshot(Overlay& dbo, std::source_location caller) {
    Game& game = dbo.game;
    auto& bp = dbo.bp;
    bp.callstack.clear();

    Tree globals = Tree::Table();
    for (const Overlay::Watched& watched : dbo.vars.list)
        if (const Tree value = Evaluate(game, watched); !value.IsAbsent()) globals.SetAt(watched.label, value);
    bp.callstack.push_back({"Globals", NodesOf(globals, 1)});

    Tree place = Tree::Table();
    place.Set("file", NameOf(caller));
    bp.callstack.push_back(FrameOf(caller, caller.function_name(), place));
    // Walked from the back, so the calls nearest the break are the ones kept when the limit cuts
    // the list.
    const std::vector<Debug::Call>& stack = game.Debug->CallStack();
    for (auto call = stack.rbegin(); call != stack.rend() && bp.callstack.size() < SnapshotFrames + 1; ++call)
        bp.callstack.push_back(FrameOf(call->caller, NameOfCall(*call->hook), ValuesOf(*call->hook)));
}

// What the columns of one frame share; Browse makes a new one each time, while the choices that
// must last stay in bp.
struct Browser {
    Overlay& dbo;
    Point mouse;
    bool clicked = false;
    // A click that picked something must not also scroll.
    bool selectedThisFrame = false;
    // The bottom of everything drawn so far, where a column that no longer fits on the right
    // starts.
    double lowest = 0;
};

// Draws one column of nodes and, to its right, the children of the selected one; gives the bottom of what it drew.
void DrawColumn(Browser& browser, const std::vector<Overlay::Node>& nodes, int depth, double x, double top) {
    Overlay& dbo = browser.dbo;
    auto& bp = dbo.bp;
    // Read before the clicks are tested, so the children of a row picked in this frame appear with
    // the next one. 0 stands for nothing picked at this depth.
    const int selected = bp.selected.ValueOr(depth, 0);
    double widest = 0, y = top;
    for (int index = 1; index <= static_cast<int>(nodes.size()); ++index) {
        const Overlay::Node& node = nodes[index - 1];
        const double keyWidth = TextWidth(dbo, node.key, bp.scale), width = keyWidth + TextWidth(dbo, node.value, bp.scale) + 20;
        if (browser.clicked && PointInRect(browser.mouse, x, y, width, bp.seperationY)) {
            // Picks deeper than this one belong to the old row's children and are cut off: with
            // rows 2, 3 and 1 picked, a click on row 5 of the second column leaves 2 and 5.
            bp.selected.Grow(depth) = index;
            bp.selected.resize(depth);
            browser.selectedThisFrame = true;
        }
        // Asks for the pick again instead of using the value read above, so that a clicked row
        // turns green at once.
        const Tint color = bp.selected.ValueOr(depth, 0) == index ? Tint(Green) : Tint();
        Text(dbo, node.key, x, y, bp.scale, color);
        Text(dbo, node.value, x + keyWidth + 20, y, bp.scale, color);
        widest = std::max(widest, width);
        y += bp.seperationY;
    }
    browser.lowest = std::max(browser.lowest, y);
    // The recursion ends at a column with no pick, a pick past its end, or a plain value.
    if (selected < 1 || selected > static_cast<int>(nodes.size()) || nodes[selected - 1].children.empty()) return;
    double nextX = x + widest + 50, nextTop = top;
    // A column starting too far right goes back to the left edge, beneath all the others: from x
    // 900 with rows 180 wide the next would start at 1130, so it wraps.
    if (nextX > 1100) {
        nextX = bp.drawX;
        nextTop = browser.lowest;
    }
    DrawColumn(browser, nodes[selected - 1].children, depth + 1, nextX, nextTop);
}

// Stands in for the state's own frame while the game is broken: draws the picture, the row of
// frames and the columns, and decides when the game goes on.
void Browse(Overlay& dbo) {
    Game& game = dbo.game;
    auto& bp = dbo.bp;
    // The game's picture stays beneath the browser.
    StageUtility& utility = game.Utility();
    if (utility.CommonRender) (*utility.CommonRender)();
    if (utility.DrawSymbols) (*utility.DrawSymbols)();

    // The click is read once and shared, so the frame labels and every column test the same one.
    Browser browser{dbo, game.Input->GetMouseCoords(), game.Input->GetBufferedMouseButton(MOUSE_LEFT)};
    double x = 10;
    for (int frame = 1; frame <= bp.callstack.size(); ++frame) {
        const std::string& label = bp.callstack[frame].label;
        const double width = TextWidth(dbo, label, bp.scale);
        if (browser.clicked && PointInRect(browser.mouse, x, 50, width, bp.seperationY)) {
            bp.frame = frame;
            // The picks are row numbers within the old frame's nodes and mean nothing in another
            // frame.
            bp.selected.clear();
            browser.selectedThisFrame = true;
        }
        Text(dbo, label, x, 50, bp.scale, bp.frame == frame ? Tint(Green) : Tint());
        x += width;
    }
    // Scrolling moves the columns only; the frame labels keep their place at the top.
    if (bp.callstack.Has(bp.frame)) DrawColumn(browser, bp.callstack[bp.frame].nodes, 1, 10, 119 - bp.scroll);

    // Holding the button away from the rows scrolls: below y 500 further down, above it back up,
    // and never past the top, so a scroll of 5 less a step of 20 stops at 0.
    if (game.Input->GetMouseButton(MOUSE_LEFT) && !browser.selectedThisFrame)
        bp.scroll = std::max(0.0, bp.scroll + (browser.mouse.y > 500 ? bp.scroll_step : -bp.scroll_step));

    if (game.Input->GetBufferedKey(KEY_F2)) bp.enabled = !bp.enabled;
    if (bp.enabled) Text(dbo, "BP", 10, 50, 0.7, Red);
    const Ref<PlatformInput> input = game.Platform ? game.Platform->Input : nullptr;
    // The game goes on when spin is pressed or when breakpoints are switched off with F2.
    // Platform, input and hook are each tested, since any of them may be absent; F2 then remains
    // as the way out.
    if ((input && input->SpinPressed && input->SpinPressed()) || !bp.enabled) dbo.broken = false;
}

// --- The frame of every state ------------------------------------------------------------------------------------------

void Stall(Overlay& dbo) {
    const double before = dbo.game.Now();
    // volatile keeps the compiler from dropping a loop that has no other effect.
    volatile long steps = 0;
    // The slowdown is a count of steps and not a time, so the delay depends on the machine: 0.5
    // makes five million steps.
    const long count = static_cast<long>(dbo.slow * 10'000'000);
    while (steps < count) steps = steps + 1;
    // The difference is taken before slow_time grows, so both readings have the same amount
    // subtracted and the result is what the loop itself took.
    dbo.slow_time += dbo.game.Now() - before;
}

Ref<State> FrozenOrSlowed(Previous<&StateMachine::Step> previous, StateMachine& self, State& called, State& running) {
    Overlay& dbo = OverlayOf(self.game);
    if (dbo.broken) {
        Browse(dbo);
        // Giving back the called state without calling the previous step holds the machine where
        // it is: the state neither runs nor changes until the break ends.
        return called;
    }
    if (dbo.slow > 0) Stall(dbo);
    return previous(self, called, running);
}

void Start(Overlay& dbo) {
    Game& game = dbo.game;
    if (!dbo.enabled) {
        // The event that CustomEvent was given as its end in Load, so a disabled overlay stops
        // here, before it wraps the surfaces or the state machine.
        game.Event->Trigger("KillDebugOverlay");
        return;
    }
    dbo.font = game.Slot->FontExists("Message") ? "Message" : "common_MenuText";
    dbo.bp.scroll = 0;
    game.Debug->FollowAll();
    // The start may come again, but the wrappers must go on once only; a second set would print
    // every asset call twice and stall twice a frame.
    if (std::exchange(dbo.intercepting, true)) return;
    InterceptAll(dbo);
    if (game.SlotState) game.SlotState->Step.Wrap(FrozenOrSlowed);
}

// --- What applies whenever the module loads ----------------------------------------------------------------------------

double ClockLessSlowdown(Previous<&Game::clock> previous, Game& game) {
    // Hides the stalls from the game's timing: with 4 s spent in them, a clock at 100 s reads 96,
    // so delays and roll-ups do not run out during a stall.
    return previous(game) - game.DBO->slow_time;
}

void RecordTransitions(Previous<&Game::print> previous, Game& game, std::string_view line) {
    // Transitions are recognised by the text of the printed line, so a change to that wording must
    // be made here too. The whole line is the description, with no value.
    if (Contains(line, "Transitioning from state '")) game.DBO->SnH(line);
    previous(game, line);
}

// The break asked for by key is taken here, inside the interface render, so that the snapshot shows that context.
void TakeUserBreak(Previous<&PlatformUI::DrawCustomizedUI> previous, PlatformUI& self) {
    Overlay& dbo = OverlayOf(self.game);
    // The request is cleared even when breakpoints are off and Break does nothing, so an old key
    // press cannot stop the game once they are switched on.
    if (std::exchange(dbo.userBreak, false)) dbo.Break();
    previous(self);
}

void Load(Game& game) {
    // Must come before the clock and print wrappers below, as both reach through game.DBO on every
    // call.
    game.DBO = game.ShadowState->CustomEvent<DebugOverlay>("JustBootedUp", "KillDebugOverlay");
    game.ShadowStates["DebugOverlay"] = game.DBO;
    DebugOverlay& dbo = *game.DBO;
    dbo.assets.Settings = DefaultSettings();
    // The surfaces are wrapped only in Start, once the event has come; here just the default lists
    // are set, which leaves time to change them.
    dbo.OnStateStart = Start;
    dbo.OnStateUpdate = Update;

    game.clock.Wrap(ClockLessSlowdown);
    game.print.Wrap(RecordTransitions);
    game.Debug->Flags.TraceStateMachine = true;
    // Without a platform interface the key has no place to break from; calls to Break and BreakIf
    // in code still work.
    if (game.Platform && game.Platform->UI) game.Platform->UI->DrawCustomizedUI.Wrap(TakeUserBreak);
}

const Module module{"DebugOverlay", Load};

}  // namespace

void DebugOverlay::Break(std::source_location caller) {
    // With breakpoints off a Break left in the code costs nothing and takes no snapshot.
    if (!bp.enabled) return;
    Snapshot(*this, caller);
    bp.frame = 1;
    bp.selected.clear();
    // Freezes the game from the state machine's next step; the code that called Break still runs
    // on to its end.
    broken = true;
}

void DebugOverlay::BreakIf(bool condition, std::source_location caller) {
    // Hands the caller on, so that the snapshot names the place given to BreakIf and not this
    // line.
    if (condition) Break(caller);
}

void DebugOverlay::SnH(std::string_view description, Tree value, std::optional<double> timeout) {
    // No value becomes an empty text, so the row shows the description alone. A new value under a
    // description still listed is ignored.
    Remember(vars.fifo, game.Now(), description, value.IsAbsent() ? Tree("") : value, timeout.value_or(vars.timeout));
}

}  // namespace rw
