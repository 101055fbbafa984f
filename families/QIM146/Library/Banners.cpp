// While the pick is on, the banners cycle the current tier's list at the pick's own interval; while respins run, none shows.
// Outside both, the common banners, which are not drawn while the roll-up celebrates.
#include "common/Library/Banners.h"

#include "common/Library/Color.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

// Picks which set of bodies serves a call. The mode is worked out afresh at each call and not
// stored, so it cannot lag behind the pick or the respins.
enum class Mode { Normal, Pick, Respin };

Mode ModeOf(Game& game) {
    // The pick is tested first, so it takes the banners even if respins are running at the same
    // time.
    if (PickStageOf(game).inPick) return Mode::Pick;
    return InRespin(game) ? Mode::Respin : Mode::Normal;
}

// Holds the four bodies that were installed before this module's own, for use in Normal mode. The
// const is stripped from their types because Load assigns the struct as a whole, which const
// members would forbid.
struct CommonBanners {
    std::remove_const_t<BodyOf<&BannerManager::Update>> Update;
    std::remove_const_t<BodyOf<&BannerManager::Draw>> Draw;
    std::remove_const_t<BodyOf<&BannerManager::Next>> Next;
    std::remove_const_t<BodyOf<&BannerManager::GoTo>> GoTo;
};

// The current tier's list; an empty one before the first tier or past the last.
const BannerList& TierList(BannerManager& self) {
    // Static, so that the reference returned for a missing tier stays valid after the call.
    static const BannerList none;
    // Lists are counted from 1, so the CurrentTier of 0 that a reset leaves finds nothing.
    const BannerList* const list = self.Ext<PickBanners>().PickBanners.Find(PickProgressionOf(self.game).CurrentTier);
    return list ? *list : none;
}

void PickUpdate(BannerManager& self) {
    Game& game = self.game;
    const BannerList& list = TierList(self);
    const Banner* const banner = list.Find(self.currentBanner);
    // A position outside the list means no banner at all: MainPick sets 100 to blank the banners
    // while a finished tier is shown.
    if (!banner) return;
    if (self.UpdateAnimated(*banner)) return;
    const double now = game.Now();
    // A lastTime of 0 stands for no earlier frame; taking the present time makes the first fade
    // step zero instead of one huge jump.
    if (self.lastTime == 0) self.lastTime = now;
    // With the timer at 10 and an interval of 3, the change comes on the first frame after 13. A
    // list of one banner stays put and does not fade in again.
    if (now > self.timer + self.Ext<PickBanners>().pickBannerInterval && list.size() > 1) {
        self.timer = now;
        self.Next();
        // The new banner starts transparent, and the step below fades it in.
        self.alpha = 0;
    }
    // Alpha grows by the time since the last frame, so the fade does not depend on the frame rate:
    // 0.4 and a frame of 0.1 give 0.5, capped at 1.
    self.alpha = std::min(self.alpha + now - self.lastTime, 1.0);
    self.lastTime = now;
}

void PickDraw(BannerManager& self) {
    Game& game = self.game;
    const Banner* const banner = TierList(self).Find(self.currentBanner);
    if (!banner) return;
    // Without settings, or without a banner place in them, the banner is drawn at the origin.
    const std::optional<PanelPoint>& point = game.Settings2 ? game.Settings2->banner : std::nullopt;
    const double x = point ? point->x : 0, y = point ? point->y : 0;
    const int layer = game.Layer("Banners");
    if (banner->animated) {
        game.Stage->DrawMovie(banner->tag, x, y, layer, 1, 1, {}, nullptr, {});
        return;
    }
    // A frozen banner is drawn fully opaque, wherever its fade stands.
    game.Stage->DrawSprite(banner->tag, x, y, layer, Color{self.frozen ? 1 : self.alpha, 1, 1, 1}, nullptr, 1, 1, {});
    if (self.WIN_BANNER_QTY > 0)
        game.Slot->DrawString(self.BannerFont, Cat(self.WIN_BANNER_QTY), 0, 0, layer, Align::Right, {}, {}, {}, {});
}

void PickNext(BannerManager& self) {
    if (!self.frozen) {
        self.WIN_BANNER_QTY = 0;
        self.WIN_BANNER_TYPE.clear();
        const BannerList& list = TierList(self);
        // Steps forward until an enabled banner turns up, wrapping at the end: in a list of four,
        // 4 leads to 1, and so does the blanking position 100. The count of tries ends the search
        // when the whole list is disabled.
        for (int tries = 0;; ++tries) {
            self.currentBanner = self.currentBanner >= list.size() ? 1 : self.currentBanner + 1;
            // The empty test must come first, as an empty list has no entry to index.
            if (list.empty() || list[self.currentBanner].enabled) break;
            if (tries >= list.size()) {
                self.game.Print("BannerManager.Next(): Trying to switch banners but all banners are disabled!");
                break;
            }
        }
    }
    self.nextAttempts = 0;
}

std::optional<int> PickGoTo(BannerManager& self, std::string_view tag, bool freeze) {
    // The freeze flag is taken before the search, so it changes even when the tag is not found;
    // the current banner then stays as it was.
    self.frozen = freeze;
    BannerList* const list = self.Ext<PickBanners>().PickBanners.Find(PickProgressionOf(self.game).CurrentTier);
    if (!list) return std::nullopt;
    for (int position = 1; position <= list->size(); ++position)
        if ((*list)[position].tag == tag) {
            (*list)[position].enabled = true;
            self.currentBanner = position;
            // Restarting the timer gives the chosen banner a full interval before the cycle moves
            // on.
            self.timer = self.game.Now();
            return position;
        }
    return std::nullopt;
}

CommonBanners& Common(BannerManager& self) {
    return self.Ext<CommonBanners>();
}

void Update(BannerManager& self) {
    switch (ModeOf(self.game)) {
        case Mode::Normal:
            return Common(self).Update(self);
        case Mode::Pick:
            return PickUpdate(self);
        case Mode::Respin:
            return;
    }
}

void Draw(BannerManager& self) {
    switch (ModeOf(self.game)) {
        case Mode::Normal:
            if (!self.game.RollupPlayer->IsCelebrating()) Common(self).Draw(self);
            return;
        case Mode::Pick:
            return PickDraw(self);
        case Mode::Respin:
            return;
    }
}

void Next(BannerManager& self) {
    switch (ModeOf(self.game)) {
        case Mode::Normal:
            return Common(self).Next(self);
        case Mode::Pick:
            return PickNext(self);
        case Mode::Respin:
            return;
    }
}

// The mode decides which lists are searched, so a caller that enters or leaves the pick must
// change inPick before it asks for a banner. During respins the request is dropped, freeze flag
// included.
std::optional<int> GoTo(BannerManager& self, std::string_view tag, bool freeze) {
    switch (ModeOf(self.game)) {
        case Mode::Normal:
            return Common(self).GoTo(self, tag, freeze);
        case Mode::Pick:
            return PickGoTo(self, tag, freeze);
        case Mode::Respin:
            return std::nullopt;
    }
    return std::nullopt;
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    // The position of each inner list is the tier it serves: a CurrentTier of 2 finds the second,
    // with four banners. The interval is read once, at load.
    banners.Ext<PickBanners>() = {
        .PickBanners = {{{"AwardCredits_Tier1"}, {"NextTier_Tier1"}, {"PickOne_Tier1"}},
                        {{"AwardCredits_Tier2"}, {"NextTier_Tier2"}, {"EndGame_Tier2"}, {"PickOne_Tier2"}},
                        {{"AwardCredits_Tier3"}, {"EndGame_Tier3"}, {"PickOne_Tier3"}}},
        .pickBannerInterval = LayoutScenes(game).GetSceneFloat("PICK_BONUS.BANNER", "INTERVAL"),
    };
    // The earlier bodies must be saved before the four assignments below; saved afterwards, they
    // would be this file's own, and Normal mode would call itself without end.
    banners.Ext<CommonBanners>() = {banners.Update.Get(), banners.Draw.Get(), banners.Next.Get(), banners.GoTo.Get()};
    banners.Update = Update;
    banners.Draw = Draw;
    banners.Next = Next;
    banners.GoTo = GoTo;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
