#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

// For the makers of the packs that turn cells of the landed reels into other symbols before the act is presented: the act
// pays what the changed picture shows, and the rest check expects that picture.
namespace rw::dev {

// What an act shows once the pack has changed its cells, [reel][row] from 0.
struct ConvertedPicture {
    Picture picture;
};

inline Picture LandedPicture(DevHost& host, std::string_view stage, const host::Act& act) {
    return PictureOf(host.Reels(stage), act);
}

// The act pays what the picture shows. Its lead to another stage follows it too: a trigger whose scatters were turned is
// lost, and a free spin that then no longer retriggers is the last if the bonus has no more.
inline void Repaint(PackSpin& spin, host::Act& act, const Picture& picture) {
    DevHost& host = spin.host;
    const host::Act again = EvaluatePicture(host.config.maths, spin.stage, picture, host.RoundBet(), host.GetActivePaylines());
    act.awards = again.awards;
    act.win = again.win;
    if (act.nextStageKey == "Bonus") {
        if (again.nextStageKey == "Bonus") {
            act.nextStageSpins = std::min(act.nextStageSpins, again.nextStageSpins);
        } else {
            act.nextStageKey.reset();
            act.nextStageSpins = 0;
            if (spin.stage == "Bonus") {
                if (host.BonusResults().size() + 1 >= host.TotalSpins("Bonus")) act.nextStageKey = "Main";
            }
        }
    }
    act.Ext<ConvertedPicture>().picture = picture;
}

inline std::optional<int> ShownConverted(DevHost&, std::string_view, const host::Act& act, int reel, int row) {
    const ConvertedPicture* const converted = act.FindExt<ConvertedPicture>();
    if (!converted || reel < 1 || reel > static_cast<int>(converted->picture.size())) return std::nullopt;
    const std::vector<int>& column = converted->picture[reel - 1];
    if (row < 1 || row > static_cast<int>(column.size())) return std::nullopt;
    return column[row - 1];
}

// Whether the layout enables the pack for the stage: its GAME_FEATURE tag's "MAIN" or "BONUS".
inline bool EnabledFor(DevHost& host, std::string_view tag, std::string_view stage) {
    return host.config.layout.At("GAME_FEATURE").At(tag).Is(stage == "Main" ? "MAIN" : "BONUS", "TRUE");
}

}  // namespace rw::dev
