// Fly-ups: an asset's centre travels in a straight line, then an optional burst plays where it landed.
#include "common/Library/Flyups.h"

#include "common/Game.h"

namespace rw {
namespace {

// The object's movie takes precedence over a sprite of the same name, the same choice that
// DrawInFlight makes, so the size belongs to what is drawn.
Point GetAssetSize(Flyup&, std::string_view name, Surface& object) {
    if (name.empty()) return {};
    if (object.MovieExists(name)) return {object.GetMovieWidth(name), object.GetMovieHeight(name)};
    return {object.GetSpriteWidth(name), object.GetSpriteHeight(name)};
}

// Appends the record with the current clock as its start; UpdateAll does all the drawing from
// there. A burst without a name is stored as no burst, so the record is removed on landing instead
// of waiting for a nameless movie.
void CreateNewFlyup(Flyup& self, Point startLoc, Point endLoc, const FlyupAsset& asset, double flyTime, Surface& DrawObject,
                    std::optional<int> depth, const std::optional<FlyupAsset>& burstAsset, std::optional<Flyup::Arrival> callback) {
    DrawObject.PlaySound(asset.name);
    if (DrawObject.MovieExists(asset.name)) DrawObject.RewindMovie(asset.name);
    self.flyups.push_back({.startLoc = startLoc,
                           .endLoc = endLoc,
                           .asset = asset,
                           .burstAsset = burstAsset && !burstAsset->name.empty() ? burstAsset : std::nullopt,
                           .flyTime = flyTime,
                           .DrawObject = DrawObject,
                           .depth = depth ? *depth : self.game.Layer("SymbolAnimation"),
                           .callback = callback.value_or(nullptr),
                           .startTime = self.game.Now()});
}

// The travelling point is the centre, so half the size comes off for the top-left corner: from x
// 100 to 300 at progress 0.25 the centre is 150, and an asset 40 wide is drawn at 130.
void DrawInFlight(const Flyup::Record& flyup, double progress) {
    Surface& object = *flyup.DrawObject;
    const std::string& name = flyup.asset.name;
    const double x = Lerp(flyup.startLoc.x, flyup.endLoc.x, progress) - flyup.asset.assetSize.x / 2;
    const double y = Lerp(flyup.startLoc.y, flyup.endLoc.y, progress) - flyup.asset.assetSize.y / 2;
    if (object.MovieExists(name)) {
        object.DrawMovie(name, x, y, flyup.depth, 1, 1);
        // A movie shorter than the flight loops until the landing.
        if (object.MovieIsDone(name)) object.RewindMovie(name);
    } else {
        object.DrawSprite(name, x, y, flyup.depth, {}, nullptr, 1, 1);
    }
}

// Whether the burst is still to be seen. A movie that the host lacks counts as done, so it holds its fly-up no longer.
bool DrawBurst(Flyup::Record& flyup) {
    Surface& object = *flyup.DrawObject;
    const FlyupAsset& burst = *flyup.burstAsset;
    // Both flags flip on the burst's first frame, so later frames neither repeat the sound nor
    // throw the movie back to its start.
    if (!std::exchange(flyup.playedBurstSound, true)) object.PlaySound(burst.name);
    if (!std::exchange(flyup.rewoundBurstAsset, true)) object.RewindMovie(burst.name);
    object.DrawMovie(burst.name, flyup.endLoc.x - burst.assetSize.x / 2, flyup.endLoc.y - burst.assetSize.y / 2, flyup.depth, 1, 1);
    return !object.MovieIsDone(burst.name);
}

// The size is read again on each pass, so a fly-up appended by an arrival callback is handled in
// the same frame.
void UpdateAll(Flyup& self) {
    for (int position = 1; position <= self.flyups.size(); ++position) {
        Flyup::Record& flyup = self.flyups[position];
        const double progress = Progress(self.game.Now() - flyup.startTime, flyup.flyTime);
        if (progress < 1) {
            DrawInFlight(flyup, progress);
            continue;
        }
        // The callback is taken out of the record before it runs: a landed record comes through
        // here on each frame of its burst, and the arrival must be reported once.
        if (const Flyup::Arrival arrival = std::exchange(flyup.callback, {})) arrival(self.game);
        // The callback may have added fly-ups, which moves the records.
        Flyup::Record& landed = self.flyups[position];
        if (landed.burstAsset && DrawBurst(landed)) continue;
        // Stepping back keeps the next record from being skipped: with 2 of 3 removed, the old 3
        // becomes 2 and is visited next.
        self.flyups.Remove(position--);
    }
}

void Load(Game& game) {
    game.Flyup = game.Make<Flyup>();
    game.Flyup->CreateNewFlyup = CreateNewFlyup;
    game.Flyup->UpdateAll = UpdateAll;
    game.Flyup->GetAssetSize = GetAssetSize;
}

const Module module{"Library/Flyups", Load};

}  // namespace
}  // namespace rw
