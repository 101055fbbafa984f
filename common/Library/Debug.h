#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "core/Functor.h"
#include "core/Tree.h"

namespace rw {

// `game.Debug`: developer switches that other layers test, and breaks into the host's debugger.
// Every break prints the line and function that asked for it first, so a build without a debugger still says where.
struct Debug : Kind<Debug> {
    using Kind::Kind;

    struct Switches {
        // The banner manager and asset look-ups stay quiet about what they do not find.
        bool SuppressAssetWarnings = false;
        // A line on every change of state.
        bool TraceStateMachine = false;
        // The award list in its short form.
        bool SuppressPrintAwards = false;
        // The button tests draw every rectangle that they test.
        bool DrawClickAreas = false;
    } Flags;

    // Breaks are taken in every build; what the host's Breakpoint does in a release build is the host's.
    bool IsDebugging() const { return true; }

    void Break(std::source_location caller = std::source_location::current());
    // Breaks only for a condition that is the flag true, not merely something other than false; answers the condition.
    template <class Condition>
    Condition BreakIf(Condition condition, std::source_location caller = std::source_location::current()) {
        if constexpr (std::is_same_v<Condition, bool>)
            if (condition) Break(caller);
        return condition;
    }

    // Breaks whenever the hook of that name of the object is called, and then runs it. An Error when it has no such hook.
    void BreakOnCall(Object& table, std::string_view name);
    // The same, only for the calls whose arguments the predicate accepts: `predicate(arguments...)`.
    template <class Self, class R, class... Args, auto Direct, class Predicate>
    void BreakOnCall(Hook<Self, R(Args...), Direct>& hook, Predicate predicate) {
        Follow(hook);
        hook = hook.Get().WrappedCapturing([debug = Ref<Debug>(*this), name = std::string(hook.name()), predicate](
                                               const auto& previous, Self& self, Args... arguments) mutable -> R {
            if (debug && predicate(arguments...)) debug->Announce(name);
            return previous(self, static_cast<Args&&>(arguments)...);
        });
    }

    // Breaks when a key of the table is written with a value other than the one it holds, if the predicate (before, after)
    // accepts the change or there is none. Reads are untouched. The table's other observer, if any, is still told.
    using WatchPredicate = bool (*)(const Tree& before, const Tree& after);
    void Watch(Tree& table, std::string_view key, WatchPredicate predicate = nullptr);
    // The key keeps the value last written; the watch list stays on the table.
    void Unwatch(Tree& table, std::string_view key);

    // Shows a table or an object whole in the host's debugger, which stops there. Nothing happens without one.
    void VSObserveTable(const Tree& table);
    void VSObserveTable(Object* table);

    // The hooks being called, outermost first, with the place that called each. Only hooks that are followed are seen:
    // those given to BreakOnCall and, after FollowAll, every hook of every object alive then.
    struct Call {
        const AnyHook* hook;
        std::source_location caller;
    };
    const std::vector<Call>& CallStack();
    void FollowAll();
    void Follow(AnyHook& hook);

    // Says that the hook of this name is being called, and from where, and breaks.
    void Announce(std::string_view name);
};

// A table, or a value, as the debugger and the overlay show it: "[key]" lines nested by indentation, no deeper than `depth`.
std::string Describe(const Tree& value, int depth = 10);
// "<Kind>.<hook>": how a call is named in traces.
std::string NameOfCall(const AnyHook& hook);

}  // namespace rw
