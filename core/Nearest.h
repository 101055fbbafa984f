#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rw {

// The names that a misspelt one most likely meant, nearest first, ignoring case: those within a few edits of it (a letter
// added, dropped, changed or two swapped; a third of its length at most, or `within` where it is given), or, without
// `within`, that hold it whole. At most `most` of them.
std::vector<std::string> Nearest(std::string_view name, const std::vector<std::string>& names, std::size_t most = 3,
                                 std::size_t within = 0);

// ": did you mean "X"?" for the name nearest a misspelt one, or nothing where none is near.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& names, std::size_t within = 0);

}  // namespace rw
