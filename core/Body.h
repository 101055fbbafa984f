#pragma once

#include <type_traits>
#include <utility>

#include "core/Object.h"

namespace rw {
namespace detail {

struct Link;

// The untyped inside of Body: a plain function, the thunk that knows its type, and what it wraps or has captured.
struct AnyBody {
    using Code = void (*)();

    AnyBody() = default;
    AnyBody(Code thunk, Code function, Link* link = nullptr) noexcept;
    AnyBody(const AnyBody& other) noexcept;
    AnyBody& operator=(const AnyBody& other) noexcept;
    ~AnyBody();
    bool operator==(const AnyBody& other) const { return function == other.function && link == other.link; }

    Code thunk = nullptr;
    Code function = nullptr;
    Link* link = nullptr;
};

struct Link {
    explicit Link(const AnyBody& previous);
    virtual ~Link();
    AnyBody previous;
    int references = 0;
};

template <class Closure>
struct CapturingLink final : Link {
    CapturingLink(const AnyBody& previous, Closure closure) : Link(previous), closure(std::move(closure)) {}
    Closure closure;
};

// Inline: every call of a wrapper copies the body that it wraps, nearly always a plain one with no link to count.
inline AnyBody::AnyBody(const AnyBody& other) noexcept : thunk(other.thunk), function(other.function), link(other.link) {
    if (link) ++link->references;
}

inline AnyBody::~AnyBody() {
    if (link && --link->references == 0) delete link;
}

AnyBody Wrapping(AnyBody::Code thunk, AnyBody::Code function, const AnyBody& previous);

template <class Function>
AnyBody::Code Erase(Function* function) {
    return reinterpret_cast<AnyBody::Code>(function);
}

template <class>
struct Tag {};

// The leading parameters of a signature, which are all that a body or a call may name.
template <class... Taken>
struct Leading {
    template <class... Rest>
    static void Match(Tag<Taken>..., Tag<Rest>...);

    template <class... All>
    static constexpr bool Of = requires {
        Match(Tag<All>{}...);
    };

    template <class R, class S, class... Rest>
    static R Call(R (*function)(S&, Taken...), S& self, std::type_identity_t<Taken>&&... taken, Rest&&...) {
        return function(self, static_cast<Taken&&>(taken)...);
    }
};

// A body may ask for a more particular self than its hook promises (a WinCycle in a hook of every State); that is checked as it runs.
template <class Wanted, class Promised>
Wanted& SelfAs(Object& self) {
    if constexpr (std::is_base_of_v<Wanted, Promised>)
        return static_cast<Wanted&>(self);
    else
        return self.As<std::remove_const_t<Wanted>>();
}

template <class A, class B>
concept Related = std::is_base_of_v<A, B> || std::is_base_of_v<B, A>;

}  // namespace detail

template <class Self, class Signature>
class Body;

// What a hook runs: a function of (Self&, arguments), with the bodies that it wraps. A value: cheap to keep and to compare.
// Calling an empty one does nothing and gives a default result.
template <class Self, class R, class... Args>
class Body<Self, R(Args...)> {
public:
    using Thunk = R (*)(const detail::AnyBody&, Object&, Args&&...);

    Body() = default;
    Body(std::nullptr_t) {}
    explicit Body(const detail::AnyBody& any) : any_(any) {}

    // The function may leave off trailing parameters that it has no use for.
    template <class Result, class S, class... Taken>
    Body(Result (*function)(S&, Taken...)) {
        constexpr bool fits = std::is_same_v<Result, R> && detail::Related<S, Self> && detail::Leading<Taken...>::template Of<Args...>;
        static_assert(fits, "this function does not have the signature of the hook");
        if constexpr (fits) any_ = {detail::Erase(&RunPlain<S, Taken...>), detail::Erase(function)};
    }
    template <class Lambda>
    requires std::is_empty_v<Lambda> && requires(Lambda lambda) { +lambda; }
    Body(Lambda lambda) : Body(+lambda) {}
    template <class Base>
    Body(const Body<Base, R(Args...)>& other) : any_(other.any()) {
        static_assert(std::is_base_of_v<Base, Self>, "this body belongs to another kind of object");
    }

    // For the rare body that needs state of its own: closure(self, arguments).
    template <class Closure>
    static Body Capturing(Closure closure) {
        return Body().WrappedCapturing([closure = std::move(closure)](const Body&, Self& self, Args... arguments) mutable -> R {
            return closure(self, static_cast<Args&&>(arguments)...);
        });
    }

    template <class Result, class Earlier, class S, class... Taken>
    Body Wrapped(Result (*wrapper)(Earlier, S&, Taken...)) const {
        constexpr bool fits = std::is_same_v<Result(Earlier, Taken...), R(const Body&, Args...)> && detail::Related<S, Self>;
        static_assert(fits, "a wrapper takes Previous<the hook>, self, and then every parameter of the hook");
        if constexpr (fits) return Body(detail::Wrapping(detail::Erase(&RunWrapper<S>), detail::Erase(wrapper), any_));
        return {};
    }

    // closure(previous, self, arguments).
    template <class Closure>
    Body WrappedCapturing(Closure closure) const {
        return Body({detail::Erase(&RunClosure<Closure>), nullptr, new detail::CapturingLink<Closure>(any_, std::move(closure))});
    }

    R operator()(Self& self, Args... arguments) const {
        if (any_.thunk) return reinterpret_cast<Thunk>(any_.thunk)(any_, self, static_cast<Args&&>(arguments)...);
        if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>)
            return R();
        else
            Fail("there is no earlier body to give a result");
    }

    explicit operator bool() const { return any_.thunk != nullptr; }
    bool operator==(const Body& other) const { return any_ == other.any_; }
    const detail::AnyBody& any() const { return any_; }

private:
    // Each thunk takes what it needs out of `body` first: the hook that holds it may be replaced while it runs.
    template <class S, class... Taken>
    static R RunPlain(const detail::AnyBody& body, Object& self, Args&&... arguments) {
        const auto function = reinterpret_cast<R (*)(S&, Taken...)>(body.function);
        return detail::Leading<Taken...>::Call(function, detail::SelfAs<S, Self>(self), static_cast<Args&&>(arguments)...);
    }

    template <class S>
    static R RunWrapper(const detail::AnyBody& body, Object& self, Args&&... arguments) {
        const auto wrapper = reinterpret_cast<R (*)(const Body&, S&, Args...)>(body.function);
        return wrapper(Body(body.link->previous), detail::SelfAs<S, Self>(self), static_cast<Args&&>(arguments)...);
    }

    template <class Closure>
    static R RunClosure(const detail::AnyBody& body, Object& self, Args&&... arguments) {
        const detail::AnyBody running = body;
        auto& link = static_cast<detail::CapturingLink<Closure>&>(*running.link);
        return link.closure(Body(link.previous), static_cast<Self&>(self), static_cast<Args&&>(arguments)...);
    }

    detail::AnyBody any_;
};

}  // namespace rw
