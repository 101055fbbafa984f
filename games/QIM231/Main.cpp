// The game's start-up: its respin states and anticipation overlay, the super-stack check in the main stage, the reel area's
// two sizes, the win zoom always off, and every state change on the console.
#include <cmath>

#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/Root.h"
#include "common/StageUtility.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

// The centre of the reel area as the host first laid it out: the reduced one, about which the respin enlarges.
void SetCenterPoint(Game& game) {
    const Settings& settings = ActiveSettings(game);
    const int reels = game.Stage->GetReelCount(), rows = game.Stage->GetSegmentCount(3);
    game.Ext<RespinArea>().centerPoint = {
        settings.reelStripStart.x + std::floor((reels * settings.symbolWidth + (reels - 1) * settings.dividerWidth) / 2),
        settings.reelStripStart.y + std::floor((rows * settings.symbolHeight + (rows - 1) * settings.dividerHeight) / 2)};
}

Point OffsetAboutCentre(StageUtility& self, int reel, int segment, double scaleX, double scaleY) {
    Game& game = self.game;
    const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
    const Point& centre = game.Ext<RespinArea>().centerPoint;
    return {(cell.x - centre.x) * (scaleX - 1), (cell.y - centre.y) * (scaleY - 1)};
}

// Sizes at the scale given, the strip at the layout's corner (the calculation centres it), the cells rebuilt and published.
void Recalculate(Game& game, double scale) {
    Settings& settings = *game.Settings_Definition;
    ScaleCellToScene(settings, scale);
    settings.reelStripStart = ScenePoint(LayoutScenes(game), "REELS_TOP_LEFT");
    PublishSettings(game, game.StageName());
}

// Every first act starts in the reduced layout.
void ResetSettings2(Game& game) {
    if (InRespin(game)) return;
    Recalculate(game, SymbolSceneScale(game));
    RespinArea& area = game.Ext<RespinArea>();
    area.reducedReel = ActiveSettings(game).reel;
    area.enlarged = false;
    game.Platform->Settings->ConfigureReelArea();
}

// A respin's end leaves the full-size symbols on the reduced cells spread about the centre by the respin scale. The spread
// is taken from the reduced cells, so that a further respin leaves the area as the first did.
void UpdateSettings2(Game& game) {
    if (!InRespin(game)) return;
    RespinArea& area = game.Ext<RespinArea>();
    if (area.reducedReel.empty()) area.reducedReel = ActiveSettings(game).reel;
    Recalculate(game, 1);
    Settings& settings = ActiveSettings(game);
    settings.reel = area.reducedReel;
    const double scale = RespinScale(game);
    for (int reel = 1; reel <= settings.reel.size(); ++reel)
        for (int segment = 1; segment <= settings.reel[reel].size(); ++segment) {
            const Point moved = RespinOffset(game, reel, segment, scale);
            CellPoint& cell = settings.reel[reel][segment];
            cell.x += moved.x;
            cell.y += moved.y;
        }
    area.enlarged = true;
    game.Platform->Settings->ConfigureReelArea();
}

// The win animations never zoom, whatever the quality level chose.
void WinZoomOff(Previous<&Game::overrideMobileOpTags> previous, Game& game) {
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", false);
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", false);
    previous(game);
}

void Load(Game& game) {
    game.Load({"AnticipationOverlay", "MainStates/MainRespinIntro", "MainStates/MainRespinScale"});
    game.MainUtility->stackMovies.emplace();
    game.MainUtility->Ext<AreaOffset>().GetOffset = OffsetAboutCentre;
    EventBus& bus = *game.Event;
    bus.Register("JustBootedUp", SetCenterPoint);
    for (const std::string_view event : {"Mainspin:Start", "Bonusspin:Start"}) bus.Register(event, ResetSettings2);
    for (const std::string_view event : {"Mainspin:End", "Bonusspin:End"}) bus.Register(event, UpdateSettings2);
    game.overrideMobileOpTags.Wrap(WinZoomOff);
    // Whatever a pack beneath made of it, the test of the win movies is the framework's.
    game.winAnimationExists = root::WinAnimationExists;
    game.Debug->Flags.TraceStateMachine = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
