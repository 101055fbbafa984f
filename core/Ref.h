#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "core/Object.h"

namespace rw {

// A shared, rebindable handle: assignment aliases. Using an empty one is an Error. T may be incomplete until it is used.
// Objects may refer to each other in circles; their game ends them all.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(detail::AnyRef any) : any_(std::move(any)) {}
    template <std::derived_from<Object> U>
    Ref(U& object) : any_(static_cast<const T&>(object)) {
        static_assert(std::is_base_of_v<T, U>);
    }
    template <std::derived_from<Object> U>
    Ref(U* object) : Ref(object ? Ref(*object) : Ref()) {}
    template <class U>
    Ref(const Ref<U>& other) : any_(other.any()) {
        static_assert(std::is_base_of_v<T, U>);
    }

    T* get() const { return static_cast<T*>(any_.object()); }
    T& operator*() const {
        if (!any_.object()) [[unlikely]]
            detail::FailEmpty(typeid(T));
        return *get();
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return any_.object() != nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return any_.object() == other.any().object();
    }

    // Calls a functor, which stays alive even if its body puts another in this slot.
    template <class... Args>
    decltype(auto) operator()(Args&&... arguments) const {
        const Ref running = *this;
        return (*running)(std::forward<Args>(arguments)...);
    }

    const detail::AnyRef& any() const { return any_; }

protected:
    detail::AnyRef any_;
};

// A slot for an object that is part of another. Assignment still aliases, but copying the whole copies the part,
// and restoring the whole restores it.
template <class T>
class Owned : public Ref<T> {
public:
    Owned() = default;
    template <class U>
    Owned(Ref<U> object) : Ref<T>(object) {}
    explicit Owned(const Owned& other) : Ref<T>(other.any_.Copy()) {}
    Owned(Owned&&) noexcept = default;

    Owned& operator=(const Owned& other) {
        this->any_.Follow(other.any_);
        return *this;
    }
    template <class U>
    Owned& operator=(const Ref<U>& object) {
        Ref<T>::operator=(Ref<T>(object));
        return *this;
    }
    Owned& operator=(std::nullptr_t) { return *this = Ref<T>(); }
};

template <class Slot>
using RefTo = Ref<std::remove_cvref_t<decltype(*std::declval<const Slot&>())>>;

// A deep copy of the object in a slot: data, bodies, extensions and owned parts. An empty slot gives an empty one.
template <class Slot>
RefTo<Slot> TableCopy(const Slot& slot) {
    if (!slot) return {};
    return RefTo<Slot>(detail::AnyRef(*slot).Copy());
}

// A deep copy whose `Parent(id)`, and that of every later copy, is the original.
template <class Slot>
RefTo<Slot> extendWithId(const Slot& slot, std::string_view id) {
    return RefTo<Slot>(detail::AnyRef(*slot).Extend(id));
}

// A deep copy whose `Parent()` is the original.
template <class Slot>
RefTo<Slot> extend(const Slot& slot) {
    return extendWithId(slot, {});
}

}  // namespace rw
