// A widget that the player lifts with the pointer and drops on a target: the keys of the fortune pick.
#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

bool InHome(const UIDraggable& self, Point pointer) {
    return PointInRect(pointer, self.area);
}

void GoHome(UIDraggable& self) {
    self.Pos = {self.area.x, self.area.y};
    self.ClickOffset = {0, 0};
}

void Drop(UIDraggable& self, Point pointer) {
    for (int target = 1; target <= self.TargetCount(); ++target) {
        const Area area = self.TargetArea(target);
        if (!PointInRect(pointer, area) || self.TargetTaken(target)) continue;
        self.Visible = false;
        self.StateAsset = self.Images.Disabled;
        self.Activated = false;
        self.game.Event->Trigger(Cat("TargetPicked:", self.Index), self.Index, target);
        // Where two targets share an edge, one key opens one of them.
        break;
    }
    // Dropped anywhere else it goes home, still lifted.
    GoHome(self);
}

void Update(UIDraggable& self, Point pointer, bool held, bool released) {
    if (!self.Visible) {
        self.StateAsset = self.Images.Disabled;
        return;
    }
    if (self.Activated) {
        if (released) return Drop(self, pointer);
        if (!held) return;
        const bool home = InHome(self, pointer);
        if (self.Pos != Point{self.area.x, self.area.y} || home) self.Pos = pointer;
        if (home) self.ClickOffset = {pointer.x - self.area.x, pointer.y - self.area.y};
        return;
    }
    if (InHome(self, pointer) && held && self.Enabled) {
        self.Activated = true;
        self.Pos = pointer;
        self.ClickOffset = {pointer.x - self.area.x, pointer.y - self.area.y};
        self.StateAsset = self.Images.Active;
        self.game.Event->Trigger(Cat("DraggableActived:", self.Index), self.Index);
    }
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/Library/UIDraggable"};

}  // namespace

Ref<UIDraggable> NewUIDraggable(Game& game, int index, const Area& area, DraggableImages images) {
    const Ref<UIDraggable> widget = game.Make<UIDraggable>();
    widget->Index = index;
    widget->area = area;
    widget->Images = std::move(images);
    widget->StateAsset = widget->Images.Idle;
    widget->Update = Update;
    GoHome(*widget);
    return widget;
}

}  // namespace rw
