// The jackpot server's callbacks: the set-up that starts the meters, the updates that keep them climbing and show other
// players' wins, and the bridge's bounds and bet-option scroller.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Layout.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Reel.h"
#include "common/Library/ScrollingText.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "host/Entry.h"
#include "host/Host.h"

namespace rw {
namespace {

using Helper = ProgressiveHelper;

// The ratio is stored rather than computed from the two sizes and follows the figures in the name:
// 57 / 46 gives 1.239, while 224 / 180 would give 1.244. Scaling uses width and height; the choice
// of asset uses only the ratio.
struct SymbolAsset {
    std::string_view name;
    double width, height, ratio;
};

// By ratio of width to height, as the asset choice walks them.
const List<SymbolAsset> SymbolAssets{
    {"ProgSymbol1-1", 224, 224, 1},       {"ProgSymbol19-17", 224, 200, 1.1176}, {"ProgSymbol57-46", 224, 180, 1.239},
    {"ProgSymbol4-3", 224, 168, 1.333},   {"ProgSymbol34-23", 224, 151, 1.4783}, {"ProgSymbol32-21", 224, 147, 1.524},
    {"ProgSymbol64-39", 224, 137, 1.641}, {"ProgSymbol17-10", 224, 131, 1.7},
};

// A type's place in this list is its sorting rank, so changing the order changes which tier
// number, and so which meter, a jackpot gets.
const List<std::string_view> TypeOrder{"STANDARD", "MINI", "MINOR", "MAJOR", "GRAND"};

// The asset whose ratio is nearest the game's symbols', unless the layout names one.
int ChooseSymbolAsset(Game& game, double ratio) {
    // The layout's choice counts from 1, and one past the end of the list is held to the last
    // asset. Zero, a negative number or a missing scene source leaves the choice to the ratio.
    const int chosen = game.host.scenes ? game.host.scenes->GetSceneInt("PROGRESSIVE_INFORMATION", "SYMBOL_OVERRIDE") : 0;
    if (chosen > 0) return std::min(chosen, SymbolAssets.size());
    // The walk stops at 7 at the latest, so that position + 1 is still one of the eight assets. A
    // ratio of 1.2 passes 1.1176 and stops at position 2, before 1.239.
    int position = 1;
    while (position < 7 && ratio >= SymbolAssets[position + 1].ratio) ++position;
    // Only the two neighbours need comparing, as the ratios ascend. For 1.2 the distances are
    // 0.0824 and 0.039, so asset 3 is taken; a tie keeps the lower one. A ratio above 1.7 ends at
    // 7 here and moves on to 8.
    const double here = std::abs(ratio - SymbolAssets[position].ratio), next = std::abs(ratio - SymbolAssets[position + 1].ratio);
    return next < here ? position + 1 : position;
}

void ChooseProgressiveSymbol(Helper& self) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const SymbolAsset& asset = SymbolAssets[ChooseSymbolAsset(game, settings.symbolWidth / settings.symbolHeight)];
    const double scale = XBridgeScale(game);
    // Each axis is scaled by itself to fill the cell, so a symbol of 112 by 100 shows a 224 by 200
    // asset at 0.5 both ways before the bridge's scale. The asset of the nearest ratio is
    // therefore the one stretched least.
    game.ProgressiveProperties = {.Index = -99,
                                  .Name = std::string(asset.name),
                                  .Width = asset.width,
                                  .Height = asset.height,
                                  .HSymbolScale = settings.symbolWidth / asset.width * scale,
                                  .VSymbolScale = settings.symbolHeight / asset.height * scale};
}

// --- The progressive symbol's drawers, for symbol index -99 and its asset name -------------------------------------------

const Game::ProgressiveSymbol& PropertiesOf(Game& game) {
    return game.ProgressiveProperties;
}

// Within the reel's window; a symbol that sticks out is cut to it.
DrawnSymbol DrawProgressiveOnReel(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                  double symbolOffset, bool noClip) {
    Game& game = self.game;
    const Game::ProgressiveSymbol& asset = PropertiesOf(game);
    // Other symbols go on down the chain unchanged. For the progressive symbol noClip has no
    // effect: it is cut to the window in either case.
    if (symbol != asset.Index) return previous(self, symbol, reel, segment, x, y, symbolOffset, noClip);

    const Settings& settings = *game.Settings2;
    // The info is worked out at the symbol's first draw and kept in the reel's drawInfo; later
    // draws read it from there.
    const auto [info, first] = self.drawInfo.TryEmplace(symbol);
    if (first) {
        const double scale = XBridgeScale(game), scaleY = settings.symbolHeight / asset.Height * scale;
        info = {.height = settings.symbolHeight,
                .scalex = settings.symbolWidth / asset.Width * scale,
                .scaley = scaleY,
                .name = asset.Name,
                .imgheight = asset.Height,
                .imgwidth = asset.Width,
                .scaledheight = asset.Height * scaleY};
    }
    const YWindow window = self.GetYWindow(reel);
    const CellPoint& cell = settings.Cell(reel, segment);
    DrawnSymbol drawn{cell.x + x, cell.y + y + symbolOffset * settings.symbolHeight};
    // A symbol that merely touches an edge from outside counts as hidden. The result still carries
    // its position, but drawn is not set, which DrawSymbolWithOverlay relies on to leave out its
    // overlay.
    if (drawn.y + info.scaledheight <= window.top || drawn.y >= window.bottom) return drawn;
    if (drawn.y < window.top || drawn.y + info.scaledheight > window.bottom) {
        // The source is in image pixels, so distances on screen are divided by the scale. With the
        // window's top at 100, the symbol at 80 and a scale of 0.5, the first 40 pixels of the
        // image are left out.
        drawn.source = Rect{0, std::max(0.0, (window.top - drawn.y) / info.scaley), info.imgwidth,
                            std::min(info.imgheight, (window.bottom - drawn.y) / info.scaley)};
        // This must follow the source's calculation, which needs the uncut position; moved first,
        // the symbol would show its top rows instead of the rows that are really inside the
        // window.
        drawn.y = std::max(drawn.y, window.top);
    }
    // A null source draws the whole image. The pointer leads into drawn, which outlives the call
    // below.
    const Rect* const source = drawn.source ? &*drawn.source : nullptr;
    game.Slot->DrawSprite(asset.Name, drawn.x, drawn.y, game.Layer("SymbolStatic"), {}, source, info.scalex, info.scaley);
    drawn.drawn = true;
    return drawn;
}

// The movie over a cell, cut where the cell lies partly outside the reel.
bool AnimateProgressiveCell(Previous<&Reel::AnimateSymbol> previous, Reel& self, int reel, int segment, std::string_view movie, double x,
                            double y) {
    Game& game = self.game;
    const Game::ProgressiveSymbol& asset = PropertiesOf(game);
    if (movie != asset.Name) return previous(self, reel, segment, movie, x, y);
    // False means that nothing is playing, the same answer as for an ended movie.
    // DrawSmartAnimation rewinds the movie on it.
    if (!game.Slot->MovieExists(movie)) return false;

    const Settings& settings = *game.Settings2;
    const double height = settings.symbolHeight;
    const List<CellPoint>& cells = settings.reel[reel];
    const CellPoint& cell = cells[segment];
    Point at{cell.x + x, cell.y + y};
    // Measured from the movie's top to the top of the reel's first cell and to the bottom of its
    // last. These are the cells' own edges, without the cut-off offsets that the reel library's
    // GetYWindow adds.
    const double above = cells.front().y - at.y, below = cells.back().y + height - at.y;
    std::optional<Rect> source;
    if (above > 0 && above < height) {
        // For a cell of 100, an asset 200 high and 25 hidden above, the source starts at floor(200
        // - 0.75 x 200) = 50. The movie then starts at the first cell's top, as its hidden rows
        // are gone.
        source = Rect{0, std::floor(asset.Height - (height - above) / height * asset.Height), asset.Width, asset.Height};
        at.y = cells.front().y;
    } else if (below > 0 && below < height) {
        // With 25 of a 100 high cell still inside and an asset 200 high, the upper 50 rows are
        // shown. The position stays, because only the lower part is lost.
        source = Rect{0, 0, asset.Width, std::floor(below * asset.Height / height)};
    } else if (below <= 0 || above >= height) {
        // A cell wholly outside gets an empty source, not a null one, which would ask for the
        // whole image. The movie is still passed to DrawMovie, and the answer still tells whether
        // it goes on.
        source = Rect{};
    }
    game.Slot->DrawMovie(movie, at.x, at.y, game.Layer("SymbolAnimation"), asset.HSymbolScale, asset.VSymbolScale, {},
                         source ? &*source : nullptr);
    return !game.Slot->MovieIsDone(movie);
}

// Takes over only for the progressive asset's name. The caller's depth and alpha are respected,
// but its scale and position are not: the symbol fills its cell by the scales of
// ProgressiveProperties. Without the sprite nothing is drawn and the answer is empty.
std::optional<Point> DrawProgressiveSymbol(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                           std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                           std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    const Game::ProgressiveSymbol& asset = PropertiesOf(game);
    if (sprite != asset.Name) return previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
    if (!game.Slot->SpriteExists(sprite)) return std::nullopt;
    const CellPoint& cell = game.Settings2->Cell(reel, segment);
    game.Slot->DrawSprite(sprite, cell.x, cell.y, depth.value_or(game.Layer("SymbolStatic")), Color{alpha.value_or(1), 1, 1, 1}, nullptr,
                          asset.HSymbolScale, asset.VSymbolScale, {.renderKey = DrawsMonochrome(*game.Symbol) ? "MONOCHROME" : ""});
    return Point{cell.x, cell.y};
}

// --- Set-up and updates ------------------------------------------------------------------------------------------------

void OnSpinnerStart(Game& game) {
    game.ProgressiveHelper->HandleProgressiveSpinSetup();
}

void OnTumblerStart(Game& game) {
    game.ProgressiveHelper->HandleProgressiveTumbleSetup();
}

// The event carries the reel first and the segment second.
void OnTumbleDone(Game& game, const EventArgs& event) {
    game.ProgressiveHelper->ProgressiveOnTumbleDone(event.p1.Int(), event.p2.Int());
}

// The scrolling texts were started with (tier, other player's win, the other player's name if any).
void OnScrollingUpdate(Game& game, std::string_view name, const List<EventValue>& arguments) {
    // The arguments count from 1, and the third is present only when a name was given, so it is
    // asked for before it is read.
    const std::optional<std::string_view> player = arguments.Has(3) ? std::optional(arguments[3].Text()) : std::nullopt;
    game.ProgressiveHelper->OnScrollingTextUpdate(name, arguments[1].Int(), arguments[2].IsSet(), player);
}

void OnScrollingEnd(Game& game, std::string_view name, const List<EventValue>& arguments) {
    game.ProgressiveHelper->OnScrollingTextEnd(name, arguments[1].Int(), arguments[2].IsSet());
}

}  // namespace

// Rebuilds the tiers from the host's parallel lists, which must each have an entry for every
// progressive ID. A tier's number is its position in progressiveData, counted from 1, and the id
// map, the meters and queuedWin all use that number.
void SetUpProgressiveTiers(ProgressiveHelper& self, const host::ProgressiveSetup& setup) {
    self.progressiveData.clear();
    const int count = setup.progressiveIDs.size();
    for (int tier = 1; tier <= count; ++tier) {
        const Money start = setup.startingAmounts[tier], next = setup.nextAmounts[tier];
        ProgressiveTier data{setup.progressiveIDs[tier], start, next, next - start};
        // With types the id map has to wait, since the sort below may still move the tier; without
        // them the host's order is final.
        if (setup.progressiveTypes)
            data.progressiveType = (*setup.progressiveTypes)[tier];
        else
            self.progIdToIndexMap[data.id] = tier;
        self.progressiveData.push_back(std::move(data));
    }
    self.numProgressives = count;
    if (setup.progressiveTypes) {
        const auto rank = [](const ProgressiveTier& tier) {
            return TypeOrder.IndexOf(std::string_view(tier.progressiveType.value_or("")));
        };
        // Types sent as GRAND, MINOR, MAJOR become tiers 3, 1 and 2. The sort is stable, so tiers
        // of the same type keep the host's order. The id map is filled from the sorted list, so
        // that later updates find the right meter.
        std::ranges::stable_sort(self.progressiveData, {}, rank);
        for (int tier = 1; tier <= count; ++tier) self.progIdToIndexMap[self.progressiveData[tier].id] = tier;
    }
    // Together with a count above zero this makes HasData true.
    self.MinimumBetRequirement = setup.minimumBet;
    // One clock serves all tiers: the climb starts now and lasts the host's time to live, turned
    // from milliseconds into seconds to match the clock.
    self.LastUpdateTime = self.game.Now();
    self.timeToLive = setup.timeToLiveMilliseconds / 1000;
}

namespace {

// May run more than once. The data, the symbol and the layout values are taken afresh each time,
// while event handlers and drawing wrappers are added only by the first run; a second wrapping
// would put each drawer in its own chain twice.
void INIT_PROGRESSIVES(Helper& self, const host::ProgressiveSetup& setup) {
    Game& game = self.game;
    SetUpProgressiveTiers(self, setup);

    // Read before the exchange below sets the flag, because the drawers further down still need to
    // know whether this is the first run.
    const bool drawersInstalled = self.installed;
    if (!std::exchange(self.installed, true)) {
        game.Event->Register("ReelSpinnerStart", OnSpinnerStart);
        game.Event->Register("ReelTumblerStart", OnTumblerStart);
        game.Event->Register("TumbleDone", OnTumbleDone);
    }
    self.IsActive = true;
    // UPDATE_PROGRESSIVES compares this ID with the winners' to tell the player's own jackpot from
    // another player's.
    if (game.host.metaGame) self.userID = game.host.metaGame->GetPlayerID();

    const std::string minimum = self.ProgressiveFormat(setup.minimumBet, std::nullopt, std::nullopt);
    game.Slot->SetVarValue("AMOUNT", minimum);
    game.Slot->SetVarValue("MIN_BET", minimum);

    // Comes before the wrapping, as the drawers recognise their symbol by the index and name that
    // this sets.
    ChooseProgressiveSymbol(self);
    if (!drawersInstalled) {
        game.Reel->DrawSymbol.Wrap(DrawProgressiveOnReel);
        game.Reel->AnimateSymbol.Wrap(AnimateProgressiveCell);
        game.Symbol->Draw.Wrap(DrawProgressiveSymbol);
    }
    for (const std::string& name : self.ScrollingTextIDs)
        game.ScrollingText->CreateScrollingTextObject(name, OnScrollingUpdate, OnScrollingEnd);

    self.ProgressiveLabels = {"Minor", "Major", "Grand"};
    game.LoadProgressiveLYT();
    self.HandleBetChange(game.Stage->GetBet());
    if (game.host.bridge) {
        // Eligibility compares currentBet with the minimum, so it is asked only after the set-up
        // of the tiers and the bet change.
        const bool eligible = self.IsEligible();
        game.Print("Progressive Event: OnProgressiveEnabled {}", eligible);
        Quillon(game, "OnProgressiveEnabled", {eligible});
    }
}

// The meter goes on from where it stands, never above the new next amount.
void ContinueFrom(Helper& self, int tier) {
    // The new next amount must already be in place. A meter at 1050 with a next amount of 1200
    // starts from 1050; with a next amount of 1000 it starts from 1000, so that it never has to
    // climb downwards.
    ProgressiveTier& data = self.progressiveData[tier];
    data.startAmount = std::min(self.ProgressiveValue.ValueOr(tier), data.nextAmount);
}

void Refresh(Helper& self, const host::ProgressiveUpdate& update, const host::ProgressiveChange& change, int tier) {
    // While the player's jackpot waits on this tier, the new target is put aside in queuedWin. The
    // tier keeps its old target and the clock is not restarted.
    if (self.queuedWin && self.queuedWin->index == tier) {
        self.queuedWin->nextAmount = change.nextAmount;
    } else {
        self.LastUpdateTime = self.game.Now();
        self.timeToLive = update.timeToLiveMilliseconds / 1000;
        self.progressiveData[tier].nextAmount = change.nextAmount;
    }
    // Last, because it caps the start at the next amount that may just have been written.
    ContinueFrom(self, tier);
}

// Update entries and wins name a jackpot by the host's identifier; this turns it into the tier
// number given at set-up. An unknown identifier is a failure, as there would be no meter to
// change.
int TierOf(Helper& self, std::string_view id) {
    const auto found = self.progIdToIndexMap.find(id);
    if (found == self.progIdToIndexMap.end()) Fail("the jackpot server updated a progressive \"{}\" that it never set up", id);
    return found->second;
}

// Shows at most one other player's win, the latest, unless the player's own jackpot waits on that tier.
// Answers whether the change was handled as a win.
bool ShowOthersWin(Helper& self, const host::ProgressiveChange& change) {
    // Walks from the end, where the latest win stands, and stops at the first that can be shown.
    for (int index = change.wins.size(); index >= 1; --index) {
        const host::ProgressiveWin& win = change.wins[index];
        if (win.userID == self.userID) continue;
        const int tier = TierOf(self, win.progressiveID);
        // The player's own presentation goes first: no text is shown, and only the amounts for the
        // delayed reset are replaced. The search then goes on to earlier wins.
        if (self.queuedWin && self.queuedWin->index == tier) {
            self.queuedWin->startAmount = change.startingAmount;
            self.queuedWin->nextAmount = change.nextAmount;
            continue;
        }
        self.TriggerScrollingText(tier, true, ToUpper(win.userDisplayName));
        ProgressiveTier& data = self.progressiveData[tier];
        // Unlike an ordinary refresh, a win drops the meter to the jackpot's starting amount
        // instead of going on from the value shown.
        data.startAmount = change.startingAmount;
        data.nextAmount = change.nextAmount;
        return true;
    }
    return false;
}

// Handles each entry in one of three ways: without wins the climb is refreshed; with the player's
// win in a spin's response the reset is queued; with other wins the meter resets at once under a
// scrolling text. Outside a spin's response the player's own wins are passed over, since
// ShowOthersWin skips them too.
void UPDATE_PROGRESSIVES(Helper& self, const host::ProgressiveUpdate& update, bool isSpinResponse) {
    for (const host::ProgressiveChange& change : update.entries) {
        const int tier = TierOf(self, change.progressiveID);
        if (change.wins.empty()) {
            Refresh(self, update, change, tier);
        } else {
            // If several wins in the entry are the player's, the last one counts. An own win also
            // keeps other players' wins of the same entry from being shown.
            const host::ProgressiveWin* own = nullptr;
            if (isSpinResponse)
                for (const host::ProgressiveWin& win : change.wins)
                    if (win.userID == self.userID) own = &win;
            if (own) {
                // The meter keeps climbing; its reset waits until the player's jackpot has been presented.
                const int won = TierOf(self, own->progressiveID);
                // The tier's next amount is left alone here; the amounts after the win go into
                // queuedWin, replacing any jackpot that was still queued.
                self.progressiveData[won].startAmount = self.ProgressiveValue.ValueOr(won);
                self.queuedWin = QueuedWin{won, change.startingAmount, change.nextAmount};
            } else {
                ShowOthersWin(self, change);
            }
        }
        // The branches above may have moved the start, the next amount or both, so the difference
        // is taken afterwards.
        ProgressiveTier& data = self.progressiveData[tier];
        data.deltaAmount = data.nextAmount - data.startAmount;
    }
}

struct Bounds {
    double x, y, width, height;
};

// Each value is read in the scene's units and then converted to the canvas by the function for its
// own axis or size.
Bounds CanvasBounds(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetXOnCanvas(scenes.GetSceneX(tag, "X")), scenes.GetYOnCanvas(scenes.GetSceneY(tag, "Y")),
            scenes.GetWidthOnCanvas(scenes.GetSceneWidth(tag, "WIDTH")), scenes.GetHeightOnCanvas(scenes.GetSceneHeight(tag, "HEIGHT"))};
}

std::string BoundsText(const Bounds& bounds) {
    return fmt::format("{}, {}, {}, {}", bounds.x, bounds.y, bounds.width, bounds.height);
}

// The bridge takes plain values, so the bounds go flat: the full bounds, then each tier's, then the scene's size, then 3.
void PROGRESSIVE_SET_QUILLON_BOUNDS(Helper& self) {
    Game& game = self.game;
    // Without the bridge there is no receiver, and without scenes there are no bounds to read.
    if (!game.host.bridge || !game.PROGRESSIVE_ENABLED || !game.host.scenes) return;
    host::Scenes& scenes = *game.host.scenes;
    const Bounds full = CanvasBounds(scenes, "PROGRESSIVE_FULL_BOUNDS");
    game.Print("FullBounds: {}", BoundsText(full));
    List<Bounds> tiers;
    // The order of the tags fixes the order of the tiers in the call below: Minor, Major, Grand,
    // as in the meters' numbering.
    for (const std::string_view tag : {"PROGRESSIVE_BOUNDS_MINOR", "PROGRESSIVE_BOUNDS_MAJOR", "PROGRESSIVE_BOUNDS_GRAND"}) {
        tiers.push_back(CanvasBounds(scenes, tag));
        game.Print("IndivBound({}): {}", tiers.size(), BoundsText(tiers.back()));
    }
    // The scene's size is sent as the layout gives it, not converted to the canvas as the bounds
    // are.
    const double width = scenes.GetSceneInt("PROGRESSIVE_SCENE", "WIDTH"), height = scenes.GetSceneInt("PROGRESSIVE_SCENE", "HEIGHT");
    game.Print("Progressive Event: OnProgressiveSet");
    const auto& [a, b, c] = std::tie(tiers[1], tiers[2], tiers[3]);
    // The receiver can tell these 19 values apart only by position: four for the full bounds,
    // twelve for the tiers, then three more. Their order must not change.
    Quillon(game, "OnProgressiveSet",
            {full.x, full.y, full.width, full.height, a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height, c.x, c.y, c.width, c.height,
             width, height, 3.0});
}

void PROGRESSIVE_BET_OPTION_SCROLL_UPDATE(Helper& self, int index) {
    Game& game = self.game;
    if (!game.host.bridge || !game.PROGRESSIVE_ENABLED || !game.host.metaGame) return;
    const Money base = game.host.metaGame->GetBaseBet();
    // The incoming index counts from 0 and the bet options from 1, so index 0 asks for option 1.
    const double multiplier = game.host.metaGame->GetBetOption(index + 1);
    // A base bet of 20 cents and a multiplier of 5 give 100 cents.
    const Money bet = base * Money::FromNumber(multiplier);
    game.Print("Progressive Event recieved: Bet option scroll update. Index = {}", index);
    game.Print("Base Bet: {}", base.ToText());
    game.Print("Bet mult: {}", NumberText(multiplier));
    game.Print("bet: {}", bet.ToText());
    // The bet is passed explicitly, because without one HandleBetChange would take the stage's bet
    // instead of the option scrolled to.
    self.HandleBetChange(bet);
}

// Needs the ProgressiveHelper object to exist already, as it only fills in its callbacks. The
// scrolling-text library is loaded first because INIT_PROGRESSIVES creates its texts through it.
// Handlers and drawers are not touched until that first set-up.
void Load(Game& game) {
    game.Load("Library/ScrollingText");
    Helper& self = *game.ProgressiveHelper;
    self.INIT_PROGRESSIVES = INIT_PROGRESSIVES;
    self.UPDATE_PROGRESSIVES = UPDATE_PROGRESSIVES;
    self.PROGRESSIVE_SET_QUILLON_BOUNDS = PROGRESSIVE_SET_QUILLON_BOUNDS;
    self.PROGRESSIVE_BET_OPTION_SCROLL_UPDATE = PROGRESSIVE_BET_OPTION_SCROLL_UPDATE;
}

const Module module{"Library/ProgressiveSetup", Load};

}  // namespace

namespace host {

// The host's entry points go through the helper's hooks rather than straight to the functions
// above, so that a feature layer's replacement is the one that runs.
void INIT_PROGRESSIVES(Game& game, const ProgressiveSetup& setup) {
    game.ProgressiveHelper->INIT_PROGRESSIVES(setup);
}

void UPDATE_PROGRESSIVES(Game& game, const ProgressiveUpdate& update, bool isSpinResponse) {
    game.ProgressiveHelper->UPDATE_PROGRESSIVES(update, isSpinResponse);
}

void PROGRESSIVE_SET_QUILLON_BOUNDS(Game& game) {
    game.ProgressiveHelper->PROGRESSIVE_SET_QUILLON_BOUNDS();
}

void PROGRESSIVE_BET_OPTION_SCROLL_UPDATE(Game& game, int index) {
    game.ProgressiveHelper->PROGRESSIVE_BET_OPTION_SCROLL_UPDATE(index);
}

}  // namespace host
}  // namespace rw
