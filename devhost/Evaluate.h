#pragma once

#include <string_view>
#include <vector>

#include "devhost/Config.h"
#include "host/Results.h"

namespace rw::dev {

// The symbols that stops show: [reel][row], both from 0.
using Picture = std::vector<std::vector<int>>;
Picture PictureOf(const StageMaths& reels, const std::vector<int>& stops);
// What the act's stops show.
Picture PictureOf(const StageMaths& reels, const host::Act& act);

// Pays what the picture of these stops shows at this bet, on the first `activeLines` paylines: line or ways wins, scatter
// wins, and free spins when enough scatters land. The act leads into the bonus ("Bonus") when it awards spins.
host::Act Evaluate(const Maths& maths, std::string_view stage, const std::vector<int>& stops, const Money& bet, int activeLines);
// Adds to a lines act the ways wins of its picture, as a stage pays them besides while the maximum-bet feature is on.
void AddFeatureWays(const Maths& maths, std::string_view stage, host::Act& act, const Money& bet);
// The same for a picture that no stops show, as a cascade leaves it; the act has no stops.
host::Act EvaluatePicture(const Maths& maths, std::string_view stage, const Picture& picture, const Money& bet, int activeLines);

// The act pays the line awards of the picture that a pack's feature shows in place of its stops', and keeps the scatters
// of its stops, which lead where the act leads; its win follows.
void PayShownPicture(const Maths& maths, std::string_view stage, host::Act& act, const Picture& shown, const Money& bet, int activeLines);

// Random stops from a uniform number in [0, 1) for each reel, on the stage's stop step.
template <class Uniform>
std::vector<int> RandomStops(const StageMaths& reels, Uniform&& uniform) {
    std::vector<int> stops;
    for (const std::vector<int>& strip : reels.strips) {
        const int places = std::max(1, static_cast<int>(strip.size()) / reels.stopStep);
        stops.push_back(std::min(places - 1, static_cast<int>(uniform() * places)) * reels.stopStep);
    }
    return stops;
}

}  // namespace rw::dev
