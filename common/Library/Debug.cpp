/*
 * Lets a developer trace calls of hooks, break on a chosen call or on a change to a table's key,
 * and send a table's contents to the host's developer tools. Call tracing hangs on one recorder
 * kept as an extension of the game: following a hook puts the recorder in as its probe, and
 * entering and leaving calls then grow and shrink a shared stack. Key watching is separate and
 * works through an observer attached to the table. Both pass events on to the probe or observer
 * that was there before them, so attaching does not cut off an earlier listener.
 */
#include "common/Library/Debug.h"

#include <algorithm>
#include <map>
#include <memory>

#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

// Follows calls of the hooks that it is set on, so that a break can say who called, and the overlay can show the stack.
// It lives as long as the game, and hands each call on to the probe that the hook had before.
struct Recorder final : Probe {
    std::vector<Debug::Call> stack;
    // Holds null for a hook that had no probe, so a lookup has to check the pointer as well as the
    // key.
    std::map<const AnyHook*, Probe*> earlier;
    std::vector<const AnyHook*> breaking;
    Ref<Debug> debug;
    // A break prints, and printing may itself be followed.
    bool announcing = false;

    void Enter(const AnyHook& hook, std::source_location caller) override {
        // Pushed before anything is announced, because the announcement takes its caller from the
        // top of the stack.
        stack.push_back({&hook, caller});
        if (const auto found = earlier.find(&hook); found != earlier.end() && found->second) found->second->Enter(hook, caller);
        if (debug && std::ranges::find(breaking, &hook) != breaking.end()) debug->Announce(hook.name());
    }

    void Leave(const AnyHook& hook) noexcept override {
        if (const auto found = earlier.find(&hook); found != earlier.end() && found->second) found->second->Leave(hook);
        // A hook's body may throw, so the stack unwinds to this call rather than merely losing its top.
        for (auto call = stack.rbegin(); call != stack.rend(); ++call)
            if (call->hook == &hook) {
                // A reverse iterator's base is one past its element, hence the step back. With A,
                // B, C on the stack, leaving B erases B and C and keeps A; a hook not found leaves
                // the stack as it is.
                stack.erase(std::prev(call.base()), stack.end());
                return;
            }
    }
};

Recorder& RecorderOf(Debug& debug) {
    Recorder& recorder = debug.game.Ext<Recorder>();
    if (!recorder.debug) recorder.debug = debug;
    return recorder;
}

void Breakpoint(Game& game) {
    if (game.host.developer) game.host.developer->Breakpoint();
}

void PrintCaller(Game& game, std::source_location caller) {
    // A default-constructed location has an empty function name, and then nothing is printed.
    if (const std::string_view function = caller.function_name(); !function.empty()) game.Print("Triggered from function {}.", function);
}

std::string ValueText(const Tree& value) {
    if (value.IsAbsent()) return "absent";
    if (value.IsTable()) return "table";
    return std::string(value.Text());
}

// The watch list of one table: the keys watched there, and what to ask before breaking.
struct WatchList final : Tree::Observer {
    Ref<Debug> debug;
    std::map<std::string, Debug::WatchPredicate, std::less<>> keys;
    std::shared_ptr<Observer> earlier;

    void Writing(std::string_view key, const Tree& before, const Tree& after, std::source_location place) override {
        // The earlier observer hears of each write, including those to unwatched keys and those
        // that change nothing.
        if (earlier) earlier->Writing(key, before, after, place);
        const auto found = keys.find(key);
        if (found == keys.end() || !debug || after == before) return;
        Game& game = debug->game;
        game.Print("Watched variable \"{}\" assigned value: \"{}\" (previously \"{}\")", key, ValueText(after), ValueText(before));
        game.Print("Triggered from line {}.", place.line());
        PrintCaller(game, place);
        // The predicate decides only about the break: the change has been printed by now. An empty
        // predicate breaks on each change.
        if (!found->second || found->second(before, after)) Breakpoint(game);
    }
};

void DescribeInto(std::string& text, const Tree& value, std::string_view key, int indent, int depth) {
    text.append(indent * 4, ' ');
    if (!value.IsTable()) {
        text += fmt::format("{}: {}\n", key, ValueText(value));
        return;
    }
    text += fmt::format("[{}]\n", key);
    // At depth 0 a nested table shows as its bracketed key alone, which also bounds the recursion.
    if (depth <= 0) return;
    for (const Tree::Entry& entry : value.Entries()) DescribeInto(text, entry.value, entry.key, indent + 1, depth - 1);
    for (int item = 1; item <= value.Items().size(); ++item) DescribeInto(text, value.Items()[item], Cat(item), indent + 1, depth - 1);
}

void Load(Game& game) {
    game.Debug = game.Make<Debug>();
    Debug::Switches& flags = game.Debug->Flags;
    // While this is set, the banner manager does not report a missing banner or the enabling of
    // one.
    flags.SuppressAssetWarnings = true;
    flags.TraceStateMachine = true;
    flags.SuppressPrintAwards = true;
}

const Module module{"Library/Debug", Load};

}  // namespace

void Debug::Break(std::source_location caller) {
    game.Print("Triggered from line {}.", caller.line());
    PrintCaller(game, caller);
    // The place is printed either way; only the stop itself depends on debugging.
    if (IsDebugging()) Breakpoint(game);
}

void Debug::BreakOnCall(Object& table, std::string_view name) {
    for (AnyHook* hook : table.Hooks())
        if (hook->name() == name) {
            Follow(*hook);
            RecorderOf(*this).breaking.push_back(hook);
            return;
        }
    Fail("a {} has no member {} to break on", NameOf(typeid(table)), name);
}

void Debug::Announce(std::string_view name) {
    Recorder& recorder = RecorderOf(*this);
    if (recorder.announcing) return;
    recorder.announcing = true;
    // Clears the flag on leaving the scope, even by an exception; otherwise later announcements
    // would stay silent.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{recorder.announcing};
    const std::source_location caller = recorder.stack.empty() ? std::source_location() : recorder.stack.back().caller;
    game.Print("Triggered breakpoint while calling function {} from line {}.", name, caller.line());
    PrintCaller(game, caller);
    Breakpoint(game);
}

void Debug::Watch(Tree& table, std::string_view key, WatchPredicate predicate) {
    auto* list = dynamic_cast<WatchList*>(table.observer().get());
    if (!list) {
        auto attached = std::make_shared<WatchList>();
        attached->debug = *this;
        // Taken before the pointer is moved into the table, since the list is still needed to add
        // the key.
        list = attached.get();
        // The table's other observer stays, and is told first.
        attached->earlier = table.observer();
        table.Observe(std::move(attached));
    }
    // Watching a key again replaces its predicate.
    list->keys[std::string(key)] = predicate;
}

void Debug::Unwatch(Tree& table, std::string_view key) {
    // Only the key goes; the list stays attached and keeps passing writes to the earlier observer.
    if (auto* list = dynamic_cast<WatchList*>(table.observer().get())) {
        const auto found = list->keys.find(key);
        if (found != list->keys.end()) list->keys.erase(found);
    }
}

void Debug::VSObserveTable(const Tree& table) {
    if (table.IsAbsent() || !IsDebugging() || !game.host.developer) return;
    game.host.developer->ObserveTable(Describe(table));
}

void Debug::VSObserveTable(Object* table) {
    if (!table || !IsDebugging() || !game.host.developer) return;
    std::string text = fmt::format("[{}]\n", NameOf(typeid(*table)));
    for (const AnyHook* hook : table->Hooks()) text += fmt::format("    {}: {}\n", hook->name(), *hook ? "function" : "empty");
    game.host.developer->ObserveTable(text);
}

const std::vector<Debug::Call>& Debug::CallStack() {
    return RecorderOf(*this).stack;
}

void Debug::Follow(AnyHook& hook) {
    Recorder& recorder = RecorderOf(*this);
    // Following twice would record the recorder as its own earlier probe, and the next call would
    // recurse without end.
    if (hook.probe == &recorder) return;
    recorder.earlier[&hook] = hook.probe;
    hook.probe = &recorder;
}

void Debug::FollowAll() {
    for (AnyHook* hook : game.Hooks()) Follow(*hook);
    for (const Ref<Object>& object : game.Objects())
        for (AnyHook* hook : object->Hooks()) Follow(*hook);
}

std::string Describe(const Tree& value, int depth) {
    if (!value.IsTable()) return ValueText(value);
    std::string text;
    // The outermost table gets no heading, and its own level uses up one of the depth: with depth
    // 1, nested tables show only their keys.
    for (const Tree::Entry& entry : value.Entries()) DescribeInto(text, entry.value, entry.key, 0, depth - 1);
    for (int item = 1; item <= value.Items().size(); ++item) DescribeInto(text, value.Items()[item], Cat(item), 0, depth - 1);
    return text;
}

std::string NameOfCall(const AnyHook& hook) {
    return fmt::format("{}.{}", NameOf(typeid(hook.owner())), hook.name());
}

}  // namespace rw
