// The wheel model: the tiers of the layout, the wedges of the wedge configuration, and the wedge that the wheel stops on
// for the award that the host decided. Equivalent wedges are chosen among at random; the choice never changes the award.
#include <cstdint>
#include <cstdlib>

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Platform.h"
#include "families/QIM243/QIM243.h"
#include "families/QIM243/Wheel.h"

namespace rw::QIM243 {

WheelProgression& WheelProgressionOf(Game& game) {
    return game.Ext<WheelProgression>();
}

double WheelNumber(Game& game, Tree::Path key) {
    return game.LYT.Section("FEATURE.WHEEL").Number(key);
}

void SeedWheel(Game& game, double seconds) {
    game.Seed(seconds > 0 ? static_cast<std::uint64_t>(seconds) : 0);
}

namespace {

constexpr std::string_view TierTags[] = {"MINOR", "MAJOR", "GRAND", "BONUS"};

std::string_view BonusString(Game& game) {
    return game.LYT.Text("FEATURE.PROGRESSIVES.BONUS.STRING");
}

void SetupProgressiveValues(Game& game) {
    WheelProgression& wheel = WheelProgressionOf(game);
    wheel.Indices.clear();
    wheel.Strings.clear();
    wheel.Values.clear();
    wheel.IndexToString.clear();
    for (const std::string_view tag : TierTags) {
        const Tree tier = game.LYT.Section(Cat("FEATURE.PROGRESSIVES.", tag));
        wheel.Indices.push_back(tier.Int("INDEX"));
        wheel.Strings.push_back(std::string(tier.Text("STRING")));
        wheel.Values.push_back(tier.Int("VALUE"));
        wheel.IndexToString[Cat(wheel.Indices.back())] = wheel.Strings.back();
    }
}

// The draws that a wheel throws away before it chooses among its equivalent wedges.
constexpr int DiscardedDraws = 3;

void Setup(Game& game) {
    WheelProgression& wheel = WheelProgressionOf(game);
    for (int draw = 0; draw < DiscardedDraws; ++draw) game.Random();
    wheel.assetSuffix = 1;
    wheel.wedgeConfig = std::string(game.LYT.Text(Cat("FEATURE.WHEEL.WEDGE_CONFIG.MULT", wheel.assetSuffix)));
    wheel.BuildWheel();
    wheel.Initialized = true;
}

// The tier index that the award stops on: the host gives it as the credit award's count, one above the index; the amount
// paid is the award's win, which nothing compares with it. A free-games wheel stops on the free games.
int TargetIndex(const WheelAward& award) {
    if (award.award) return std::abs(award.award->ofAKindCount) - 1;
    return FreeGamesIndex;
}

void BuildWheel(Game& game) {
    WheelProgression& wheel = WheelProgressionOf(game);
    const WheelAward& award = WheelOf(game);
    wheel.Options.clear();
    wheel.Win.clear();
    wheel.WinIndex = 0;
    int nextOption = 1;
    for (const char wedge : wheel.wedgeConfig) {
        const auto found = wheel.IndexToString.find(std::string(1, wedge));
        if (found == wheel.IndexToString.end()) {
            game.Print(" <!> ERROR: the WEDGE_CONFIG for MULT{} names no tier: {}", wheel.assetSuffix, wedge);
            wheel.Options.push_back({"", 0});
            continue;
        }
        // A free-games wedge past the last option shows none.
        const bool freeGames = found->second == BonusString(game);
        const double count = freeGames && award.options.Has(nextOption) ? award.options[nextOption] : 0;
        if (freeGames) ++nextOption;
        wheel.Options.push_back({found->second, count});
    }
    const int target = TargetIndex(award);
    const auto named = wheel.IndexToString.find(Cat(target));
    wheel.winWedge = named == wheel.IndexToString.end() ? "" : named->second;
    const auto qualifying = [&](bool countMatters) {
        List<int> positions;
        for (int n = 1; n <= wheel.Options.size(); ++n) {
            const auto& [tier, count] = wheel.Options[n];
            if (!wheel.winWedge.empty() && tier == wheel.winWedge && (!countMatters || count == 0 || count == award.freeSpins))
                positions.push_back(n);
        }
        return positions;
    };
    List<int> positions = qualifying(true);
    if (positions.empty()) {
        for (int line = 0; line < 3; ++line)
            game.Print(" <!> ERROR: no instance of: {}({}) could be found in your WEDGE_CONFIG for: MULT{}", wheel.winWedge, target,
                       wheel.assetSuffix);
        // The award stands as the host decided it: the wheel stops on a wedge of its tier whatever count that shows, and on
        // the first wedge when the configuration has none of the tier; the reveal names the tier of the award.
        positions = qualifying(false);
        if (positions.empty()) {
            wheel.WinIndex = wheel.Options.empty() ? 0 : 1;
            wheel.Win = wheel.winWedge;
            return;
        }
    }
    wheel.WinIndex = positions[game.Random(1, positions.size())];
    wheel.Win = wheel.Options[wheel.WinIndex].first;
}

std::pair<Money, std::string> GetWin(Game& game) {
    const WheelProgression& wheel = WheelProgressionOf(game);
    const WheelAward& award = WheelOf(game);
    for (const std::string& tier : wheel.Strings)
        if (tier == wheel.Win) return {award.ammount.value_or(Money()), tier};
    return {Money(), wheel.Win.empty() ? "Credit" : wheel.Win};
}

void Activate(Game& game) {
    WheelProgressionOf(game).Active = true;
}

void Deactivate(Game& game) {
    WheelProgression& wheel = WheelProgressionOf(game);
    wheel.Active = wheel.Initialized = false;
}

bool IsActive(Game& game) {
    return WheelProgressionOf(game).Active;
}

void CommonRender(Game& game, double) {
    game.Platform->UI->DrawDimOnReelArea(game.Layer("Wheel"));
}

void Load(Game& game) {
    game.Load({"MainStates/WheelProgression/MainWheelIntro", "MainStates/WheelProgression/MainWheelSpin",
               "MainStates/WheelProgression/MainWheelReveal", "MainStates/WheelProgression/MainWheelRevealRollup"});
    WheelProgression& wheel = WheelProgressionOf(game);
    wheel.SetupProgressiveValues = SetupProgressiveValues;
    wheel.Setup = Setup;
    wheel.BuildWheel = BuildWheel;
    wheel.GetWin = GetWin;
    wheel.Activate = Activate;
    wheel.Deactivate = Deactivate;
    wheel.IsActive = IsActive;
    wheel.CommonRender = CommonRender;
    wheel.Active = false;
    wheel.Options.clear();
    wheel.TotalWin = {};
    wheel.SetupProgressiveValues();
    // Again, after the spin module's seeding by the calendar.
    SeedWheel(game, game.Now());
}

const Module module{"MainStates/WheelProgression/MainWheel", Load};

}  // namespace
}  // namespace rw::QIM243
