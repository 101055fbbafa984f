// Banners in two columns on the main stage: the common cycling strip on the left, and on the right one selected banner at a
// time, or the win banner with its count. While the pick runs, the pick's own pair of banners takes both places.
#include <algorithm>
#include <set>

#include "common/Game.h"
#include "common/Library/BannerWalk.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

constexpr host::Color White{1, 1, 1, 1};

// The key is the stage's name with "Right" after it, "MainRight" or "BonusRight", the two that
// InstallTwoColumnBanners fills.
BannerList& RightList(Game& game) {
    return game.BannerManager->Banners[Cat(game.StageName(), "Right")];
}

// Positions count from 1, which leaves 0 free to mean that the tag is not in the list; the callers
// test the result as a truth value.
int Find(const BannerList& list, std::string_view tag) {
    for (int position = 1; position <= list.size(); ++position)
        if (list[position].tag == tag) return position;
    return 0;
}

// The first component is the alpha, so only the opacity changes and the banner keeps its colours.
host::Color Faded(double alpha) {
    return {alpha, 1, 1, 1};
}

void DrawCount(Game& game, int layer) {
    BannerManager& self = *game.BannerManager;
    host::Scenes& scenes = LayoutScenes(game);
    const bool bonus = game.StageName() == "Bonus";
    const double x = scenes.GetSceneFloat("BANNERS_RIGHT", bonus ? "BONUS_FONTX" : "MAIN_FONTX");
    const double y = scenes.GetSceneFloat("BANNERS_RIGHT", bonus ? "BONUS_FONTY" : "MAIN_FONTY");
    game.Slot->DrawString(self.BannerFont, std::to_string(self.WIN_BANNER_QTY), x, y, layer, Align::Right, White, 1.0, 1.0,
                          StringOptions(std::string_view{}, 10));
}

// The development platform shows a win banner for the frame after each SetWinBanner only.
void DrawWinBanner(Game& game, int layer) {
    BannerManager& self = *game.BannerManager;
    game.Stage->DrawSprite("HP1WinBanner", 0, 0, layer, White, nullptr, 1, 1);
    DrawCount(game, layer);
    // Unless the count is to stay, it is used up by being drawn: the next frame sees 0 and returns
    // to the ordinary banners until SetWinBanner counts again.
    if (!self.Ext<RightBanners>().countStays) self.WIN_BANNER_QTY = 0;
}

void Draw(BannerManager& self) {
    Game& game = self.game;
    const int layer = game.Layer("Banners");
    // The pick's pair is drawn at full opacity and the function ends here, so neither the cycling
    // strip nor a win count shows through during the pick.
    if (PickBonusOf(game).inPick) {
        for (const std::string_view sprite : {"PBBonusBanner", "PBPickASymbol"})
            game.Stage->DrawSprite(sprite, 0, 0, layer, White, nullptr, 1, 1);
        return;
    }
    RightBanners& right = self.Ext<RightBanners>();
    // Both columns fade by the one shared alpha; a frozen column ignores it and stays fully
    // opaque, whatever the other does.
    const double left = self.frozen ? 1 : self.alpha, rightAlpha = right.frozenRight ? 1 : self.alpha;
    const bool main = game.StageName() == "Main";
    const BannerList& list = self.Current();
    if (list.Has(self.currentBanner)) {
        // On the bonus stage the win banner takes the left column's place, and only while the
        // current left banner is a valid entry. On the main stage it goes to the right column
        // below, so a frame draws it once at most, which matters because drawing may zero the
        // count.
        if (!main && self.WIN_BANNER_QTY > 0)
            DrawWinBanner(game, layer);
        else
            game.Stage->DrawSprite(list[self.currentBanner].tag, 0, 0, layer, Faded(left), nullptr, 1, 1);
    }
    if (!main) return;
    const BannerList& rights = RightList(game);
    const Banner* const selected = rights.Find(right.currentBannerRight);
    // A positive count wins over the selected right banner. A selected banner that is disabled is
    // not drawn, but it stays selected and shows again once enabled.
    if (selected && selected->enabled && self.WIN_BANNER_QTY == 0)
        game.Stage->DrawSprite(selected->tag, 0, 0, layer, Faded(rightAlpha), nullptr, 1, 1);
    else if (self.WIN_BANNER_QTY > 0)
        DrawWinBanner(game, layer);
}

void Missing(BannerManager& self, std::string_view message, std::string_view tag) {
    self.game.Print("{}\"{}\" does not exist for stage \"{}\"!", message, tag, self.game.StageName());
}

// A tag may stand in both lists, as "PBPickASymbol" does on the main stage, and is then enabled
// and selected in both columns. The result is the left position alone: a tag found only on the
// right is selected there and still returns nothing.
std::optional<int> GoTo(BannerManager& self, std::string_view tag, bool freeze) {
    Game& game = self.game;
    BannerList& left = self.Current();
    BannerList& rights = RightList(game);
    const int position = Find(left, tag), rightPosition = Find(rights, tag);
    if (position) {
        left[position].enabled = true;
        self.currentBanner = position;
        self.frozen = freeze;
        // The timer is shared, so selecting a banner on either side restarts the timing for both
        // columns.
        self.timer = game.Now();
    }
    if (rightPosition) {
        RightBanners& right = self.Ext<RightBanners>();
        rights[rightPosition].enabled = true;
        right.currentBannerRight = rightPosition;
        right.frozenRight = freeze;
        self.timer = game.Now();
    }
    if (!position && !rightPosition) Missing(self, "BannerManager.GoTo(): Banner ", tag);
    if (position) return position;
    return std::nullopt;
}

// The tag is switched in whichever of the stage's two lists hold it, and the message about a
// missing banner appears only when neither does.
void EnableBanner(BannerManager& self, std::string_view tag, bool enabled) {
    Game& game = self.game;
    bool found = false;
    for (BannerList* list : {&self.Current(), &RightList(game)})
        if (const int position = Find(*list, tag)) {
            (*list)[position].enabled = enabled;
            game.Print("{} \"{}\"", enabled ? "Enabling" : "Disabling", tag);
            found = true;
        }
    if (!found) Missing(self, "BannerManager.EnableBanner(): Banner ", tag);
}

bool DoesBannerExist(BannerManager& self, std::string_view tag) {
    return Find(self.Current(), tag) || Find(RightList(self.game), tag);
}

// The count: per reel, its first involved cell; a split symbol its quantity, a wild the award's wild multiple above 1.
void SetWinBanner(BannerManager& self, const host::Award* shown) {
    const host::Award& award = AwardOrNone(shown);
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    Symbol& symbols = *game.Symbol;
    // The count is cleared before the check below, so an award whose symbol has no win banner also
    // ends the previous one. An award for HP1 looks for "HP1WinBanner".
    self.WIN_BANNER_QTY = 0;
    self.WIN_BANNER_TYPE = award.type ? stage.GetSymbolName(*award.type) : "";
    if (!self.Ext<RightBanners>().DoesBannerExist(Cat(self.WIN_BANNER_TYPE, "WinBanner"))) return;
    std::set<int> counted;
    for (const host::Cell& cell : award.involved) {
        // A reel is marked as counted before its symbol is looked up, so a first cell without a
        // visible symbol uses up that reel and its later cells add nothing.
        if (!counted.insert(cell.reel).second) continue;
        // The award's cells count from 0 and the visible symbols from 1, hence the added 1 on
        // both.
        const int* const found = FindCell(game.Utility().VisibleSymbols, cell.reel + 1, cell.segment + 1);
        if (!found) continue;
        // Example: three reels with a plain symbol, a split symbol of quantity 2 and a wild under
        // a multiple of 3 give 1 + 2 + 3 = 6. A wild under a multiple of 1 counts as one like a
        // plain symbol.
        if (symbols.Attr(*found, "Split"))
            self.WIN_BANNER_QTY += stage.GetSymbolQuantity(*found);
        else if (symbols.Attr(*found, "Wild") && award.type && stage.GetWildMultiple(*award.type) > 1)
            self.WIN_BANNER_QTY += stage.GetWildMultiple(*award.type);
        else
            ++self.WIN_BANNER_QTY;
    }
}

void ResetWinBanner(Game& game) {
    game.BannerManager->WIN_BANNER_QTY = 0;
    game.BannerManager->WIN_BANNER_TYPE.clear();
}

}  // namespace

// The right-hand lists must be filled before this runs, since they are entered here under the keys
// that RightList looks up.
void InstallTwoColumnBanners(Game& game, bool countStays) {
    BannerManager& banners = *game.BannerManager;
    RightBanners& right = banners.Ext<RightBanners>();
    banners.Banners["MainRight"] = right.MainBannersRight;
    banners.Banners["BonusRight"] = right.BonusBannersRight;
    right.countStays = countStays;
    right.DoesBannerExist = DoesBannerExist;
    banners.Draw = Draw;
    // The framework's walk to the next enabled banner alone: a win banner outlives the left column's change.
    banners.Next = StepToEnabledBanner;
    banners.GoTo = GoTo;
    banners.EnableBanner = EnableBanner;
    banners.SetWinBanner = SetWinBanner;
    // A count that does not stay is cleared by its own drawing, so only a staying count needs the
    // events below to end it.
    if (!countStays) return;
    // The older generation's transitions raise the three custom events; nothing raises them until such a layer plays.
    for (const std::string_view event : {"Mainspin:Start", "Bonusspin:Start", "FreeGamesTransitionCustomEvent",
                                         "MathScreenTransitionCustomEvent", "IntroTransitionCustomEvent"})
        game.Event->Register(event, ResetWinBanner);
}

}  // namespace rw::QIM151
