// Scrolling texts: each cycle a text enters at the right edge of its window and has left past the left edge when the cycle ends.
#include "common/Library/ScrollingText.h"

#include "common/Game.h"

namespace rw {
namespace {

// Ends a text without calling its end callback; callers that owe one call it first. A name with no
// running text leaves the map unchanged.
void Stop(ScrollingText& self, std::string_view name) {
    self.game.Event->CancelDelayedEvent(name);
    if (const auto found = self.ScrollingTexts.find(name); found != self.ScrollingTexts.end()) self.ScrollingTexts.erase(found);
}

void CallBack(ScrollingText& self, const ScrollCallback& callback, const ScrollingText::Running& text) {
    if (callback) callback(self.game, text.Name, text.CallbackArgs);
}

// Looks the name up without inserting it, unlike the index operator. Null means that the name was
// never created; a created name may still hold an empty callback, which CallBack skips.
const ScrollCallback* EndCallBackOf(ScrollingText& self, std::string_view name) {
    const auto events = self.ScrollingTextEvents.find(name);
    return events == self.ScrollingTextEvents.end() ? nullptr : &events->second.EndCallBack;
}

// The handler of the text's own event, which fires every frame while the text runs.
void Scroll(Game& game, const EventArgs& event) {
    ScrollingText& self = *game.ScrollingText;
    const auto found = self.ScrollingTexts.find(event.name);
    // An event of this name with no running text draws nothing.
    if (found == self.ScrollingTexts.end()) return;
    const ScrollingText::Running text = found->second;  // The callbacks may restart or cancel it.
    const double now = game.Now();

    double elapsed = now - text.CycleTime;
    if (elapsed > text.CycleDuration) {
        // Written to the stored entry before any callback runs, since a callback can erase that
        // entry and leave `found` invalid. From here on only the copy is used.
        found->second.CycleTime = now;
        elapsed -= text.CycleDuration;
    }
    CallBack(self, self.ScrollingTextEvents[text.Name].UpdateCallBack, text);

    const Rect& window = text.Window;
    // The travel is the window's width plus the text's, so the text is fully outside at both ends.
    // With a window from 100 to 500 and a text 200 wide, x goes from 500 through 200 at half the
    // cycle to -100, where the text's right edge meets the window's left.
    const double x = window.right - Progress(elapsed, text.CycleDuration) * (text.TextWidth + window.right - window.left);
    text.DrawObject->DrawStringClipped(text.Font, text.Text, x, window.top, text.Layer, Align::Left, window, {}, {});

    // A total duration of zero or less sets no limit: the text cycles until it is cancelled or
    // replaced. The limit is checked after drawing and may fall in the middle of a cycle.
    if (text.TotalDuration > 0 && now - text.InitTime > text.TotalDuration) {
        CallBack(self, self.ScrollingTextEvents[text.Name].EndCallBack, text);
        Stop(self, text.Name);
    }
}

void CreateScrollingTextObject(ScrollingText& self, std::string_view name, std::optional<ScrollCallback> updateCallBack,
                               std::optional<ScrollCallback> endCallBack) {
    // True if the name was there before this call. Creating a name again replaces both callbacks
    // but doesn't register Scroll a second time, which would run the handler twice for one event.
    const bool created = self.ScrollingTextEvents.contains(name);
    self.ScrollingTextEvents[std::string(name)] = {updateCallBack.value_or(nullptr), endCallBack.value_or(nullptr)};
    if (!created) self.game.Event->Register(name, Scroll);
}

void TriggerScrollingText(ScrollingText& self, std::string_view name, Surface& drawObject, std::string_view font, std::string_view text,
                          const std::optional<Rect>& window, int layer, double cycleDuration, double totalDuration,
                          const std::optional<List<EventValue>>& callbackArguments) {
    Game& game = self.game;
    // A text already running under this name is dropped without its end callback, and the new one
    // starts from the right edge with fresh times.
    Stop(self, name);
    const double now = game.Now();
    // The width is measured once here and reused on every frame. Both clocks start at the same
    // moment: CycleTime restarts with each cycle, while InitTime stays for the total duration. An
    // absent window becomes an empty default one, which SetWindow can replace later.
    self.ScrollingTexts[std::string(name)] = {.Name = std::string(name),
                                              .DrawObject = drawObject,
                                              .Font = std::string(font),
                                              .Text = std::string(text),
                                              .Window = window.value_or(Rect{}),
                                              .Layer = layer,
                                              .CycleDuration = cycleDuration,
                                              .TotalDuration = totalDuration,
                                              .TextWidth = drawObject.GetStringPixelWidth(font, text),
                                              .InitTime = now,
                                              .CycleTime = now,
                                              .CallbackArgs = callbackArguments.value_or(List<EventValue>())};
    // The name must have gone through CreateScrollingTextObject, which attaches Scroll to the
    // event; otherwise a message is printed and no event is scheduled.
    if (!self.ScrollingTextEvents.contains(name)) {
        game.Print("Scrolling Text event \"{}\" has not been registered", name);
        return;
    }
    // The text's name serves as both the event to raise and the name under which Stop cancels it.
    game.Event->TriggerDelayedEvent(name, true, 0, true, name);
}

// Unlike a restart, a cancel calls the end callback, and does so before the entry is removed
// because the callback's arguments live in it. A name that isn't running does nothing, so a second
// cancel doesn't call back again.
void CancelScrollingText(ScrollingText& self, std::string_view name) {
    const auto found = self.ScrollingTexts.find(name);
    if (found == self.ScrollingTexts.end()) return;
    if (const ScrollCallback* const end = EndCallBackOf(self, name)) CallBack(self, *end, found->second);
    Stop(self, name);
}

bool IsScrolling(ScrollingText& self, std::string_view name) {
    return self.ScrollingTexts.contains(name);
}

// The setters' shared lookup: null if the text isn't running, with a message naming the caller
// unless `member` is empty. The pointer refers into the map and holds only until that text is
// stopped.
ScrollingText::Running* Find(ScrollingText& self, std::string_view name, std::string_view member) {
    const auto found = self.ScrollingTexts.find(name);
    if (found != self.ScrollingTexts.end()) return &found->second;
    if (!member.empty()) self.game.Print("Calling {} on a non-existing ScrollingText object: {}", member, name);
    return nullptr;
}

void SetWindow(ScrollingText& self, std::string_view name, const Rect& window) {
    // Changes the running text only, and the next Scroll uses it; a later trigger brings its own
    // window.
    if (ScrollingText::Running* const text = Find(self, name, "SetWindow")) text->Window = window;
}

void SetFont(ScrollingText& self, std::string_view name, std::string_view font) {
    if (ScrollingText::Running* const text = Find(self, name, "SetFont")) {
        text->Font = font;
        // Measured again because Scroll's travel depends on the width. The cycle's clock keeps
        // running, so a wider text sits further left at the same moment, except at the very start
        // of a cycle.
        text->TextWidth = text->DrawObject->GetStringPixelWidth(font, text->Text);
    }
}

void SetLayer(ScrollingText& self, std::string_view name, int layer) {
    // The empty member name makes a missing text pass silently, where SetWindow and SetFont print
    // a message.
    if (ScrollingText::Running* const text = Find(self, name, {})) text->Layer = layer;
}

void Load(Game& game) {
    game.ScrollingText = game.Make<ScrollingText>();
    ScrollingText& text = *game.ScrollingText;
    text.CreateScrollingTextObject = CreateScrollingTextObject;
    text.TriggerScrollingText = TriggerScrollingText;
    text.CancelScrollingText = CancelScrollingText;
    text.IsScrolling = IsScrolling;
    text.SetWindow = SetWindow;
    text.SetFont = SetFont;
    text.SetLayer = SetLayer;
}

const Module module{"Library/ScrollingText", Load};

}  // namespace
}  // namespace rw
