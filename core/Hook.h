#pragma once

#include <optional>
#include <source_location>

#include "core/Body.h"

// Declares a member that layers can replace: `HOOK(DrawAward, void(const Award& award));`
// Its bodies take the object first: `void DrawAward(WinCycle& self, const Award& award)`.
#define HOOK(name, ...)                  \
    ::rw::Hook<Self, __VA_ARGS__> name { \
        this, #name                      \
    }

// The same for a member that a frame calls many times, with the library's body that a call runs straight while the hook
// still has it: `DIRECT_HOOK(DrawSprite, HostDrawSprite, void(std::string_view name, ...));`
#define DIRECT_HOOK(name, direct, ...)            \
    ::rw::Hook<Self, __VA_ARGS__, &direct> name { \
        this, #name                               \
    }

// The same for a member whose bodies take the game first: event handlers, and functions that merely live in a table.
#define GAME_HOOK(name, ...)                   \
    ::rw::Hook<::rw::Game, __VA_ARGS__> name { \
        this, #name                            \
    }

namespace rw {

// Watches the calls of a hook, for debugging tools. It must outlive the hooks that it is set on.
class Probe {
public:
    virtual void Enter(const AnyHook& hook, std::source_location caller) = 0;
    virtual void Leave(const AnyHook& hook) noexcept = 0;

protected:
    ~Probe() = default;
};

// What all hooks share. A hook finds its owner by offset, so it lives only as a direct member of an object or an extension.
class AnyHook {
public:
    explicit operator bool() const { return body_.thunk != nullptr; }
    void Clear() { body_ = {}; }

    // Whether this function, plain or wrapper, is the outermost body.
    template <class Function>
    bool Is(Function* function) const {
        return body_.function == detail::Erase(function);
    }
    // Whether this function is the outermost body and no probe watches the calls: what a shortcut asks before it does the
    // body's work without calling the hook, which a probe would miss.
    template <class Function>
    bool IsPlain(Function* function) const {
        return Is(function) && !probe;
    }

    std::string_view name() const { return name_; }
    Object& owner() const { return *reinterpret_cast<const HookOwner*>(reinterpret_cast<const char*>(this) - offset_)->object_; }

    Probe* probe = nullptr;

protected:
    AnyHook(HookOwner* owner, const char* name) noexcept;
    AnyHook(const AnyHook& other) noexcept;
    // Takes the other's body, except while a backup is being restored.
    AnyHook& operator=(const AnyHook& other);
    ~AnyHook();

    Object& OwnersGame() const;
    [[noreturn]] void FailEmpty(std::source_location caller) const;

    class Probing {
    public:
        Probing(const AnyHook& hook, std::source_location caller);
        ~Probing();

    private:
        const AnyHook& hook_;
        Probe* probe_;
    };

    detail::AnyBody body_;

private:
    friend class HookOwner;
    const char* name_;
    int offset_;
    int previousHook_;
};

namespace detail {

struct NoArgument {};

template <class T>
inline constexpr bool Omittable = std::is_pointer_v<T> || std::is_same_v<T, bool> || std::is_same_v<T, NoArgument> || requires {
    requires T::omittable;
};
template <class T>
inline constexpr bool Omittable<std::optional<T>> = true;

template <class T>
std::remove_cvref_t<T> Omitted() {
    static_assert(Omittable<std::remove_cvref_t<T>>, "too few arguments for this hook");
    return {};
}

// The call operator of a hook. A pack cannot have default arguments, and a template cannot take braced ones, hence the padding.
template <class Hook, class R, class A = NoArgument, class B = NoArgument, class C = NoArgument, class D = NoArgument, class E = NoArgument,
          class F = NoArgument, class G = NoArgument, class H = NoArgument, class I = NoArgument, class J = NoArgument>
struct Callable {
    R operator()(A a = Omitted<A>(), B b = Omitted<B>(), C c = Omitted<C>(), D d = Omitted<D>(), E e = Omitted<E>(), F f = Omitted<F>(),
                 G g = Omitted<G>(), H h = Omitted<H>(), I i = Omitted<I>(), J j = Omitted<J>(),
                 std::source_location caller = std::source_location::current()) const {
        return static_cast<const Hook&>(*this).Call(caller, static_cast<A&&>(a), static_cast<B&&>(b), static_cast<C&&>(c),
                                                    static_cast<D&&>(d), static_cast<E&&>(e), static_cast<F&&>(f), static_cast<G&&>(g),
                                                    static_cast<H&&>(h), static_cast<I&&>(i), static_cast<J&&>(j));
    }
};

}  // namespace detail

template <class Self, class Signature, auto Direct = nullptr>
class Hook;

// A replaceable member function. Assign to replace its body, Wrap to add to it; either may happen while it runs.
// A call may leave out trailing optionals, pointers, flags, and structs marked `static constexpr bool omittable = true`.
// An empty hook without a result does nothing; calling an empty one for its result is an Error.
// `Direct`, where given, is the library's own body: while it is the hook's body and no probe watches, a call is a plain call
// of it, without the dispatch through the body's thunk.
template <class Self, class R, class... Args, auto Direct>
class Hook<Self, R(Args...), Direct> : public AnyHook, public detail::Callable<Hook<Self, R(Args...), Direct>, R, Args...> {
public:
    using Body = rw::Body<Self, R(Args...)>;

    Hook(HookOwner* owner, const char* name) : AnyHook(owner, name) {}
    // Only its owner's copy constructor has a use for this; to keep a body, use Get.
    explicit Hook(const Hook&) = default;
    Hook& operator=(const Hook&) = default;

    Hook& operator=(const Body& body) {
        body_ = body.any();
        return *this;
    }
    template <class Base, auto OtherDirect>
    Hook& operator=(const Hook<Base, R(Args...), OtherDirect>& other) {
        return *this = Body(other.Get());
    }

    // wrapper(previous, self, arguments): a function, or a lambda without captures.
    template <class Wrapper>
    void Wrap(Wrapper wrapper) {
        *this = Get().Wrapped(+wrapper);
    }

    Body Get() const { return Body(body_); }
    operator Body() const { return Get(); }

    using AnyHook::IsPlain;
    // The same for a body kept as a whole, such as a wrapper made once.
    bool IsPlain(const Body& body) const { return body_ == body.any() && !probe; }

private:
    template <class, class, class, class, class, class, class, class, class, class, class, class>
    friend struct detail::Callable;

    template <class... Padding>
    R Call(std::source_location caller, Args&&... arguments, Padding&&...) const {
        if constexpr (!std::is_null_pointer_v<decltype(Direct)>) {
            static_assert(std::is_same_v<decltype(Direct), R (*)(Self&, Args...)>, "a direct body takes self and every parameter");
            if (IsPlain(Direct)) return Direct(static_cast<Self&>(Target()), static_cast<Args&&>(arguments)...);
        }
        if (probe || !body_.thunk) [[unlikely]]
            return CallCarefully(caller, static_cast<Args&&>(arguments)...);
        return Run(static_cast<Args&&>(arguments)...);
    }

    [[gnu::noinline]] R CallCarefully(std::source_location caller, Args&&... arguments) const {
        const Probing probing(*this, caller);
        if (body_.thunk) return Run(static_cast<Args&&>(arguments)...);
        if constexpr (!std::is_void_v<R>) FailEmpty(caller);
    }

    R Run(Args&&... arguments) const {
        return reinterpret_cast<typename Body::Thunk>(body_.thunk)(body_, Target(), static_cast<Args&&>(arguments)...);
    }

    Object& Target() const { return std::is_same_v<Self, Game> ? OwnersGame() : owner(); }
};

namespace detail {
template <class Owner, class Member>
typename Member::Body BodyOfMember(Member Owner::*);
}

// The type of a hook's bodies: `BodyOf<&WinCycle::DrawAward> saved = self.DrawAward;`
template <auto Member>
using BodyOf = decltype(detail::BodyOfMember(Member));

// The first parameter of a wrapper: `void DrawTwice(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const Award& award)`.
template <auto Member>
using Previous = const BodyOf<Member>&;

}  // namespace rw
