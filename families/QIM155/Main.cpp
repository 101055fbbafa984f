// The family's start-up: awards announce a bonus select, and no major is chosen yet.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM155/QIM155.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->bonusSelect = true;
    ChoiceOf(game) = 0;
}

const Module module{"Main", Load};

}  // namespace

int& ChoiceOf(Game& game) {
    return game.BonusUtility->Ext<MajorChoice>().Choice;
}

MajorUtility& MajorUtilityOf(Game& game) {
    return game.MainUtility->Ext<MajorUtility>();
}

}  // namespace rw
