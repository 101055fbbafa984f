// Every pick act rings the bell with the pick-awarded message; an act that wins nothing clears the left message.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/SystemText.h"
#include "families/QIM188/QIM188.h"
#include "features/RESPINS/Respins.h"

namespace rw::QIM188 {

// An absent or negative type is turned away before the attribute lookup, so the checks must stay
// in this order.
bool IsRespinAward(Game& game, const host::Award& award) {
    return award.type && *award.type >= 0 && game.Symbol->Attr(*award.type, "Respin");
}

namespace {

bool HasPick(Game& game) {
    return !game.CurrentAct().pickedList.empty();
}

// The left message is cleared before the earlier parse runs, so whatever that parse sets there
// stays. An act without any awards is not cleared here.
std::string Parse(Previous<&ParseAwards::exec> previous, ParseAwards& self) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (!act.awards.empty() && act.win == 0 && act.pickedList.empty()) game.Utility().SetMessage("", "left", {});
    return previous(self);
}

bool ShouldGoToBell(Previous<&ParseAwards::ShouldGoToBell> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    return previous(self, awards) || HasPick(self.game);
}

void HandleBell(Previous<&ParseAwards::HandleBell> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    self.game.SystemText->Update->PickBonusAwarded();
}

// An act without a respin record counts as not triggered.
bool RespinTriggered(Game& game) {
    const RespinAct* const respins = game.CurrentAct().FindExt<RespinAct>();
    return respins && respins->respinTriggered;
}

// An act that triggers respins goes to animate even where the earlier choice says no, which lets
// HandleAnimate set the respin message.
bool ShouldGoToAnimate(Previous<&ParseAwards::ShouldGoToAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    return previous(self, awards) || RespinTriggered(self.game);
}

void HandleAnimate(Previous<&ParseAwards::HandleAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    for (const host::Award& award : awards)
        if (IsRespinAward(game, award)) {
            // Respins already running make this award an addition to them.
            const bool more = game.Ext<RespinGlobals>().InRespin;
            game.SystemText->SetMessage(more ? "InGame.AdditionalReSpinAwarded" : "InGame.ReSpinAwarded", SystemText::Left, std::nullopt);
            return;
        }
}

// A scatter award's first cell decides, the last such award in the list; then the last "Respin" symbol among the winning
// symbols of the award sounded; then the earlier choice.
int GetWinningSymbolSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    std::optional<int> sound;
    // The loop runs on after a match, so a later scatter award replaces an earlier one. Host cells
    // count from 0 and VisibleSymbols from 1: reel 0, segment 2 is looked up as 1, 3. A cell that
    // is not found leaves the earlier result.
    for (const host::Award& award : awards)
        if (award.outcomeType == "ScatterRecord" && !award.involved.empty())
            if (const int* const symbol =
                    FindCell(game.Utility().VisibleSymbols, award.involved[1].reel + 1, award.involved[1].segment + 1))
                sound = *symbol;
    if (sound) return *sound;
    // Reached only without a scatter sound. The winning symbols may be absent, and they are
    // searched by name while the list holds numbers.
    if (self.winSymbols)
        for (const int symbol : PickStageOf(game).RespinWildListForSound)
            if (self.winSymbols->contains(game.Stage->GetSymbolName(symbol))) sound = symbol;
    return sound ? *sound : previous(self, awards);
}

// For a symbol named "Sym" this gives the earlier choice while respins are inactive and "SymRS"
// otherwise. The attribute "Special" is tested last and overrides both: "RSSym" in an act that
// triggers respins, "RSSymWild" in one that does not.
std::string GetWinSoundForSymbolType(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int symbol) {
    Game& game = self.game;
    const std::string name = game.Stage->GetSymbolName(symbol);
    std::string sound = Respins(game).Inactive() ? previous(self, symbol) : Cat(name, "RS");
    if (symbol >= 0 && game.Symbol->Attr(symbol, "Special")) sound = Cat("RS", name, RespinTriggered(game) ? "" : "Wild");
    return sound;
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.ShouldGoToAnimate.Wrap(ShouldGoToAnimate);
    parse.HandleAnimate.Wrap(HandleAnimate);
    parse.GetWinningSymbolSoundType.Wrap(GetWinningSymbolSoundType);
    parse.GetWinSoundForSymbolType.Wrap(GetWinSoundForSymbolType);
    // Saved after the wrap above, so that the copy holds this rule; taken earlier, it would put
    // back the choice without it.
    parse.Ext<RespinWinSounds>().LocalGetWinSoundForSymbolType =
        BodyOf<&ParseAwards::GetWinSoundForSymbolType>(parse.GetWinSoundForSymbolType);
    parse.exec.Wrap(Parse);
    parse.ShouldGoToBell.Wrap(ShouldGoToBell);
    parse.HandleBell.Wrap(HandleBell);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM188
