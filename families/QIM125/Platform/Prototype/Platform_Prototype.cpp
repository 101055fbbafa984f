// On the development platform the main stage loads the family's banner drawing and its banner lists.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw::QIM125 {
namespace {

void Load(Game& game) {
    List<std::string>& main = game.Platform->Overloads["Main"];
    main.push_back("Library/Banners");
    main.push_back("Banners");
}

const Module module{"Platform/Prototype/Platform_Prototype", Load};

}  // namespace
}  // namespace rw::QIM125
