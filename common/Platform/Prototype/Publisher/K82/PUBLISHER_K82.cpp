// The K82 cabinet: ZOL's edition for a machine whose deck art, logos, free-game panel and progressive meters are part of the
// main screen. It loads most of ZOL's modules, each followed by its own change, and shows its amounts as plain numbers.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"Platform/Prototype/Publisher/ZOL/UIRender", "Platform/Prototype/Publisher/K82/UIRender",
               "Platform/Prototype/Publisher/ZOL/SystemText", "Platform/Prototype/Publisher/K82/SystemText",
               "Platform/Prototype/Publisher/ZOL/MeterCelebrations", "Platform/Prototype/Publisher/K82/MeterCelebrations",
               "Platform/Prototype/Publisher/K82/Library/FORMATTING", "Platform/Prototype/Publisher/K82/MainUtility/MainCashPrompt",
               "Platform/Prototype/Publisher/ZOL/Transition/Movie", "Platform/Prototype/Publisher/ZOL/Transition/Text"});
    Platform::Paths& overloads = game.Platform->Overloads;
    overloads["Main"].push_back("Publisher/ZOL/MainUtility/MainDescribeAward");
    overloads["Main"].push_back("Publisher/ZOL/MainUtility/MainParseAwards");
    overloads["Bonus"].push_back("Publisher/ZOL/BonusUtility/BonusParseAwards");
    // ZOL's render switched to plain numbers; the award descriptions, the only money texts left, show money.
    game.TOGGLE_MONETARY_FORMAT();
}

const Module module{"Platform/Prototype/Publisher/K82/PUBLISHER_K82", Load};

}  // namespace
}  // namespace rw
