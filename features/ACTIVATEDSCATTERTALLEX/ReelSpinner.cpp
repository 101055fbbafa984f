// The last reel anticipates when the act's picture holds one unactivated scatter fewer than there are reels; the reels with
// unactivated scatters or an activator land with their smart sound.
#include "common/Library/AnticipationStart.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"

namespace rw {
namespace {

// Replaces the standard start of the anticipation: the picture is taken afresh, but the parameters stay as the spinner's
// first use (or a layout refresh) read them.
void CountUnactivated(StandardStart& self) {
    Game& game = self.game;
    if (game.AnticipationHandler)
        TakePicture(game, *game.AnticipationHandler);
    else
        TakeAnticipationPicture(self);
    AnticipationHandler& record = *game.AnticipationHandler;
    RewindSmartMovies(game, record);
    const Tree& config = ActivatedScatterTallexConfig(game);
    const std::string_view unactivated = config.Text("UNACTIVATED_ATTR", ""), activator = config.Text("ACTIVATOR_ATTR", "");
    GameStage& stage = *game.Stage;
    int count = 0;
    for (int reel = 1; reel <= record.ReelPicture.size(); ++reel)
        for (const int symbol : record.ReelPicture[reel]) {
            const bool scatter = stage.CheckSymbolAttr(symbol, unactivated);
            count += scatter;
            if ((scatter || stage.CheckSymbolAttr(symbol, activator)) && record.smartSound.Has(reel)) record.smartSound[reel] = true;
        }
    const int reels = record.ReelPicture.size();
    if (count == reels - 1 && record.antiTrigger.Has(reels - 1)) record.antiTrigger[reels - 1] = true;
}

void Load(Game& game) {
    game.StandardSpinner->start().AnticipationHandlerStart = CountUnactivated;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
