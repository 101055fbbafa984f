// The banner manager: the current stage's banners cycle, can be enabled, disabled, jumped to and held.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/BannerWalk.h"
#include "common/Library/Debug.h"
#include "common/Library/DrawRecords.h"
#include "common/Library/Generations.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/WinBanner.h"
#include "common/StageUtility.h"

namespace rw {

BannerList& BannerManager::Current() {
    // Asked several times a frame: the stage's list is found by its name as it stands, and made only the first time. The
    // lists are a handful, one a stage, so a walk that compares the lengths of the names first beats the ordered search.
    const std::string_view stage = game.StageName();
    for (auto& [name, list] : Banners)
        if (name == stage) return list;
    return Banners[std::string(stage)];
}

bool BannerManager::UpdateAnimated(const Banner& banner) {
    if (!banner.animated) return false;
    GameStage& stage = *game.Stage;
    if (!stage.MovieIsDone(banner.tag)) return true;
    stage.RewindMovie(banner.tag);
    Next();
    alpha = 0;
    timer = game.Now();
    return true;
}

void BannerManager::RestoreStage(std::string_view stage) {
    Banners[std::string(stage)] = stage == "Bonus" ? InitBonusBanners : InitMainBanners;
    frozen = false;
}

const host::Award& AwardOrNone(const host::Award* award) {
    static const host::Award none{.type = -1};
    return award ? *award : none;
}

namespace {

// The records of the banner's draws, and its layer until the layout is written to.
struct BannerDraws : Extension<BannerManager> {
    DrawRecords records;
    KeptLayout<int> layer;
};

bool Quiet(Game& game) {
    return game.Debug && game.Debug->Flags.SuppressAssetWarnings;
}

int Find(const BannerList& list, std::string_view tag) {
    for (int position = 1; position <= list.size(); ++position)
        if (list[position].tag == tag) return position;
    return 0;
}

void ReportMissing(BannerManager& self, std::string_view member, std::string_view tag) {
    Game& game = self.game;
    if (!Quiet(game)) game.Print("BannerManager.{}(): Banner \"{}\" does not exist for stage \"{}\"!", member, tag, game.StageName());
}

void Update(BannerManager& self) {
    Game& game = self.game;
    const BannerList& list = self.Current();
    const Banner* const banner = list.Find(self.currentBanner);
    if (!banner) return;
    if (self.UpdateAnimated(*banner)) return;
    const double now = game.Now();
    if (self.lastTime == 0) self.lastTime = now;
    if (now > self.timer + self.interval && list.size() > 1 && self.CheckEnabledBanners() > 1) {
        self.timer = now;
        self.Next();
        self.alpha = 0;
    }
    // A static banner fades in over one second.
    self.alpha = std::min(self.alpha + now - self.lastTime, 1.0);
    self.lastTime = now;
}

// The win count's font on the shared assets where they have it, else on the stage's.
Surface& CountSurface(Game& game, std::string_view font) {
    return game.Slot->FontExists(font) ? static_cast<Surface&>(*game.Slot) : *game.Stage;
}

void Draw(BannerManager& self) {
    DrawCurrentBanner(self, GetCrossbridgeScale(self.game), CountSurface);
}

}  // namespace

void DrawCurrentBanner(BannerManager& self, double scale, Surface& (*countOn)(Game& game, std::string_view font)) {
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    if (!banner) return;
    const std::optional<PanelPoint>& point = game.Settings2 ? game.Settings2->banner : std::nullopt;
    const double x = point ? point->x : 0, y = point ? point->y : 0;
    BannerDraws& draws = self.Ext<BannerDraws>();
    const int layer = draws.layer.Of([&] { return game.Layer("Banners"); });
    GameStage& stage = *game.Stage;
    DrawRecords& records = draws.records;
    if (banner->animated) {
        records.Movie(stage, banner->tag, x, y, layer, scale, scale);
        return;
    }
    records.Sprite(stage, banner->tag, x, y, layer, Color{self.frozen ? 1 : self.alpha, 1, 1, 1}, scale, scale);
    if (self.WIN_BANNER_QTY <= 0) return;
    records.Text(countOn(game, self.BannerFont), self.BannerFont, Cat(self.WIN_BANNER_QTY), 0, 0, layer, Align::Right);
}

void StepToEnabledBanner(BannerManager& self) {
    if (!self.frozen) {
        const BannerList& list = self.Current();
        const int count = list.size();
        // Every banner and two more: with all of them disabled, the walk ends where it is.
        bool found = count == 0;
        for (int advance = 1; advance <= count + 2 && !found; ++advance) {
            self.currentBanner = self.currentBanner >= count ? 1 : self.currentBanner + 1;
            found = list[self.currentBanner].enabled;
            if (!found) ++self.nextAttempts;
        }
        if (!found) self.game.Print("BannerManager.Next(): Trying to switch banners but all banners are disabled!");
    }
    self.nextAttempts = 0;
}

namespace {

void Next(BannerManager& self) {
    if (!self.frozen) {
        self.WIN_BANNER_QTY = 0;
        self.WIN_BANNER_TYPE.clear();
    }
    StepToEnabledBanner(self);
}

std::optional<int> GoTo(BannerManager& self, std::string_view tag, bool freeze) {
    self.frozen = freeze;
    BannerList& list = self.Current();
    const int position = Find(list, tag);
    if (!position) {
        ReportMissing(self, "GoTo", tag);
        return std::nullopt;
    }
    self.currentBanner = position;
    list[position].enabled = true;
    self.timer = self.game.Now();
    return position;
}

void EnableBanner(BannerManager& self, std::string_view tag, bool enabled) {
    Game& game = self.game;
    BannerList& list = self.Current();
    const int position = Find(list, tag);
    if (!position) return ReportMissing(self, "EnableBanner", tag);
    list[position].enabled = enabled;
    if (!enabled)
        game.Print("Disabling \"{}\"", tag);
    else if (!Quiet(game))
        game.Print("Enabling \"{}\"", tag);
}

// With no award to show, a win banner still up gives way to the logo.
void FallBackToLogo(BannerManager& self) {
    self.WIN_BANNER_QTY = 0;
    const Banner* const current = self.Current().Find(self.currentBanner);
    if (current && !current->enabled) self.GoTo("LogoBanner", false);
}

void SetWinBanner(BannerManager& self, const Award* shown) {
    if (!shown) return FallBackToLogo(self);
    const Award& award = *shown;
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    Symbol& symbols = *game.Symbol;
    // An award tied to no symbol (type -1, or none) is never handed to the host's symbol queries.
    const bool hasSymbol = award.type >= 0;
    self.WIN_BANNER_QTY = 0;
    self.WIN_BANNER_TYPE = hasSymbol ? stage.GetSymbolName(*award.type) : "";
    const bool awardIsWild = symbols.Attr(award.type, "Wild");
    for (int position = 1; position <= award.involved.size(); ++position) {
        const host::Cell& cell = award.involved[position];
        // A grouped payline starts its second group back at a lower reel.
        if (position > 1 && cell.reel < award.involved[position - 1].reel) break;
        // A cell outside the window counts for nothing.
        const int* const found = FindCell(visible, cell.reel + 1, cell.segment + 1);
        if (!found) continue;
        const int symbol = *found;
        if (symbol < 0) continue;
        if (symbols.Attr(symbol, "Wild") && !awardIsWild)
            self.WIN_BANNER_QTY += std::max(stage.GetWildMultiple(symbol), hasSymbol ? stage.GetWildMultiple(*award.type) : 0);
        else
            self.WIN_BANNER_QTY += stage.GetSymbolQuantity(symbol);
    }

    ShowWinBannerOrLogo(self);
}

int CheckEnabledBanners(BannerManager& self) {
    int enabled = 0;
    for (const Banner& banner : self.Current())
        if (banner.enabled) ++enabled;
    return enabled;
}

void Load(Game& game) {
    game.BannerManager = game.Make<BannerManager>();
    BannerManager& banners = *game.BannerManager;
    game.Load("Banners");
    banners.InitMainBanners = banners.MainBanners;
    banners.InitBonusBanners = banners.BonusBanners;
    banners.Banners = {{"Main", banners.MainBanners}, {"Bonus", banners.BonusBanners}};
    banners.interval = game.LYT.Number("PRESENTATION.BANNER_INTERVAL", 0);

    banners.Update = Update;
    banners.Draw = Draw;
    banners.Next = Next;
    banners.GoTo = GoTo;
    banners.EnableBanner = EnableBanner;
    banners.SetWinBanner = SetWinBanner;
    banners.CheckEnabledBanners = CheckEnabledBanners;
}

const Module module{"Library/Banners", Load};

}  // namespace

void ShowWinBannerOrLogo(BannerManager& self) {
    const std::string winBanner = Cat(self.WIN_BANNER_TYPE, "WinBanner");
    if (Find(self.Current(), winBanner)) {
        self.GoTo(winBanner, true);
        self.EnableBanner(winBanner, false);
        return;
    }
    FallBackToLogo(self);
}

// `Next` skips the disabled banners for one pass of the list itself: a second call would only walk it and report it again.
void ReleaseToEnabledBanner(BannerManager& self) {
    self.frozen = false;
    const BannerList& list = self.Current();
    if (!(list.Has(self.currentBanner) && list[self.currentBanner].enabled)) self.Next();
}

}  // namespace rw
