// A level-up pop-up marks its bar handled, so the end of the win cycle carries nothing more of it to the wheel. A level that
// the act reached before the wheel is paid whole there: the wheel's part of it joins the pop-up, and no later level takes it.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

void Mark(const Ref<MetaGameMeter>& meter, MetaGame::Bar& bar, bool& handled, std::optional<Money>& credits, std::optional<int>& spins,
          bool beforeWheel) {
    if (!meter || !meter->AwardCredits || meter->AwardCredits() <= 0) return;
    handled = true;
    if (!beforeWheel || !credits) return;
    bar.AwardCredits += *credits;
    bar.AwardSpins += spins.value_or(0);
    credits.reset();
    spins.reset();
}

void MarkHandled(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Game& game = self.game;
    if (game.MetaGame) {
        MetaGame& meta = *game.MetaGame;
        WheelAward& wheel = WheelOf(game);
        WheelBonus& flags = WheelBonusOf(game);
        const bool beforeWheel = IsNamed(last, "winCycle") && wheel.award && !MainWays(game).inRandomAward;
        Mark(meta.Player, meta.Metagame.Player, flags.HandledPlayerLevelup, wheel.PickPlayerCreditLevelupAward,
             wheel.PickPlayerSpinsLevelupAward, beforeWheel);
        Mark(meta.Game, meta.Metagame.Game, flags.HandledGameLevelup, wheel.PickGameCreditLevelupAward, wheel.PickGameSpinsLevelupAward,
             beforeWheel);
    }
    previous(self, last);
}

void Load(Game& game) {
    // The wheel's level-up is a copy made before this start was wrapped: it takes the wrapper too.
    for (const std::string_view name : {"levelUp", "wheelLevelUp"})
        if (const Ref<State> state = game.MainStates.Find(name)) state->OnStateStart.Wrap(MarkHandled);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw::QIM243
