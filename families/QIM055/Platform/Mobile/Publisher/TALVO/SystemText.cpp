// The real-money edition binds the bet message to the family's, as the social publisher does outside tournaments: the
// platform bound it to its own default before the family loaded.
#include "common/SystemText.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.BetMessage = text.BetMessageDef.Get();
}

const Module module{"Platform/Mobile/Publisher/TALVO/SystemText", Load};

}  // namespace
}  // namespace rw
