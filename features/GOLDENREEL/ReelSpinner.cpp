// The spinner of a golden-reel game: no replacement shows on the reels, and in the free spins the reels to be turned golden play
// their transform movies one after another while every reel spins that much longer.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/GOLDENREEL/GoldenReel.h"

namespace rw {
namespace {

GoldenReelSpinner& SpinnerOf(Game& game) {
    return game.StandardSpinner->Ext<GoldenReelSpinner>();
}

void SpinnerStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->replacementData.reset();
    if (!game.InBonus()) return;
    GoldenReelStage& golden = GoldenReelsOf(game);
    // The host has answered by now: the spin's own act names its golden reels.
    golden.CopyGoldenReels();
    GoldenReelSpinner& spinner = SpinnerOf(game);
    spinner.timer = 0;
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->Ext<GoldenReelRecord>().IsSoundPlaying = false;
    const int turning = golden.GetReelsToBeTurnedGolden().size();
    spinner.NoOfTransformMovies = turning > 0 ? 1 : 0;
    if (turning == 0) return;
    spinner.timer = game.Now();
    const int factor = LayoutScenes(game).GetSceneInt("REEL_TRANSFORM", "ADVANCE_FACTOR");
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->advances = -factor * turning;
}

void DrawReelTransform(StandardSpinner& self) {
    Game& game = self.game;
    GoldenReelStage& golden = GoldenReelsOf(game);
    GoldenReelSpinner& spinner = self.Ext<GoldenReelSpinner>();
    const List<int> reels = golden.GetReelsToBeTurnedGolden();
    if (reels.empty()) return;
    if (game.Now() - spinner.timer > LayoutScenes(game).GetSceneFloat("REEL_TRANSFORM", "START_DELAY")) {
        spinner.NoOfTransformMovies = std::min(spinner.NoOfTransformMovies + 1, reels.size());
        spinner.timer = game.Now();
    }
    const Point scale = golden.GetGoldenReelScale();
    const int layer = game.Layer("Background") + 1;
    bool playing = false;
    for (int started = 1; started <= spinner.NoOfTransformMovies; ++started) {
        const int reel = reels[started];
        const Point at = GoldenReelPosition(game, reel);
        const std::string movie = Cat(golden.Assets.TransformMovie, reel);
        if (!game.Stage->MovieIsDone(movie)) {
            playing = true;
            game.Stage->DrawMovie(movie, at.x, at.y, layer, scale.x, scale.y, {}, nullptr);
            bool& sounded = game.SpinnerState[reel]->Ext<GoldenReelRecord>().IsSoundPlaying;
            if (!std::exchange(sounded, true)) game.Stage->PlaySound(golden.Assets.TransformSound);
        } else {
            game.Stage->DrawSprite(golden.Assets.GoldenReelStatic, at.x, at.y, layer, {}, nullptr, scale.x, scale.y);
        }
        // Held while any movie so far plays; the last setting of the frame stands.
        if (playing)
            game.BannerManager->GoTo(golden.Assets.LockedBanner, true);
        else
            game.BannerManager->GoTo("LogoBanner", false);
    }
}

// The effect is shared by the golden reels and rewound as each spin ends, so it plays once a spin.
void DrawPostReelTransform(StandardSpinner& self, int reel) {
    Game& game = self.game;
    GoldenReelStage& golden = GoldenReelsOf(game);
    const std::string& movie = golden.Assets.PostTransformMovie;
    if (game.Stage->MovieIsDone(movie)) return;
    const Point at = GoldenReelPosition(game, reel), scale = golden.GetGoldenReelScale();
    game.Stage->DrawMovie(movie, at.x, at.y, 2, scale.x, scale.y, {}, nullptr);
    game.Stage->PlaySoundOnce(golden.Assets.PostTransformSound);
}

bool Update(Previous<&SpinnerUpdate::exec> previous, SpinnerUpdate& self) {
    Game& game = self.game;
    if (game.InBonus()) {
        GoldenReelSpinner& spinner = SpinnerOf(game);
        spinner.DrawReelTransform();
        const List<bool>& turned = GoldenReelsOf(game).ReelsTurnedGolden;
        for (int reel = 1; reel <= turned.size(); ++reel)
            if (turned[reel]) spinner.DrawPostReelTransform(reel);
    }
    return previous(self);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.start().SpinnerStart.Wrap(SpinnerStart);
    spinner.Update->exec.Wrap(Update);
    GoldenReelSpinner& golden = SpinnerOf(game);
    golden.DrawReelTransform = DrawReelTransform;
    golden.DrawPostReelTransform = DrawPostReelTransform;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
