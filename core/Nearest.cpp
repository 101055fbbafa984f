/*
 * Finds the known names closest to one that was not recognised, so that an error message can
 * suggest them. Nearest compares lower-cased copies, scores each candidate with Edits and sorts by
 * score, while pointers into the caller's list keep the original spelling for the result.
 * DidYouMean asks it for the single best and words it as the tail of a message.
 */
#include "core/Nearest.h"

#include <algorithm>
#include <numeric>

#include "core/Text.h"

namespace rw {
namespace {

// Edits from one to the other, a swap of two neighbours counting as one.
std::size_t Edits(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    std::iota(d[0].begin(), d[0].end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Turning "ab" into "ba" costs d[0][0] + 1 = 1 here, where the line above finds 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::vector<std::string> Nearest(std::string_view name, const std::vector<std::string>& names, std::size_t most, std::size_t edits) {
    const std::string wanted = ToLower(name);
    // The default rounds down but is at least 1: four letters allow 1 edit, six allow 2.
    const std::size_t within = edits > 0 ? edits : std::max<std::size_t>(1, wanted.size() / 3);
    std::vector<std::pair<std::size_t, const std::string*>> near;
    for (const std::string& candidate : names) {
        const std::string lower = ToLower(candidate);
        // A name that differs only in case is not a suggestion.
        if (lower == wanted) continue;
        const std::size_t apart = Edits(wanted, lower);
        // A name that holds the misspelt one whole, as "QIM052" holds "052", comes after every near spelling.
        if (apart <= within)
            near.emplace_back(apart, &candidate);
        else if (edits == 0 && !wanted.empty() && Contains(lower, wanted))
            near.emplace_back(within + 1 + lower.size() - wanted.size(), &candidate);
    }
    // Stable, so equal scores keep the order of `names`. For "052" the limit is 1, and "QIM052"
    // scores 1 + 1 + 6 - 3 = 5.
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> nearest;
    for (const auto& [edits, candidate] : near) {
        if (nearest.size() == most) break;
        if (std::find(nearest.begin(), nearest.end(), *candidate) == nearest.end()) nearest.push_back(*candidate);
    }
    return nearest;
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& names, std::size_t within) {
    const std::vector<std::string> nearest = Nearest(name, names, 1, within);
    return nearest.empty() ? "" : Cat(": did you mean \"", nearest.front(), "\"?");
}

}  // namespace rw
