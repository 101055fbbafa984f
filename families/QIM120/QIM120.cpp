/*
 * Gives both stages the same respin record, kept on the game.
 */
#include "families/QIM120/QIM120.h"

namespace rw {

RespinSymbols& RespinSymbolsOf(Game& game) {
    return game.Ext<RespinSymbols>();
}

}  // namespace rw
