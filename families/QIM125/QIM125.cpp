#include "families/QIM125/QIM125.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/PrizeBet.h"

namespace rw::QIM125 {

PickSettings& PickSettingsOf(Game& game) {
    return ActiveSettings(game).Ext<PickSettings>();
}

CollectToPickStage& CollectToPickOf(Game& game) {
    return game.BonusUtility->Ext<CollectToPickStage>();
}

PickRecord& PickOf(Game& game) {
    std::optional<PickRecord>& pick = game.Ext<PickGlobals>().Pick;
    if (!pick) Fail("there is no pick record: no pick has started");
    return *pick;
}

PickLoop& PickLoopOf(Game& game) {
    return *game.BonusStates.Slot<PickLoop>("pickLoop");
}

CollectToPickTexts& CollectToPickTextsOf(Game& game) {
    return game.Ext<CollectToPickTexts>();
}

Money PickBet(Game& game) {
    return PrizeBetOf(*game.MainUtility).GetBetNew();
}

std::string FaceText(Game& game, const PickChoice::Data& data, bool multiplierSign) {
    if (data.szType == "Multiplier") {
        const std::string value = fmt::format("{}", data.fValue);
        return multiplierSign ? Cat("x", value) : value;
    }
    return game.SHORTNUM_FORMAT(Money::FromNumber(data.fValue) * PickBet(game));
}

void DrawPicksRemaining(Game& game, int layer) {
    const Point at = PickSettingsOf(game).PBPicksRemaining;
    game.Stage->DrawString("PBPicksRemaining", Cat(PickOf(game).numPicksRemaining), at.x, at.y, layer, Align::Center, {}, {}, {}, {});
}

const host::Award* FirstAwardWithoutCells(const host::Act& act) {
    for (const host::Award& award : act.awards)
        if (award.involved.empty()) return &award;
    return nullptr;
}

std::string MoneyText(Game& game, const Money& value) {
    if (TournamentEnabled(game)) return HostMoneyText(game, value, "");
    return game.MONETARY_FORMAT(value, false);
}

}  // namespace rw::QIM125
