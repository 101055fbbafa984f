/*
 * Hands out references to the choice state on the stage utilities, so callers write through them;
 * sending and enabling do nothing while their receiver is absent.
 */
#include "families/QIM085/QIM085.h"

#include "common/StageUtility.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {

// In the bonus stage this is a separate variable from MainChoice.
int& StageChoice(Game& game) {
    return game.Utility().Ext<CharmedChoice>().charmedChoice;
}

int& MainChoice(Game& game) {
    return game.MainUtility->Ext<CharmedChoice>().charmedChoice;
}

ChoiceButtons& ButtonsOf(Game& game) {
    return game.MainUtility->Ext<ChoiceButtons>();
}

void SendChoice(Game& game, int choice) {
    if (game.host.metaGame) game.host.metaGame->SetBetCharmedChoice(choice - 1);
}

void EnableChoice(Game& game, bool enabled) {
    ChoiceButtons& buttons = ButtonsOf(game);
    if (buttons.choiceHandler) buttons.choiceHandler->UpdateCondition(buttons.choiceKey, enabled);
}

}  // namespace rw
