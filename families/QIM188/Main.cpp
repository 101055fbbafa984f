// The family's main root: the pick states, the respin outro that ends in idle, and what the game launch records.
#include <utility>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "families/QIM188/QIM188.h"
#include "host/Evaluator.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw::QIM188 {

PickStage& PickStageOf(Game& game) {
    return game.MainUtility->Ext<PickStage>();
}

PickXP& PickXPOf(Game& game) {
    return game.Ext<PickXP>();
}

TieredPick& TieredPickOf(Game& game) {
    return game.Ext<TieredPick>();
}

const PickSettings& PickSettingsOf(Game& game) {
    return ActiveSettings(game).Ext<PickSettings>();
}

// The pointer leads into the act's own list, so a write through it changes the act, and it must
// not be kept once that list is replaced. The first award of the bonus symbol's type is taken;
// without one the result is null.
host::Award* PickAward(Game& game, host::Act& act) {
    const int bonus = game.Stage->GetBonusSymbol();
    for (host::Award& award : act.awards)
        if (award.type == bonus) return &award;
    return nullptr;
}

// Both the picks and the host's win are needed. The pick's outro clears both, so the same act no
// longer counts as a pick act afterwards.
bool IsPickAct(Game& game, const host::Act& act) {
    return !act.pickedList.empty() && PickStageOf(game).PBWin.has_value();
}

// Positions count from 1 and the walk ends at the first one without a symbol, shown by a negative
// number or 65535. Without an evaluator the count is 0 and the list stays empty.
List<int> SymbolsWithAttr(Game& game, std::string_view attribute) {
    constexpr int LegacyNone = 65535;
    List<int> symbols;
    host::Evaluator* const evaluator = game.host.evaluator;
    const int count = evaluator ? evaluator->GetSymbolCount(game.MainStage->name) : 0;
    for (int position = 1; position <= count; ++position) {
        const int symbol = game.MainStage->GetSymbolAtAttr(attribute, position);
        if (symbol < 0 || symbol == LegacyNone) break;
        symbols.push_back(symbol);
    }
    return symbols;
}

namespace {

void OnGameLaunch(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self) {
    previous(self);
    Game& game = self.game;
    PickXP& xp = PickXPOf(game);
    // Without a meta game the two recorded XP values stay as they were.
    if (host::MetaGame* const meta = game.host.metaGame) {
        xp.player_lastActXP = meta->GetPlayerXP();
        xp.game_lastActXP = meta->GetGameXP();
    }
    PickStageOf(game).RespinWildListForSound = SymbolsWithAttr(game, "Respin");
}

// After the pick the return cycles the restored awards as they stand: the pick award already carries the host's win.
void UpdateAwardList(Previous<&ReturnFromBonus::UpdateAwardList> previous, ReturnFromBonus& self, List<host::Award>& awards,
                     const Money& bonusWin) {
    // The exchange reads and clears the mark in one step, so one pick skips one update and the
    // next return from a bonus builds its awards as usual.
    if (std::exchange(TieredPickOf(self.game).returningFromPick, false)) return;
    previous(self, awards, bonusWin);
}

// The pay table opened from the return comes back to it, and the return's end runs again: the skip holds for that end too.
void KeepPickReturn(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    TieredPick& pick = TieredPickOf(self.game);
    // The mark is read before the wrapped end runs, because UpdateAwardList clears it; read
    // afterwards, it could no longer tell that this return came from the pick.
    const bool fromPick = pick.returningFromPick;
    previous(self, next);
    if (fromPick && next && next->Name == "paytable") pick.returningFromPick = true;
}

// A missing cell and a negative symbol both answer false before the symbol's attribute is asked
// for.
bool CheckSF(StageUtility& self) {
    Game& game = self.game;
    const PickSettings& settings = PickSettingsOf(game);
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, settings.capture.reel, settings.capture.segment);
    return symbol && *symbol >= 0 && game.Symbol->Attr(*symbol, "Special");
}

void Load(Game& game) {
    game.Load("MainStates/MainPick");
    game.Load({"MainStates/RespinInit", "MainStates/RespinOutro", "MainStates/RespinPause"});
    game.Load("MainStates/MainRespinOutro");
    // The stage starts with no pick win and outside the pick; MainPick's states change both later.
    // CheckSF is hung in here, so it reads the settings when it is called and not at load.
    PickStage& stage = PickStageOf(game);
    stage.PickWin = 0;
    stage.inPickState = false;
    stage.CheckSF = CheckSF;
    game.MainUtility->OnGameLaunch.Wrap(OnGameLaunch);
    game.MainStates.returnFromBonus->UpdateAwardList.Wrap(UpdateAwardList);
    game.MainStates.returnFromBonus->OnStateEnd.Wrap(KeepPickReturn);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw::QIM188
