// Award parsing always prepares the state it chooses, and holds the win banner of the act's first award that is not the
// trigger of the next stage.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM076.parseAwards";

std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    List<host::Award>& awards = act.awards;
    if (awards.empty()) return "invalid";
    const std::string next = SortDecideAndPrepare(self, awards, true);
    StageUtility& utility = game.Utility();
    if (next == "animate") {
        SystemTextUpdate& update = *game.SystemText->Update;
        update.ShowLines();
        update.ShowTotalWin(self.ComputeWin());
    }
    // An act into the next stage has its trigger first.
    utility.CurrentAward = act.nextStageKey ? 2 : 1;
    if (const host::Award* const shown = awards.Find(utility.CurrentAward)) game.BannerManager->SetWinBanner(shown);
    utility.CurrentAward = 1;
    return next;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    main.parseAwards->exec = Parse;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
