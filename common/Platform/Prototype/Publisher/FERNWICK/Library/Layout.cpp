// The cabinet's layout table: the common one, rebuilt whole on every load, without the scaled web build's extra asset scale.
#include "common/Game.h"

namespace rw {
namespace {

void DropExtraScale(const Tree& properties) {
    for (const Tree::Entry& asset : properties.Entries())
        for (const Tree::Entry& stage : asset.value.Entries())
            if (stage.value.IsTable()) Tree(stage.value).Erase("xBridgeAdditionalScale");
}

void LoadLayoutTable(Previous<&Game::LoadLYT> previous, Game& game) {
    previous(game);
    DropExtraScale(game.LYT.At("MOVIE_PROPERTIES"));
    DropExtraScale(game.LYT.At("SPRITE_PROPERTIES"));
}

void Load(Game& game) {
    game.LoadLYT.Wrap(LoadLayoutTable);
    game.LoadLYT();
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/Library/Layout", Load};

}  // namespace
}  // namespace rw
