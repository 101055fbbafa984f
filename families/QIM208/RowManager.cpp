// The row records and the overlay of a row that is switched off.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

// Rows switched within this time of one another sound once.
constexpr double SoundGap = 0.05;

struct RowManagerSlot {
    Ref<QIM208::RowManager> manager;
};

// The overlay art is full-screen and places itself.
void Draw(Game& game, const Row& row) {
    const int layer = game.Layer("Bezel");
    if (row._state == "off")
        game.Stage->DrawSprite(row._rowIndex == Rows ? "InactiveLineBot" : "InactiveLineTop", 0, 0, layer, {}, nullptr, 1, 1);
    else if (row._state == "intro" || row._state == "outro")
        game.Stage->DrawMovie(Cat(row._state == "intro" ? "LineIntro" : "LineOutro", row._rowIndex), 0, 0, layer, 1, 1);
}

void UpdateRow(Game& game, Row& row) {
    Draw(game, row);
    if (row._state == "intro" && game.Stage->MovieIsDone(Cat("LineIntro", row._rowIndex))) row._state = "off";
    if (row._state == "outro" && game.Stage->MovieIsDone(Cat("LineOutro", row._rowIndex))) row._state = "on";
}

void PlaySpaced(Game& game, std::string_view sound, double& lastStart) {
    const double now = game.Now();
    if (now - lastStart <= SoundGap) return;
    lastStart = now;
    game.Stage->PlaySound(sound);
}

// Switches a row towards `to` ("intro" or "outro") from the states that may go there.
void Switch(RowManager& self, int number, std::string_view from1, std::string_view from2, std::string_view to) {
    if (!self._rows.Has(number)) return;
    Row& row = self._rows[number];
    if (row._state != from1 && row._state != from2) return;
    Game& game = self.game;
    const bool intro = to == "intro";
    game.Stage->RewindMovie(Cat(intro ? "LineIntro" : "LineOutro", number));
    row._state = to;
    if (intro)
        PlaySpaced(game, "InactiveLineIntro", self.introSoundTime);
    else
        PlaySpaced(game, "InactiveLineOutro", self.outroSoundTime);
}

void Initialize(RowManager& self) {
    self._rows = {};
    for (int row = 1; row <= Rows; ++row) self._rows.push_back(self.CreateRow(row));
}

Row CreateRow(RowManager& self, int row) {
    self.game.Print("Creating Row: {}", row);
    return Row{._rowIndex = row, ._state = "on"};
}

void ActivateRow(RowManager& self, int row) {
    Switch(self, row, "off", "intro", "outro");
}

void DeactivateRow(RowManager& self, int row) {
    Switch(self, row, "on", "outro", "intro");
}

void Update(RowManager& self) {
    for (Row& row : self._rows) UpdateRow(self.game, row);
}

void Load(Game& game) {
    Ref<RowManager>& manager = game.Ext<RowManagerSlot>().manager;
    manager = game.Make<RowManager>();
    manager->Initialize = Initialize;
    manager->CreateRow = CreateRow;
    manager->ActivateRow = ActivateRow;
    manager->DeactivateRow = DeactivateRow;
    manager->Update = Update;
    manager->Initialize();
}

const Module module{"RowManager", Load};

}  // namespace

RowManager& RowManagerOf(Game& game) {
    return *game.Ext<RowManagerSlot>().manager;
}

bool RowPlays(Game& game, int segment) {
    const List<Row>& rows = RowManagerOf(game)._rows;
    return !rows.Has(segment) || rows[segment]._state != "off";
}

}  // namespace rw::QIM208
