#pragma once

#include <string>

#include "common/Game.h"
#include "core/List.h"

// The respin-symbol family: each act after the first of a spin respins only the reels that showed a respin symbol in the
// act before, under a highlight, with a count that the respin banner shows as "X<count>". Both stages respin.
namespace rw {

// The family's globals, shared by both stages: `game.Ext<RespinSymbols>()`.
struct RespinSymbols {
    // The reels that respin in the next act, one entry per respin symbol that the act just stopped shows while another act
    // follows it; rebuilt at the end of every act.
    List<int> ReSpinReels;
    // The main stage's count: 2 more per respin symbol counted; back to 1 as a main spin's first act starts under the banner.
    int MainRespinCount = 1;
    // The free games' count: the main count at the bonus's entry and at every free spin's first act, twice the main count
    // more per respin symbol counted.
    int BonusRespinCount = 1;
    // The count drawn on the respin banner, taken from the stage's count as each act starts.
    int DrawnRespinCount = 1;
    // The respin banner is up.
    bool RespinBannerActive = false;
    // The act whose respin symbols were counted, by stage: the spin state may decide an act again, while its end waits.
    std::string countedStage;
    int countedAct = 0;
};
RespinSymbols& RespinSymbolsOf(Game& game);

// What the family adds to the anticipation record: `game.AnticipationHandler->Ext<RespinAnticipation>()`.
struct RespinAnticipation {
    // Per reel: the act's final picture shows a respin symbol on it.
    List<bool> RespinAnti;
};

// A symbol that makes its reel respin in the next act.
inline constexpr std::string_view RespinAttribute = "ReSpin";

}  // namespace rw
