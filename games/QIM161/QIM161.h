#pragma once

#include <map>
#include <string>

#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "host/Results.h"

// The free games of QIM161 capture its four high symbols, one act at a time, and present a captured one as a scatter payer
// until the next bonus begins.
namespace rw {

inline constexpr std::string_view HighSymbols[] = {"HP1", "HP2", "HP3", "HP4"};

// `BonusUtility->Ext<HighSymbolCaptures>()`: what the bonus has captured. Both are empty until the first bonus begins, so that nothing is
// captured before it, and they outlast the bonus.
struct HighSymbolCaptures : Extension<StageUtility> {
    // The high symbol is captured and shown as a scatter payer.
    std::map<std::string, bool, std::less<>> Transformed;
    // Captured by the act being presented, and waiting for its transform.
    std::map<std::string, bool, std::less<>> Transforming;

    // The act's awards mark each high symbol that they capture; whether they marked one.
    HOOK(CheckForCapture, bool(const List<host::Award>& awards));
};

// `Settings.Ext<CapturePanel>()`: the capture panel's point, and the offsets of the slots of HP1 to HP4 from it.
struct CapturePanel {
    PanelPoint captureBanner;
    List<Point> slots;
};

HighSymbolCaptures& CapturesOf(Game& game);
// Whether the bonus shows the symbol of this name as a scatter payer.
bool IsCaptured(Game& game, std::string_view name);
// The bonus's asset of a symbol for a use: "<name>Scatter<suffix>" once the symbol is captured, else "<name><suffix>".
std::string BonusAsset(Game& game, std::string_view name, std::string_view suffix);
// The capture panel's layer: the banners', which the settings read from the layout.
int CaptureLayer(Game& game);
// The movie, where the stage has it.
std::optional<std::string> StageMovie(Game& game, std::string movie);
// Every high symbol uncaptured: the start of each bonus.
void ResetTransforms(Game& game);

}  // namespace rw
