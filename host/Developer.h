#pragma once

#include <string>
#include <string_view>

namespace rw::host {

// The host's developer menus: forced outcomes ("gaffes"), replays and shortcuts, fed with the left button each frame.
class Developer {
public:
    virtual void UpdateGaffes(bool leftButtonHeld) = 0;
    // How long the left button has been held on the gaffe menu; not every host measures it.
    virtual bool MeasuresMouseHeld() const { return false; }
    virtual double GetMouseHeldDuration() { return 0; }
    virtual void ClearMouseHeldDuration() {}
    virtual bool CanGaffe() = 0;
    // The gaffe that the next spin will take, or empty.
    virtual std::string CurrentGaffe() = 0;
    // Where the gaffe menu stands, in design pixels, where the host lets the game place it.
    virtual void SetMenuPosition(int, int) {}
    virtual void ClearGaffe() = 0;
    virtual void UpdateReplays(bool leftButtonHeld) = 0;
    virtual void UpdateShortcuts(bool leftButtonHeld) = 0;
    // The shortcut chosen this frame, from 1, or 0.
    virtual int GetShortcutIndex() = 0;
    // The replay manager, where the host has one: it queues stored spins to play again.
    virtual bool HasReplayManager() const { return false; }
    // Prepares the next queued replay; false when none is queued.
    virtual bool PrepReplay() { return false; }
    virtual bool IsReplayMode() { return false; }
    // The automated outcome run: steps to its next outcome, and answers whether it goes on.
    virtual bool AdvanceAutomatedGaffe() { return false; }
    // Writes out the gaffe menu's picture of the spin, with a note.
    virtual void PrintGaffe(std::string_view) {}
    virtual void Breakpoint() = 0;
    virtual void ObserveTable(std::string_view description) = 0;
    // Captures the frame of a completed spin for an automated test run, with the state that draws it.
    virtual void StartDataScrape(std::string_view) {}
    // The developer keys' services; a host without one ignores the call.
    virtual void ToggleConsole() {}
    virtual void ReloadLayout() {}
    virtual void ReloadGaffesMenu() {}
    // Redraws the gaffe menu after its reload.
    virtual void UpdateGaffeMenuPresentation() {}
    virtual void DumpTagLog() {}
    // A debugging host's builds ask to hear of every layout key that the game reads: the tag path and the key.
    virtual bool IsDebugBuild() const { return false; }
    virtual void FlagGameSceneTagAsUsed(std::string_view, std::string_view) {}
    // Switches the jackpots on or off for a test.
    virtual void ForceProgressive(bool) {}
    virtual void EndReplayMode() {}
    // The replay menu, where the host has one.
    virtual bool HasReplays() const { return false; }
    virtual void SetUpReplayMenu() {}
    // The name of the asset set in use, after SwitchAssets.
    virtual std::string GetAssetVersionName() { return {}; }
    // The queue of forced outcomes that the automated runs play: the key list's, or one of every stop combination.
    virtual bool HasAutoGaffe() const { return false; }
    virtual void GenerateAllStopGaffe() {}
    virtual bool AllGaffeDone() { return true; }
    virtual void CopyKeyListGaffes() {}
    virtual bool AllDoneSendingGaffeQueue() { return true; }
    virtual void SendNextGaffes() {}

protected:
    ~Developer() = default;
};

}  // namespace rw::host
