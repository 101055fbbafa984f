// The game window's menu bar: the host builds it from SystemMenuItems and calls SYSTEM_MENU with the item chosen.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "host/Entry.h"
#include "host/Host.h"

namespace rw::host {
namespace {

// The developer keys, in the documents that come with the game.
constexpr std::string_view ControlsPage = "docs/keys.md";

void PrintGaffe(Game& game) {
    if (game.host.developer) game.host.developer->PrintGaffe("");
}

// The host embeds the game, so it ends the process, not the game.
void Exit(Game& game) {
    Require(game.host.control, "the host's control").Quit();
}

// These toggle the menus and overlays of the stage in play only.
void ToggleGaffeMenu(Game& game) {
    bool& shown = game.Utility().flags.gaffes;
    shown = !shown;
}

void ToggleSymbolNames(Game& game) {
    bool& shown = game.Utility().flags.symbols;
    shown = !shown;
}

void TogglePayOverlays(Game& game) {
    bool& shown = game.Utility().flags.pays;
    shown = !shown;
}

void ShowControls(Game& game) {
    if (game.host.control) game.host.control->OpenInBrowser(ControlsPage);
}

struct Action {
    MenuItem item;
    void (*run)(Game&);
};

const std::vector<Action> Actions{
    {{"&File", "&Print Gaffe"}, PrintGaffe},         {{"&File", "&Exit"}, Exit},
    {{"&View", "&Gaffe Menu"}, ToggleGaffeMenu},     {{"&View", "&Symbol Names"}, ToggleSymbolNames},
    {{"&View", "&Pay Overlays"}, TogglePayOverlays}, {{"&Help", "&Controls"}, ShowControls},
};

}  // namespace

const std::vector<MenuItem>& SystemMenuItems() {
    static const std::vector<MenuItem> items = [] {
        std::vector<MenuItem> all;
        for (const Action& action : Actions) all.push_back(action.item);
        return all;
    }();
    return items;
}

void SYSTEM_MENU(Game& game, int item) {
    if (item < 1 || item > static_cast<int>(Actions.size())) Fail("the window menu has no item {}", item);
    Actions[item - 1].run(game);
}

}  // namespace rw::host
