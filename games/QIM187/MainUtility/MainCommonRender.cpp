// The idle character stands on a layer of its own.
#include "common/MainUtility/MainCommonRender.h"

#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

int CharacterLayer(DrawLootLineUI& self) {
    return self.game.Layer("Character");
}

void Load(Game& game) {
    game.MainUtility->CommonRender->Ext<LootCommonRender>().DrawLootLineUI->CharacterLayer = CharacterLayer;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
