// The main award parser offers ZOL's message step to layers that present through its handlers.
#include "common/Game.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/StageUtility.h"

namespace rw {

namespace {

// The parser's table of handlers is its preparations, by state name.
void UpdateSystemText(ParseAwards& self, std::string_view nextState, ParseAwards::Awards& awards) {
    self.Prepare(nextState, awards);
    if (nextState == "animate" || nextState == "preShow" || nextState == "winCycle") self.game.SystemText->Update->Ext<ZolText>().Winner();
}

}  // namespace

void AddUpdateSystemText(ParseAwards& parser) {
    parser.Ext<ZolParse>().UpdateSystemText = UpdateSystemText;
}

namespace {

void Load(Game& game) {
    AddUpdateSystemText(*game.MainUtility->parseAwards);
}

const Module module{"Platform/Prototype/Publisher/ZOL/MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
