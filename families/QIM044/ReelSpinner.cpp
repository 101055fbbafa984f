// A cancelled anticipation stops its sound at once, unless the layout lets it trail.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

// The numbered anticipation sounds play out: only the plain one is cut.
void HandleAnticipationCancelled(Game& game, const EventArgs&) {
    if (!game.LYT.IsSet("SOUND.ANTICIPATION_TRAIL")) game.Stage->StopSound("Anticipation");
}

void Load(Game& game) {
    game.Event->Register("AnticipationCancelled", HandleAnticipationCancelled);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
