// Four rows of random symbols stand above each reel from the start, for the super spinner and the indicator search.
#include "common/Library/VisibleSymbolAttr.h"

#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void Init(VisibleSymbolAttr& self) {
    InitWithAboveRows(self, 4);
}

void Load(Game& game) {
    game.VisibleSymbolAttr->Init = Init;
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace
}  // namespace rw
