// The ZOL cabinet: a main screen, a top screen, a digital topper and a button-deck display. It replaces the prototype's
// picture and the common message texts, award descriptions and transition components, and celebrates wins on the meters.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Publisher/DURNA/Durna.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"Platform/Prototype/Publisher/ZOL/UIRender", "Platform/Prototype/Publisher/ZOL/SystemText",
               "Platform/Prototype/Publisher/ZOL/MeterCelebrations", "Platform/Prototype/Publisher/ZOL/Library/Banners",
               "Platform/Prototype/Publisher/ZOL/MainUtility/MainCashPrompt", "Platform/Prototype/Publisher/ZOL/Transition/Movie",
               "Platform/Prototype/Publisher/ZOL/Transition/Text"});
    Platform::Paths& overloads = game.Platform->Overloads;
    for (const char* entry : {"Publisher/ZOL/MainStates/MainWinCycle", "Publisher/ZOL/MainUtility/MainDescribeAward",
                              "Publisher/ZOL/MainUtility/MainParseAwards"})
        overloads["Main"].push_back(entry);
    overloads["Bonus"].push_back("Publisher/ZOL/BonusUtility/BonusParseAwards");
    game.GET_FORMATTED_AS_CREDITS = FormatAsWholeCredits;
}

const Module module{"Platform/Prototype/Publisher/ZOL/PUBLISHER_ZOL", Load};

}  // namespace
}  // namespace rw
