// The social publisher counts a free spin's experience only for the win that the free spin presents: the multiplier award,
// paid after the return, carries the rest, and the act that led into the bonus holds the whole of it for that roll-up.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int MultiplierAwardType = -1;

// The bar's value before this act, plus the act's gain in the share that stays.
void Scale(std::optional<Money>& experience, MetaGameMeter* bar, const Money& share) {
    const std::optional<Money> before = bar ? bar->PreviousXP() : std::nullopt;
    if (experience && before) experience = *before + (*experience - *before) * share;
}

// All the act's multiplier awards scale it once, by their sum. A tournament keeps no experience before the act, and an act
// that wins nothing has no share to take: both stay as the host sent them.
void ScaleExperience(Previous<&Spin::ModifyAwardList> previous, Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    Money awarded;
    bool any = false;
    for (const host::Award& award : awards)
        if (award.type == MultiplierAwardType) awarded += award.win, any = true;
    if (game.InBonus() && any && !TournamentEnabled(game)) {
        if (host::Act* const main = game.FindCurrentAct("Main")) {
            main->gameXP = act.gameXP;
            main->playerXP = act.playerXP;
        }
        if (act.win != 0 && game.MetaGame) {
            const Money share = (act.win - awarded) / act.win;
            Scale(act.gameXP, game.MetaGame->Game.get(), share);
            Scale(act.playerXP, game.MetaGame->Player.get(), share);
        }
    }
    previous(self, awards);
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList.Wrap(ScaleExperience);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
