/*
 * Moves the reels between the layout's normal geometry and a zoomed one by rewriting the active
 * settings in steps. A spin start or an idle start picks a target and raises "ReelZoomStart"; the
 * shadow event then takes the current geometry as its origin, interpolates towards the target on
 * its updates and raises "ReelZoomEnd" once there. Strip start and cell size are the values being
 * moved, and the cell points and scales are derived from them, so a recalculation has to follow
 * each change.
 */
#include "common/Library/ReelZoom.h"

#include "common/Library/Settings.h"
#include "host/Host.h"

namespace rw {
namespace {

ReelZoom& ZoomOf(Game& game) {
    const auto found = game.ShadowStates.find("ReelZoom");
    if (found == game.ShadowStates.end() || !found->second) Fail("the shadow state \"ReelZoom\" is absent");
    return found->second->As<ReelZoom>();
}

ReelGeometry Current(Game& game) {
    const Settings& settings = ActiveSettings(game);
    return {{settings.reelStripStart.x, settings.reelStripStart.y}, {settings.symbolWidth, settings.symbolHeight}};
}

// Writes the four base values only; the cell points and scales stay as they were until Recalculate
// runs.
void Apply(Game& game, const ReelGeometry& geometry) {
    Settings& settings = ActiveSettings(game);
    settings.reelStripStart = {geometry.Reel.x, geometry.Reel.y};
    settings.symbolWidth = geometry.Symbol.width;
    settings.symbolHeight = geometry.Symbol.height;
}

// The layout's entries are read afresh at every start, so a reloaded layout takes effect at the next one. A game that does
// not zoom need not have them.
double ZoomValue(Game& game, std::string_view key) {
    const Tree& zoom = game.LYT.Find("PRESENTATION.REELS_ZOOM");
    return zoom.IsSet("SHOULD_ZOOM") ? zoom.Number(key) : zoom.Number(key, 0);
}

void StartZoom(Game& game, ReelZoom& zoom, double delay, const ReelGeometry& target) {
    zoom.ZoomDelay = delay;
    zoom.ZoomTime = ZoomValue(game, "ZOOM_TIME");
    zoom.End = target;
    // Delay, duration and target are set before the event is raised, because OnStateStart compares
    // the target with the current geometry. Without SHOULD_ZOOM the values read as 0 are stored
    // but no glide starts from here.
    if (game.LYT.IsSet("PRESENTATION.REELS_ZOOM.SHOULD_ZOOM")) game.Event->Trigger("ReelZoomStart");
}

// Back to the layout's own geometry, at once.
void SpinCallBack(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    const ReelGeometry normal{{scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")},
                              {scenes.GetSceneWidth("SYMBOL", "WIDTH"), scenes.GetSceneHeight("SYMBOL", "HEIGHT")}};
    StartZoom(game, ZoomOf(game), 0, normal);
}

void IdleCallBack(Game& game) {
    const ReelGeometry zoomed{{ZoomValue(game, "REELS_TOP_LEFT.X"), ZoomValue(game, "REELS_TOP_LEFT.Y")},
                              {ZoomValue(game, "SYMBOL.WIDTH"), ZoomValue(game, "SYMBOL.HEIGHT")}};
    StartZoom(game, ZoomOf(game), ZoomValue(game, "TIME_BEFORE_ZOOM"), zoomed);
}

void OnStateStart(ReelZoom& self) {
    // Taken from the live settings, not from the previous target, so a glide that begins partway
    // through another starts where the reels stand.
    self.Start = Current(self.game);
    self.Timer = self.game.Now();
    // An exact comparison: with nothing to move, the end is raised at once, without waiting for
    // the delay.
    if (self.Start == self.End) self.game.Event->Trigger("ReelZoomEnd");
}

// A straight glide at constant speed, ending exactly on the target.
void OnStateUpdate(ReelZoom& self) {
    Game& game = self.game;
    // Negative while the delay lasts, and nothing is written then. With Timer 10, a delay of 3 and
    // a time of 2, the clock at 12 gives -1, and at 14 gives 1, half of the glide.
    const double t = game.Now() - self.Timer - self.ZoomDelay;
    if (t < 0) return;
    const double f = Progress(t, self.ZoomTime);
    Apply(game, {{Lerp(self.Start.Reel.x, self.End.Reel.x, f), Lerp(self.Start.Reel.y, self.End.Reel.y, f)},
                 {Lerp(self.Start.Symbol.width, self.End.Symbol.width, f), Lerp(self.Start.Symbol.height, self.End.Symbol.height, f)}});
    if (t > self.ZoomTime) {
        Apply(game, self.End);
        game.Event->Trigger("ReelZoomEnd");
    }
    self.Recalculate();
}

void OnStateEnd(ReelZoom& self) {
    self.Recalculate();
}

// The rule of the settings calculation without the variants of particular geometries, over the reels as they stand.
void Recalculate(ReelZoom& self) {
    Settings& settings = ActiveSettings(self.game);
    const double W = settings.symbolWidth, H = settings.symbolHeight;
    for (int r = 1; r <= settings.reel.size(); ++r) {
        List<CellPoint>& cells = settings.reel[r];
        // Reels and segments count from 1, so the first cell lies at the strip start. With a start
        // of 50, a width of 100 and a divider of 10, reel 3 gets x = 50 + 110 * 2 = 270. Only the
        // vertical reel offset is added.
        for (int s = 1; s <= cells.size(); ++s)
            cells[s] = {settings.reelStripStart.x + (W + settings.dividerWidth) * (r - 1),
                        settings.reelStripStart.y + (H + settings.dividerHeight) * (s - 1) + settings.reelOffsets[r].y};
    }
    // Scales are the current cell size over the art's own size, so symbols and movies grow with
    // the cells.
    settings.horizontalSymbolScale = W / settings.symbolImageWidth;
    settings.verticalSymbolScale = H / settings.symbolImageHeight;
    settings.horizontalAnimationScale = W / settings.symbolAnimationWidth;
    settings.verticalAnimationScale = H / settings.symbolAnimationHeight;
}

void Load(Game& game) {
    const Ref<ReelZoom> zoom = game.ShadowState->CustomEvent<ReelZoom>("ReelZoomStart", "ReelZoomEnd");
    zoom->OnStateStart = OnStateStart;
    zoom->OnStateUpdate = OnStateUpdate;
    zoom->OnStateEnd = OnStateEnd;
    zoom->Recalculate = Recalculate;
    game.ShadowStates["ReelZoom"] = zoom;
    for (const std::string_view event : {"Mainspin:Start", "Bonusspin:Start"}) game.Event->Register(event, SpinCallBack);
    for (const std::string_view event : {"Mainidle:Start", "Bonusidle:Start"}) game.Event->Register(event, IdleCallBack);
}

const Module module{"Library/ReelZoom", Load};

}  // namespace
}  // namespace rw
