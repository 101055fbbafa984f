#pragma once

#include <set>
#include <string>
#include <string_view>

namespace rw {

// While one lives, the values that layout reads on this thread look up, each as its table's name and the key below it
// ("WINCYCLE.ZOOM.EASING_FUNCTION"), absent ones included: what a tool lists as the keys that a game reads. A table
// remembers a read that it has looked up since its last change of shape, so start this before the tables are made.
// One at a time: a second one replaces the first until it ends.
class TreeReads {
public:
    TreeReads();
    TreeReads(const TreeReads&) = delete;
    ~TreeReads();

    void Add(std::string_view table, std::string_view key);
    // Each path once, sorted.
    const std::set<std::string, std::less<>>& Paths() const { return paths_; }

private:
    TreeReads* previous_;
    std::set<std::string, std::less<>> paths_;
};

}  // namespace rw
