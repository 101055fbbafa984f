// An award of type -1, the superstack's, is described by its own member.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "families/QIM192/QIM192.h"

namespace rw {
namespace {

// An extension replaces the main utility's describer, gives an award of type -1 to the block
// description when that member is set, and leaves the rest to its parent.
constexpr std::string_view Id = "QIM192.DescribeAward";

std::string Describe(DescribeAward& self, const host::Award& award, int line) {
    BlockDescription& block = self.Ext<BlockDescription>();
    if (award.type == -1 && block.DescribeBlockTallexWin) return block.DescribeBlockTallexWin(award);
    // The Id must be the one used in Load, since it finds this extension's parent.
    return self.Parent(Id).CallFor(self, award, line);
}

void Load(Game& game) {
    const Ref<DescribeAward> describe = extendWithId(game.MainUtility->DescribeAward, Id);
    describe->exec = Describe;
    game.MainUtility->DescribeAward = describe;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
