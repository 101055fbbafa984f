#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace rw {
namespace detail {
// Above zero while a game writes a snapshot back into its live objects (Runtime::Restore), on the thread that does it.
inline thread_local int restoring = 0;
}  // namespace detail

// A data member that may be absent: std::optional, except that a restore leaves the live value as it is where the
// snapshot's was absent, so that restoring brings back what existed at the snapshot and removes nothing.
template <class T>
class Maybe : public std::optional<T> {
    using Base = std::optional<T>;

public:
    using Base::Base;
    Maybe() = default;
    Maybe(const Maybe&) = default;
    Maybe(Maybe&&) = default;
    Maybe(const Base& other) : Base(other) {}
    Maybe(Base&& other) : Base(std::move(other)) {}

    Maybe& operator=(const Maybe& other) {
        if (other.has_value() || detail::restoring == 0) Base::operator=(other);
        return *this;
    }
    Maybe& operator=(Maybe&&) = default;
    template <class U = T>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Maybe>) Maybe& operator=(U&& value) {
        Base::operator=(std::forward<U>(value));
        return *this;
    }
};

// Compared with another optional as optionals are: the standard's forms would either clash or take the other for a value.
#define RW_MAYBE_COMPARISON(op)                                                                    \
    template <class T, class U>                                                                    \
    bool operator op(const Maybe<T>& a, const Maybe<U>& b) {                                       \
        return static_cast<const std::optional<T>&>(a) op static_cast<const std::optional<U>&>(b); \
    }                                                                                              \
    template <class T, class U>                                                                    \
    bool operator op(const Maybe<T>& a, const std::optional<U>& b) {                               \
        return static_cast<const std::optional<T>&>(a) op b;                                       \
    }                                                                                              \
    template <class T, class U>                                                                    \
    bool operator op(const std::optional<T>& a, const Maybe<U>& b) {                               \
        return a op static_cast<const std::optional<U>&>(b);                                       \
    }
RW_MAYBE_COMPARISON(==)
RW_MAYBE_COMPARISON(!=)
#undef RW_MAYBE_COMPARISON

}  // namespace rw
