// The row records and the overlay of a row that is switched off.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

// Rows switched within this time of one another sound once.
constexpr double SoundGap = 0.05;

// Keeps the manager with the game it serves. The reference is empty until Load fills it, and
// RowManagerOf and RowPlays follow it unchecked, so neither may be called before Load.
struct RowManagerSlot {
    Ref<QIM208::RowManager> manager;
};

// The overlay art is full-screen and places itself.
void UpdateRow(Row& self) {
    Game& game = self.game;
    const int layer = game.Layer("Bezel");
    const std::string intro = Cat("LineIntro", self._rowIndex), outro = Cat("LineOutro", self._rowIndex);
    // A row in state "on" matches none of the branches and gets no overlay.
    if (self._state == "off") {
        game.Stage->DrawSprite(self._rowIndex == Rows ? "InactiveLineBot" : "InactiveLineTop", 0, 0, layer, {}, nullptr, 1, 1);
    } else if (self._state == "intro") {
        game.Stage->DrawMovie(intro, 0, 0, layer, 1, 1);
        // The state changes only after the movie has been drawn, so this update still shows its
        // last frame and the still sprite takes over with the next one.
        if (game.Stage->MovieIsDone(intro)) self._state = "off";
    } else if (self._state == "outro") {
        game.Stage->DrawMovie(outro, 0, 0, layer, 1, 1);
        if (game.Stage->MovieIsDone(outro)) self._state = "on";
    }
}

// lastStart moves only when the sound really starts, so suppressed calls do not stretch the gap.
// With calls at 1.00, 1.04 and 1.08 seconds the first and third sound. The intro and outro sounds
// keep separate times and do not silence each other.
void PlaySpaced(Game& game, std::string_view sound, double& lastStart) {
    const double now = game.Now();
    if (now - lastStart <= SoundGap) return;
    lastStart = now;
    game.Stage->PlaySound(sound);
}

// Works from "off" or partway through "intro". A row that is on, or already turning on, is left
// alone, so a repeated call neither restarts the movie nor sounds again.
void Activate(Row& self) {
    if (self._state != "off" && self._state != "intro") return;
    Game& game = self.game;
    // UpdateRow ends the outro when this movie reports done, so it must start afresh on each
    // switch.
    game.Stage->RewindMovie(Cat("LineOutro", self._rowIndex));
    self._state = "outro";
    PlaySpaced(game, "InactiveLineOutro", RowManagerOf(game).outroSoundTime);
}

// The mirror of Activate. Intro and outro are named from the overlay's side: the intro brings the
// overlay in and so switches the row off.
void Deactivate(Row& self) {
    if (self._state != "on" && self._state != "outro") return;
    Game& game = self.game;
    game.Stage->RewindMovie(Cat("LineIntro", self._rowIndex));
    self._state = "intro";
    PlaySpaced(game, "InactiveLineIntro", RowManagerOf(game).introSoundTime);
}

void Initialize(RowManager& self) {
    self._rows = {};
    // Rows are added in order from 1, so a row's place in the list equals its _rowIndex.
    // ActivateRow, DeactivateRow and RowPlays look rows up by that number.
    for (int row = 1; row <= Rows; ++row) self._rows.push_back(self.CreateRow(row));
}

Ref<Row> CreateRow(RowManager& self, int number) {
    self.game.Print("Creating Row: {}", number);
    const Ref<Row> row = self.game.Make<Row>();
    row->_rowIndex = number;
    row->_state = "on";
    row->Update = UpdateRow;
    row->Activate = Activate;
    row->Deactivate = Deactivate;
    return row;
}

void ActivateRow(RowManager& self, int row) {
    // A number without a row is ignored.
    if (self._rows.Has(row)) self._rows[row]->Activate();
}

void DeactivateRow(RowManager& self, int row) {
    if (self._rows.Has(row)) self._rows[row]->Deactivate();
}

void Update(RowManager& self) {
    for (const Ref<Row>& row : self._rows) row->Update();
}

void Load(Game& game) {
    Ref<RowManager>& manager = game.Ext<RowManagerSlot>().manager;
    manager = game.Make<RowManager>();
    manager->Initialize = Initialize;
    manager->CreateRow = CreateRow;
    manager->ActivateRow = ActivateRow;
    manager->DeactivateRow = DeactivateRow;
    manager->Update = Update;
    // Must come last: Initialize calls CreateRow through the manager, so the functions have to be
    // set by then.
    manager->Initialize();
}

const Module module{"RowManager", Load};

}  // namespace

RowManager& RowManagerOf(Game& game) {
    return *game.Ext<RowManagerSlot>().manager;
}

bool RowPlays(Game& game, int segment) {
    const List<Ref<Row>>& rows = RowManagerOf(game)._rows;
    // A segment without a row counts as playing, and so does a row still in its intro or outro;
    // only a row fully "off" does not.
    return !rows.Has(segment) || rows[segment]->_state != "off";
}

}  // namespace rw::QIM208
