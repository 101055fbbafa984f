// The block game's pick objects: each opens with its loop picture's "Reveal" movie and shows its value on a credit or
// multiplier frame; the pick that uses the last entry of the picked list ends the whole pick; an object opened by force keeps
// its unopened picture beside its dimmed frame and value.
#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/PICKBONUS/PickBonus.h"
#include "host/Scenes.h"

namespace rw {
namespace {

// Where the value frame sits against the object's position, from the widget's FRAME_X and FRAME_Y.
struct FrameOffset {
    Point offset;
};

int ObjectLayer(Game& game) {
    return game.Layer("PickObjectLayer");
}

void Make(Previous<&PickObject::Make> previous, PickObject& self, int index, std::string_view widget, std::optional<int> reel,
          std::optional<int> segment) {
    previous(self, index, widget, reel, segment);
    host::Scenes& scenes = LayoutScenes(self.game);
    self.Ext<FrameOffset>().offset = {scenes.GetSceneFloat(widget, "FRAME_X"), scenes.GetSceneFloat(widget, "FRAME_Y")};
}

void ForceReveal(Previous<&PickObject::ForceReveal> previous, PickObject& self) {
    previous(self);
    self.RevealedAsset = self.LoopAsset;
}

void HandlePickedObject(Previous<&PickLoopObjectState::HandlePickedObject> previous, PickLoopObjectState& state, PickObject& self) {
    previous(state, self);
    Game& game = self.game;
    self.RevealAsset = Cat(self.LoopAsset, "Reveal");
    PickSurface(game).RewindMovie(self.RevealAsset);
    PickBonus& pick = PickBonusOf(game);
    if (pick.CurrentPick > PickList(game).size()) pick.EndPick = true;
}

// The frame shows the step: the revealed picture is the kind's plain loop.
void HandleMultiplierObject(Previous<&PickLoopObjectState::HandleMultiplierObject> previous, PickLoopObjectState& state, PickObject& self) {
    previous(state, self);
    self.RevealSound = Cat(self.MultiplierAssetBase, "Intro");
    self.RevealedAsset = Cat(self.MultiplierAssetBase, "Loop");
}

void RevealingStart(Previous<&PickObjectState::OnStateStart> previous, PickObjectState& state, PickObject& self) {
    previous(state, self);
    if (self.Status == "Picked") PickSurface(self.game).PlaySound("PickReveal", std::nullopt);
}

void RevealedStart(Previous<&PickObjectState::OnStateStart> previous, PickObjectState& state, PickObject& self) {
    previous(state, self);
    if (!self.RevealSound.empty()) PickSurface(self.game).PlaySound(self.RevealSound, std::nullopt);
}

void RevealedRender(PickObjectState&, PickObject& self) {
    Game& game = self.game;
    Surface& surface = PickSurface(game);
    const int layer = ObjectLayer(game);
    std::string font = self.FontAssetBase, frame = "CreditFrame";
    if (self.Value <= 0) frame = Cat("MultiplierFrame", PlainNumber(std::abs(std::round(self.Option()))));
    if (self.Status != "Picked") {
        font += "Dim";
        frame += "Dim";
    } else {
        surface.DrawMovie(self.RevealAsset, self.Position.x + self.RevealOffset.x, self.Position.y + self.RevealOffset.y, layer,
                          self.AssetScale.x, self.AssetScale.y, {}, nullptr);
    }
    DrawPickAsset(self, self.RevealedAsset);
    const Point offset = self.Ext<FrameOffset>().offset;
    surface.DrawSprite(frame, self.Position.x + offset.x, self.Position.y + offset.y, layer, {}, nullptr, self.AssetScale.x,
                       self.AssetScale.y);
    if (self.Value <= 0) return;
    surface.DrawString(font, game.SOCIAL_CONCISE_FORMAT(self.Value, 4, true, true, false), self.Position.x + self.FontOffset.x,
                       self.Position.y + self.FontOffset.y, layer + 1, Align::Center, {}, self.FontScale.x, self.FontScale.y, {});
}

void RevealedUpdate(PickObjectState&, PickObject& self) {
    Surface& surface = PickSurface(self.game);
    if (surface.MovieExists(self.RevealedAsset) && surface.MovieIsDone(self.RevealedAsset)) surface.RewindMovie(self.RevealedAsset);
}

void Load(Game& game) {
    PickObject& prototype = PickObjectPrototype(game);
    prototype.Make.Wrap(Make);
    prototype.ForceReveal.Wrap(ForceReveal);
    PickObjectStates& states = PickObjectStatesOf(game);
    states.Loop->HandlePickedObject.Wrap(HandlePickedObject);
    states.Loop->HandleMultiplierObject.Wrap(HandleMultiplierObject);
    states.Revealing->OnStateStart.Wrap(RevealingStart);
    states.Revealed->OnStateStart.Wrap(RevealedStart);
    states.Revealed->Render = RevealedRender;
    states.Revealed->Update = RevealedUpdate;
}

const Module module{"Library/PickObject", Load};

}  // namespace
}  // namespace rw
