// What the family's animate and win-cycle states share: wild movies drawn at the end of the frame, and the wild awards that
// the ways give no ways to.
#include "families/QIM210/WildAwards.h"

#include "common/Library/Banners.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw::QIM210 {

void HoldWildsDuring(Game& game, HeldWilds& held, const std::function<void()>& pass, const std::function<void(const HeldWild&)>& draw) {
    // Each pass starts with none held, and an error in it leaves the state no longer holding.
    struct Holding {
        HeldWilds& held;
        explicit Holding(HeldWilds& held) : held(held) { held.holding = true; }
        ~Holding() { held.holding = false; }
    };
    held.wildsToRender = {};
    {
        const Holding holding(held);
        pass();
    }
    // Reels are visited left to right: in the main stage the left-most wild is drawn last, over those to its right.
    List<HeldWild> wilds = std::move(held.wildsToRender);
    held.wildsToRender = {};
    if (game.StageName() == "Main")
        for (int index = wilds.size(); index >= 1; --index) draw(wilds[index]);
    else
        for (const HeldWild& wild : wilds) draw(wild);
}

bool IsWildAwardWithoutWays(Game& game, const Act& act, const Award& award) {
    if (!award.type || *award.type < 0 || !game.Symbol->Attr(award.type, "Wild")) return false;
    if (!act.ways) return true;
    const auto found = act.ways->find(*award.type);
    return found == act.ways->end() || found->second == 0;
}

bool AnyWildAwardWithoutWays(Game& game, const Act& act) {
    for (const Award& award : act.awards)
        if (IsWildAwardWithoutWays(game, act, award)) return true;
    return false;
}

void ShowWildAwardBanner(Game& game) {
    game.BannerManager->GoTo("STAwardedBanner", true);
}

}  // namespace rw::QIM210
