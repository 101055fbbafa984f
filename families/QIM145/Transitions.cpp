// The transition into the free spins names the stack that the free spins collect, and clears the collection award of the
// bonus before.
#include "common/Library/Stage.h"
#include "common/TransitionState.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

// The symbol of the super stack that the pick was played over names the stack; before any pick, as in a game without the
// super-select pick, the stage's first collection symbol does.
std::string CollectingSymbol(Game& game) {
    if (const std::optional<SelectList>& pick = SuperSelectOf(game).pList; pick && !pick->symbolName.empty()) return pick->symbolName;
    GameStage& stage = *game.MainStage;
    const int symbol = stage.GetSymbolAtAttr("Collection");
    return symbol >= 0 ? stage.GetSymbolName(symbol) : std::string();
}

void NameTheStack(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    StackCollectionOf(game).Ext<StackMeter>().SetCollectingStack(CollectingSymbol(game));
    game.BonusUtility->Ext<StackCollectionAward>().collectionAward = 0;
}

void Load(Game& game) {
    if (const Ref<State> intro = game.TransitionStates.Find("TransitionIntro")) intro->OnStateStart.Wrap(NameTheStack);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
