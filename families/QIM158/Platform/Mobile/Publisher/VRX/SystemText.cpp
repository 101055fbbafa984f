// The panel shows the bet: the message lines say nothing of it, nor of the lines played.
#include "common/SystemText.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.BetMessage = [](SystemText&) { return std::string(); };
    text.Update->ShowLines = [](SystemTextUpdate&) {};
}

const Module module{"Platform/Mobile/Publisher/VRX/SystemText", Load};

}  // namespace
}  // namespace rw
