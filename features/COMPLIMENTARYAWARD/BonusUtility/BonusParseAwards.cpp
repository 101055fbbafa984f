// A free spin's act that leads to another stage is not presented: the bonus goes on, or ends, through its next spin request.
// Its win (a retrigger's scatter pay) still reaches the meters, as the host has paid it. A host that sends acts after it has
// them go unpresented too: their wins reach the meters all the same, and each that would have exploded grows the award.
#include "common/Game.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

namespace rw {
namespace {

std::string ParseAwardsBody(ParseAwards& self) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (!act.nextStageKey) return self.Parent("ComplimentaryAward.parseAwards").CallFor(self);
    StageUtility& utility = game.Utility();
    const List<host::Act>& acts = game.CurrentResult().acts;
    Money win;
    for (int index = utility.CurrentAct; index <= acts.size(); ++index) {
        const host::Act& later = acts[index];
        win += later.win;
        if (index == utility.CurrentAct) continue;
        // A later act's list still holds the host's award, which the add-on credits as its own count on the way out.
        for (const host::Award& award : later.awards)
            if (IsComplimentaryAward(award)) win -= award.win;
        if (!later.nextStageKey && !later.awards.empty()) CompAwardOf(game).compAward += OneBet(game);
    }
    if (win > 0) utility.GoToWinCycle->AddToMeters(win);
    return "idle";
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, "ComplimentaryAward.parseAwards");
    parse->exec = ParseAwardsBody;
    game.BonusUtility->parseAwards = parse;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
