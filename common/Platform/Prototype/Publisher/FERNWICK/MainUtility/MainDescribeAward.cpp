// A grouped line win reads as the win of one line times the lines.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string DescribeGroupedLineWin(DescribeAward& self, const host::Award& award, int) {
    Game& game = self.game;
    const int lines = std::max(1, award.paylines.size());
    return Cat("WIN ", game.MONETARY_FORMAT(award.win / Money(lines), false), " x ", lines, lines > 1 ? " LINES" : " LINE");
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeGroupedLineWin = DescribeGroupedLineWin;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
