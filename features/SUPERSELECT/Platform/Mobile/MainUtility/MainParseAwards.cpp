// On touch screens the parse runs as the platform has it, and any award of the pick symbol still in the list leaves it then.
#include "common/MainUtility/MainParseAwards.h"

#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

std::string Parse(ParseAwards& self) {
    const std::string next = self.Parent("SuperSelect.MobileParseAwards").CallFor(self);
    TakeOutPickAwardsOf(self, self.game.CurrentAct().awards);
    return next;
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, "SuperSelect.MobileParseAwards");
    parse->exec = Parse;
    parse->Ext<SuperSelectParse>().ReduceXP = [](ParseAwards&) {};
    game.MainUtility->parseAwards = parse;
}

const Module module{"Platform/Mobile/MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
