// The development platform loads the family's messages, award texts and roll-up player after its own.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw::QIM151 {
namespace {

void Load(Game& game) {
    List<std::string>& main = game.Platform->Overloads["Main"];
    for (const std::string_view path : {"SystemText", "MainUtility/MainDescribeAward", "Library/Banners", "RollupPlayer"})
        main.push_back(std::string(path));
}

const Module module{"Platform/Prototype/Platform_Prototype", Load};

}  // namespace
}  // namespace rw::QIM151
