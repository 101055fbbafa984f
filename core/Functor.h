#pragma once

#include "core/Hook.h"
#include "core/Ref.h"

namespace rw {

template <class Derived, class Signature>
class Functor;

// An object that can be called: a replaceable step together with its own data and sub-steps.
// `struct NewBet : Functor<NewBet, std::string()> { using Functor::Functor; ... };`
template <class Derived, class R, class... Args>
class Functor<Derived, R(Args...)> : public Kind<Derived>, public detail::Callable<Functor<Derived, R(Args...)>, R, Args...> {
public:
    using Self = Derived;
    using Kind<Derived>::Kind;

    HOOK(exec, R(Args...));
    // Runs once, before the first body. A copy made after that never runs it.
    HOOK(OnFirstCall, void(Args...));

    // Calls this functor on behalf of a copy of it: `self.Parent("id").CallFor(self, ...)`.
    R CallFor(Derived& self, Args... arguments) const {
        if (TakeFirstCall()) OnFirstCall.Get()(self, arguments...);
        return exec.Get()(self, arguments...);
    }

private:
    template <class, class, class, class, class, class, class, class, class, class, class, class>
    friend struct detail::Callable;

    template <class... Padding>
    R Call(std::source_location, Args&&... arguments, Padding&&...) const {
        if (TakeFirstCall()) OnFirstCall(arguments...);
        return exec(arguments...);
    }

    bool TakeFirstCall() const { return OnFirstCall && !std::exchange(first_.hasBeenCalled, true); }

    // Part of the functor's behaviour: copied with it, but not rolled back with its data.
    struct FirstCall {
        FirstCall() = default;
        FirstCall(const FirstCall&) = default;
        FirstCall& operator=(const FirstCall&) { return *this; }
        bool hasBeenCalled = false;
    };
    mutable FirstCall first_;
};

}  // namespace rw
