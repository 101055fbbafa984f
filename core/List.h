#pragma once

#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Error.h"

namespace rw {

// A position in a List. It remembers where it was written, so that a bad one can be named.
struct Index {
    Index(int value, std::source_location place = std::source_location::current()) : value(value), place(place) {}
    Index(double) = delete;
    int value;
    std::source_location place;
};

namespace detail {

[[noreturn]] void FailIndex(Index index, int size);

// Keeps List<bool> off the packed vector, whose elements have no address.
struct Flag {
    Flag(bool value = false) : value(value) {}
    operator bool&() { return value; }
    operator const bool&() const { return value; }
    bool operator==(const Flag&) const = default;
    bool value;
};

}  // namespace detail

// A sequence numbered from 1, as reels, rows, acts and awards are. An index out of range is an Error.
// As with a vector, adding or removing an element invalidates references to the others.
template <class T>
class List {
    using Stored = std::conditional_t<std::is_same_v<T, bool>, detail::Flag, T>;

public:
    using value_type = T;

    List() = default;
    List(std::initializer_list<T> items) : items_(items.begin(), items.end()) {}
    static List Filled(int count, const T& item = T{}) {
        List list;
        list.assign(count, item);
        return list;
    }

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool Has(int index) const { return index >= 1 && index <= size(); }

    T& operator[](Index index) { return items_[Offset(index)]; }
    const T& operator[](Index index) const { return items_[Offset(index)]; }
    T& front(std::source_location place = std::source_location::current()) { return (*this)[{1, place}]; }
    const T& front(std::source_location place = std::source_location::current()) const { return (*this)[{1, place}]; }
    T& back(std::source_location place = std::source_location::current()) { return (*this)[{size(), place}]; }
    const T& back(std::source_location place = std::source_location::current()) const { return (*this)[{size(), place}]; }

    // For positions that may rightly be missing.
    T* Find(int index) { return Has(index) ? &Item(index) : nullptr; }
    const T* Find(int index) const { return Has(index) ? &Item(index) : nullptr; }
    T ValueOr(int index, T fallback = T{}) const { return Has(index) ? Item(index) : fallback; }

    // The element at `index`, after lengthening the list to reach it: only a position before the first is out of it then.
    T& Grow(Index index) {
        if (index.value > size()) resize(index.value);
        if (index.value < 1) [[unlikely]]
            detail::FailIndex(index, size());
        return Item(index.value);
    }

    // The position of the first equal element, or 0.
    template <class U>
    int IndexOf(const U& item) const {
        for (int index = 1; index <= size(); ++index)
            if ((*this)[index] == item) return index;
        return 0;
    }
    template <class U>
    bool Contains(const U& item) const {
        return IndexOf(item) != 0;
    }

    T& push_back(T item) { return items_.emplace_back(std::move(item)); }
    T Remove(Index index) {
        T item = std::move((*this)[index]);
        items_.erase(begin() + (index.value - 1));
        return item;
    }
    template <class Predicate>
    int RemoveIf(Predicate predicate) {
        return static_cast<int>(std::erase_if(items_, predicate));
    }
    void clear() { items_.clear(); }
    void resize(int count) { items_.resize(count > 0 ? count : 0); }
    void assign(int count, const T& item) { items_.assign(count > 0 ? count : 0, item); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const List& other) const { return items_ == other.items_; }

private:
    // An element known to be in the list.
    T& Item(int index) { return items_[index - 1]; }
    const T& Item(int index) const { return items_[index - 1]; }

    int Offset(Index index) const {
        if (index.value < 1 || index.value > size()) [[unlikely]]
            detail::FailIndex(index, size());
        return index.value - 1;
    }

    std::vector<Stored> items_;
};

// Indexed [reel][segment].
template <class T>
using Grid = List<List<T>>;

// The cell at a position that may lie outside the grid, or null.
template <class Rows>
auto FindCell(Rows& grid, int reel, int segment) {
    return grid.Has(reel) ? grid[reel].Find(segment) : nullptr;
}

}  // namespace rw
