// The value-symbol awards of an act become one award, and the jackpot awards another, before the awards are parsed, in
// either stage: each group's first award takes the later ones' wins and cells.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "core/Maybe.h"

namespace rw {
namespace {

struct Group {
    Maybe<host::Award> award;

    void Add(const host::Award& award) {
        if (!this->award) return void(this->award = award);
        this->award->win += award.win;
        for (const host::Cell& cell : award.involved) this->award->involved.push_back(cell);
    }
};

// A symbol that is both counts as a value symbol.
void MergeGroupedAwards(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    Group values, jackpots;
    List<host::Award> merged;
    for (const host::Award& award : awards) {
        if (game.Symbol->Attr(award.type, "WYSIWYG"))
            values.Add(award);
        else if (game.Symbol->Attr(award.type, "Jackpot"))
            jackpots.Add(award);
        else
            merged.push_back(award);
    }
    for (Group* group : {&values, &jackpots})
        if (group->award) merged.push_back(std::move(*group->award));
    awards = std::move(merged);
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList = MergeGroupedAwards;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
