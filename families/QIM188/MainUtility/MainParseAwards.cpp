// Every pick act rings the bell with the pick-awarded message; an act that wins nothing clears the left message.
#include "common/MainUtility/MainParseAwards.h"

#include "common/SystemText.h"
#include "families/QIM188/QIM188.h"

namespace rw::QIM188 {
namespace {

bool HasPick(Game& game) {
    return !game.CurrentAct().pickedList.empty();
}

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

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.exec.Wrap(Parse);
    parse.ShouldGoToBell.Wrap(ShouldGoToBell);
    parse.HandleBell.Wrap(HandleBell);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM188
