#include "common/Library/Events.h"

#include <bit>
#include <cstring>
#include <unordered_map>

#include "common/Game.h"

namespace rw {
namespace {

// Eight bytes of a name, read as one number.
std::uint64_t Word(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// A word at a time: the library's hash of a string goes byte by byte, which costs more than the search it serves.
struct NameHash {
    std::size_t operator()(std::string_view name) const noexcept {
        constexpr std::uint64_t Mix = 0x9E3779B97F4A7C15;
        const std::size_t size = name.size();
        std::uint64_t hash = size * Mix;
        std::size_t at = 0;
        const auto add = [&hash](std::uint64_t word) { hash = std::rotl((hash ^ word) * Mix, 29); };
        for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) add(Word(name.data() + at));
        // The rest: the last eight bytes, overlapping what came before, or byte by byte in a shorter name.
        if (at < size && size >= sizeof(std::uint64_t))
            add(Word(name.data() + size - sizeof(std::uint64_t)));
        else
            for (; at < size; ++at) add(static_cast<unsigned char>(name[at]));
        return hash ^ hash >> 31;
    }
};

// The bus's entries by a hash of their names: a trigger looks its name up among a few hundred, some names many times a frame.
// The bus never erases an entry, so the index keeps their addresses, and their names for keys; a copy of the bus indexes
// its own entries afresh.
struct EventIndex : Extension<EventBus> {
    using Entry = std::pair<const std::string, List<Callback>>;
    const EventBus* bus = nullptr;
    std::unordered_map<std::string_view, Entry*, NameHash> entries;
};

template <class T, class Variant>
const T& Read(const Variant& value, std::string_view wanted) {
    const T* const content = std::get_if<T>(&value);
    if (!content) Fail("an event's parameter is not {}", wanted);
    return *content;
}

void Load(Game& game) {
    game.Event = game.Make<EventBus>();
    // A base that loads its own state machine first has made the list already.
    if (!game.specialFunction) game.specialFunction = game.Make<SpecialFunctions>();
}

const Module module{"Library/Events", Load};

}  // namespace

bool EventValue::IsSet() const {
    const bool* const flag = std::get_if<bool>(&value_);
    return flag ? *flag : !IsAbsent();
}

double EventValue::Number() const {
    return Read<double>(value_, "a number");
}

int EventValue::Int() const {
    return Floor(Number());
}

std::string_view EventValue::Text() const {
    return Read<std::string>(value_, "a text");
}

Object& EventValue::AsObject() const {
    return *Read<Ref<Object>>(value_, "an object");
}

List<Callback>& EventBus::CallbacksOf(std::string_view name) {
    if (const auto found = callbacks_.find(name); found != callbacks_.end()) return found->second;
    auto& entry = *callbacks_.emplace(std::string(name), List<Callback>()).first;
    if (EventIndex* const index = FindExt<EventIndex>(); index && index->bus == this) index->entries.emplace(entry.first, &entry);
    return entry.second;
}

void EventBus::New(std::string_view name) {
    CallbacksOf(name);
}

void EventBus::Delete(std::string_view name) {
    CallbacksOf(name).clear();
}

void EventBus::Register(std::string_view name, const Callback& callback) {
    CallbacksOf(name).push_back(callback);
}

void EventBus::Unregister(std::string_view name, const Callback& callback) {
    List<Callback>& callbacks = CallbacksOf(name);
    if (const int position = callbacks.IndexOf(callback)) callbacks.Remove(position);
}

void EventBus::Trigger(std::string_view name, EventValue p1, EventValue p2, EventValue p3) {
    // Made at the first trigger, from the entries made before it; CallbacksOf adds the later ones.
    EventIndex& index = Ext<EventIndex>();
    if (index.bus != this) {
        index.entries.clear();
        for (EventIndex::Entry& entry : callbacks_) index.entries.emplace(entry.first, &entry);
        index.bus = this;
    }
    const auto hit = index.entries.find(name);
    EventIndex::Entry* const found = hit != index.entries.end() ? hit->second : nullptr;
    if (!found && !observer) return;

    // The bus's own copy of the name outlasts whatever the callbacks do to the caller's.
    const EventArgs event{found ? std::string_view(found->first) : name, std::move(p1), std::move(p2), std::move(p3)};
    observer(game, event);
    if (!found) return;
    for (int position = 1; position <= found->second.size(); ++position) found->second[position](game, event);
}

void EventBus::TriggerOnCondition(std::string_view name, bool condition, double delay, bool enduring, EventValue p1, EventValue p2,
                                  EventValue p3) {
    if (delay > 0 || (condition && enduring)) TriggerDelayedEvent(name, condition, delay, enduring, p1, p2, p3);
    if (delay == 0 && condition) Trigger(name, std::move(p1), std::move(p2), std::move(p3));
}

void EventBus::TriggerDelayedEvent(std::string_view name, bool condition, double delay, bool enduring, EventValue p1, EventValue p2,
                                   EventValue p3) {
    // Names are never removed from the bus, so a record can refer to one without a copy.
    New(name);
    name = callbacks_.find(name)->first;
    CancelDelayedEvent(name);
    delayed_.push_back({name, condition, game.Now() + delay, enduring, std::move(p1), std::move(p2), std::move(p3), ++serial_});
}

void EventBus::CancelDelayedEvent(std::string_view name, bool condition) {
    if (condition) delayed_.RemoveIf([name](const Delayed& record) { return record.name == name; });
}

// Records are in order of their serial numbers, which keep the pass's place while callbacks add and cancel them.
void EventBus::Update() {
    const long newest = serial_;
    long examined = 0;
    for (int position = 1; position <= delayed_.size(); ++position) {
        const Delayed& record = delayed_[position];
        if (record.serial <= examined || record.serial > newest) continue;
        examined = record.serial;
        if (game.Now() <= record.targetTime) continue;

        const Delayed due = record;
        TriggerOnCondition(due.name, due.condition, 0, due.enduring, due.p1, due.p2, due.p3);
        CancelDelayedEvent(due.name, !due.enduring);
        position = 0;
    }
}

int SpecialFunctions::AddSpecialFunction(Ref<SpecialFunction> entry) {
    slots_.push_back(std::move(entry));
    return slots_.size();
}

void SpecialFunctions::RemoveSpecialFunction(const Ref<SpecialFunction>& entry) {
    RemoveSpecialFunctionByKey(slots_.IndexOf(entry));
}

void SpecialFunctions::RemoveSpecialFunctionByKey(int key) {
    if (!slots_.Has(key)) return;
    if (keepsKeys) {
        slots_[key] = nullptr;
        return;
    }
    slots_.Remove(key);
    if (key <= passEnd_) --passEnd_;
}

void SpecialFunctions::UpdateCondition(int key, bool value) {
    if (const Ref<SpecialFunction> entry = slots_.ValueOr(key)) entry->UpdateCondition(key, value);
}

void SpecialFunctions::UpdateCondition(const Ref<SpecialFunction>& entry, bool value) {
    UpdateCondition(slots_.IndexOf(entry), value);
}

// Empty slots at the end go after the pass, a list of nothing but empty slots with them: no entry's key changes, and owners
// that empty their slots do not lengthen the list spin by spin.
void SpecialFunctions::Update() {
    passEnd_ = slots_.size();
    for (int key = 1; key <= passEnd_; ++key) {
        const Ref<SpecialFunction> entry = slots_.ValueOr(key);
        if (!entry) continue;
        if (entry->condition && !entry->condition(key)) continue;
        if (!entry->called) entry->onfirstfunccall(key);
        entry->func(key);
    }
    int kept = slots_.size();
    while (kept > 0 && !slots_[kept]) --kept;
    slots_.resize(kept);
}

}  // namespace rw
