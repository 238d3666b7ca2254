/*
 * Runs the stack of open popups from request to return to the pool. Open takes an instance and its
 * fader from the pool, subscribes to its state changes and hands the entry to Push or to the
 * queue. PopAt moves an entry from _stack to _poppedPopups and starts its close, and
 * OnPopupStateChanged finishes that close when the popup reports Closed. Dispose is the short way
 * out for entries still on the stack. Metadata handlers and state callbacks run in the middle of
 * these steps and may change the lists, so loops recheck their index and methods hold entries by
 * shared pointer.
 */
#include "Quarrowe.Common.Popups/PopupStack.h"

#include <algorithm>

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/PopupEvents.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Utils/ComponentExtensions.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "System/String.h"

namespace Quarrowe::Common::Popups {

namespace {

constexpr std::string_view Tag = PopupUtils::LogTag;

// Tests one flag in a combination: options 5 (ForceFullscreen with HideCoveredInstantly) has
// option 1, as 5 & 1 is 1, but not option 2.
bool HasOption(PopupOptions options, PopupOptions option) {
    return (static_cast<int>(options) & static_cast<int>(option)) != 0;
}

// Removes the entry by address and does nothing when it is no longer in the list, which can happen
// after a handler has changed the list. The caller must hold its own shared pointer if it uses the
// entry afterwards.
void EraseEntry(std::vector<PopupStackEntryPtr>& list, const PopupStackEntry* entry) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.get() == entry; });
    if (found != list.end()) list.erase(found);
}

PopupStackEntryPtr FindByPopup(const std::vector<PopupStackEntryPtr>& list, const Popup<>* popup) {
    for (const auto& entry : list) {
        if (entry->Popup.Get() == popup) return entry;
    }
    return nullptr;
}

// Popups go through the pool as components: the pool keys templates by their engine instance id,
// which a popup's own InstanceId hides.
Engine::Ref<Engine::Component> AsComponent(Engine::Component* component) {
    return Engine::Ref<Engine::Component>(component);
}

} // namespace

bool PopupStackEntry::IsFullscreen() const {
    const PopupOptions options = Parameters != nullptr ? Parameters->Options : PopupOptions::None;
    // ForceFullscreen is tested first, so it wins when both force flags are set.
    if (HasOption(options, PopupOptions::ForceFullscreen)) return true;
    if (HasOption(options, PopupOptions::ForceWindowed)) return false;
    return !Popup || Popup->IsFullscreen();
}

PopupStack::PopupStack(PopupSystemContext& context) : _context(context) {
    // The lower bound of 1 matters because a negative capacity cast to size_t would become a huge
    // number and make reserve throw.
    _stack.reserve(static_cast<std::size_t>(std::max(1, context.Settings ? context.Settings->StackCapacity : 1)));
}

PopupStack::~PopupStack() {
    // The handlers are bound to this object, and popups can outlive it, so they must be removed
    // from the entries of all three lists.
    for (const auto* list : {&_stack, &_queue, &_poppedPopups}) {
        for (const auto& entry : *list) {
            if (entry->Popup) entry->Popup->OnPopupStateChanged -= StateCallback();
        }
    }
}

// Subscribing and unsubscribing both build their handler here, so that -= names the same method
// and object that += added.
Popup<>::StateChangedEvent::Handler PopupStack::StateCallback() {
    return Popup<>::StateChangedEvent::Handler::Bind<&PopupStack::OnPopupStateChanged>(this);
}

Engine::Transform* PopupStack::ParentTransform() const {
    return _context.Parent ? _context.Parent->Transform() : nullptr;
}

PopupStackEntryPtr PopupStack::Open(const PopupParametersPtr& parameters) {
    if (parameters == nullptr) return nullptr;
    Engine::Ref<Popup<>> templ;
    if (!_context.TryGetPopup(parameters->PopupId, templ)) {
        Log::Error("Prefab for popup '" + parameters->PopupId + "' not found!", Tag);
        return nullptr;
    }
    if (_context.Pool == nullptr) throw System::InvalidOperationException("The popup system has no scene-object pool");

    const int capacity = _context.Settings ? _context.Settings->StackCapacity : 1;
    // Makes room before the new instance is fetched: with a capacity of 3 and three entries, the
    // bottom one is disposed of. The empty check keeps front() valid when the capacity is 0 or
    // less. The evicted entry no longer counts in the priority comparison further down.
    if (!_stack.empty() && static_cast<int>(_stack.size()) >= capacity) {
        const PopupStackEntryPtr evicted = _stack.front();
        Dispose(*evicted);
        EraseEntry(_stack, evicted.get());
    }

    const std::uint64_t instanceId = _context.GetNextInstanceId();
    const Engine::Ref<Engine::Transform> parent(ParentTransform());

    Engine::Ref<PopupBackgroundFader> fader;
    const std::string category = templ->FaderCategory();
    if (!category.empty()) {
        const auto found = _context.Faders.find(category);
        if (found != _context.Faders.end() && found->second) {
            fader = Engine::Ref<PopupBackgroundFader>(_context.Pool->Retrieve(found->second, parent));
            if (fader) {
                fader->SceneObject()->SetName(
                    System::String::Format("{0}_{1}_{2}", found->second->Name(), templ->Name(), instanceId));
                PopupUtils::FixInstantiationLayout(fader.Get(), found->second.Get());
            }
        }
        // A fader that cannot be found is only logged; the popup still opens, without one.
        if (!fader) Log::Error("Fader prefab for category '" + category + "' not found!", Tag);
    }

    Popup<>* popup = dynamic_cast<Popup<>*>(_context.Pool->Retrieve(AsComponent(templ.Get()), parent));
    if (popup == nullptr) {
        Utils::ComponentExtensions::SetActiveSafe(Engine::Ref<Engine::Component>(fader.Get()), false);
        Log::Error("Prefab for popup '" + parameters->PopupId + "' not found!", Tag);
        return nullptr;
    }
    popup->SetInstanceId(instanceId);
    popup->SceneObject()->SetName(System::String::Format("{0}_{1}", templ->Name(), instanceId));
    popup->SetFader(fader);
    // Subscribed before Push, because the popup's Open can report state changes before it returns.
    popup->OnPopupStateChanged += StateCallback();
    PopupUtils::FixInstantiationLayout(popup, templ.Get());

    auto entry = std::make_shared<PopupStackEntry>(Engine::Ref<Popup<>>(popup), parameters);
    // An equal priority is enough to open. The entry is returned in either case, and also after a
    // failed open, when its Popup is empty.
    if (popup->Priority() >= GetMaxPriority()) {
        Push(entry);
    } else {
        // The fader is an object of its own beside the popup, so both are switched off while the
        // request waits.
        Utils::ComponentExtensions::SetActiveSafe(Engine::Ref<Engine::Component>(fader.Get()), false);
        popup->SceneObject()->SetActive(false);
        _queue.push_back(entry);
    }
    return entry;
}

// Starts from 0, so with an empty stack and no higher blocker every popup may open. With stack
// priorities 1 and 5 and a blocker of 3 the result is 5: a request of 5 opens and one of 4 waits.
std::uint32_t PopupStack::GetMaxPriority() const {
    std::uint32_t highest = 0;
    for (const auto& entry : _stack) {
        if (entry->Popup) highest = std::max(highest, entry->Popup->Priority());
    }
    return std::max(highest, _context.GetMaxBlockerPriority());
}

void PopupStack::Push(const PopupStackEntryPtr& entry) {
    // The entry goes on the stack first, so that BeforeOpen handlers and the state callbacks
    // inside the popup's Open find it there.
    _stack.push_back(entry);
    _context.ProcessMetadata(*entry->Parameters, MetadataExecution::BeforeOpen);
    // Read only after the BeforeOpen handlers, which may have disposed of the entry; an entry
    // without a popup is then dropped.
    Popup<>* popup = entry->Popup.Get();
    if (popup == nullptr) {
        EraseEntry(_stack, entry.get());
        return;
    }
    const bool opened = popup->Open(entry->Parameters, false);
    if (!opened) {
        Log::Error("Popup '" + PopupUtils::TypeName(typeid(*popup)) +
                       "' failed to open. Disposing.. \n\n Data: " + entry->Parameters->SerializedData,
                   Tag);
        Dispose(*entry);
        EraseEntry(_stack, entry.get());
        return;
    }
    // The popup may already have begun to close inside its own Open, and then it must not hide the
    // popups below.
    const PopupState state = popup->State();
    if (state != PopupState::Closing && state != PopupState::Closed && entry->IsFullscreen() &&
        HasOption(entry->Parameters->Options, PopupOptions::HideCoveredInstantly)) {
        HideCovered();
    }
}

void PopupStack::HideCovered() {
    // By index at each step: a hook may change the stack meanwhile.
    for (int i = static_cast<int>(_stack.size()) - 2; i >= 0; --i) {
        if (i >= static_cast<int>(_stack.size())) continue;
        const PopupStackEntryPtr entry = _stack[static_cast<std::size_t>(i)];
        if (!entry->Popup || entry->Popup->State() == PopupState::Hidden) continue;
        _context.ProcessMetadata(*entry->Parameters, MetadataExecution::BeforeHide);
        // The popup is tested again because the BeforeHide handlers may have disposed of the
        // entry.
        if (entry->Popup) entry->Popup->Hide();
    }
}

PopupStackEntryPtr PopupStack::Pop(bool instant) {
    if (_stack.empty()) return nullptr;
    return PopAt(static_cast<int>(_stack.size()) - 1, instant);
}

int PopupStack::GetTopmostFullscreenIndex() const {
    for (int i = static_cast<int>(_stack.size()) - 1; i >= 0; --i) {
        if (_stack[static_cast<std::size_t>(i)]->IsFullscreen()) return i;
    }
    return -1;
}

PopupStackEntryPtr PopupStack::PopAt(int index, bool instant) {
    if (index < 0 || index >= static_cast<int>(_stack.size())) return nullptr;
    const PopupStackEntryPtr entry = _stack[static_cast<std::size_t>(index)];
    // Worked out before the erase, while the index still points at this entry.
    const bool wasTopmostFullscreen = entry->IsFullscreen() && index == GetTopmostFullscreenIndex();
    _stack.erase(_stack.begin() + index);
    // Must come before the popup's Close: an instant close reports Closed inside that call, and
    // the callback looks for the entry in _poppedPopups to run AfterClose and return the popup.
    _poppedPopups.push_back(entry);
    _context.ProcessMetadata(*entry->Parameters, MetadataExecution::BeforeClose);
    if (entry->Popup) entry->Popup->Close(instant);
    if (wasTopmostFullscreen) {
        // The lazy walk of GetUntilFullscreen(0), reading the stack by index at each step.
        for (int i = static_cast<int>(_stack.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(_stack.size())) continue;
            const PopupStackEntryPtr below = _stack[static_cast<std::size_t>(i)];
            if (below->Popup && below->Popup->State() == PopupState::Hidden) {
                _context.ProcessMetadata(*below->Parameters, MetadataExecution::BeforeReopen);
                if (below->Popup) below->Popup->Reopen();
            }
            if (below->IsFullscreen()) break;
        }
    }
    return entry;
}

std::vector<PopupStackEntryPtr> PopupStack::GetUntilFullscreen(int skipCount) const {
    std::vector<PopupStackEntryPtr> entries;
    // With four entries and a skipCount of 1 the walk starts at index 2. A skipCount of the stack
    // size or more gives an empty list.
    for (int i = static_cast<int>(_stack.size()) - 1 - skipCount; i >= 0; --i) {
        const PopupStackEntryPtr& entry = _stack[static_cast<std::size_t>(i)];
        entries.push_back(entry);
        if (entry->IsFullscreen()) break;
    }
    return entries;
}

bool PopupStack::Matches(const PopupStackEntry& entry, const std::string& popupId, std::uint64_t instanceId) {
    const Popup<>* popup = entry.Popup.Get();
    // A popup already marked for destruction matches nothing, so lookups and closes pass it by.
    if (popup == nullptr || popup->IsDestroyRequested()) return false;
    return popup->PopupId() == popupId && (instanceId == 0 || popup->InstanceId() == instanceId);
}

int PopupStack::FindTopmostMatch(const std::string& popupId, std::uint64_t instanceId) const {
    for (int i = static_cast<int>(_stack.size()) - 1; i >= 0; --i) {
        if (Matches(*_stack[static_cast<std::size_t>(i)], popupId, instanceId)) return i;
    }
    return -1;
}

void PopupStack::Close(const std::string& popupId, std::uint64_t instanceId, bool instant) {
    // Without this check an id that is not on the stack would make the loop below pop every entry.
    if (FindTopmostMatch(popupId, instanceId) < 0) return;
    while (!_stack.empty()) {
        const PopupStackEntryPtr popped = Pop(instant);
        if (popped == nullptr) break;
        const bool sameInstance =
            instanceId == 0 || (popped->Popup.Get() != nullptr && popped->Popup->InstanceId() == instanceId);
        if (popped->Parameters->PopupId == popupId && sameInstance) break;
    }
    // The queue gets its turn before the notification, so handlers are not told of an empty stack
    // when a waiting popup has just taken the place.
    if (_stack.empty()) OpenFromQueue();
    TryNotifyStackEmptied();
}

void PopupStack::CloseBelow(const std::string& popupId, std::uint64_t instanceId, bool instant) {
    const int match = FindTopmostMatch(popupId, instanceId);
    if (match < 0) return;
    // Going downwards keeps the remaining indexes valid, since each erase shifts only the entries
    // above it.
    for (int i = match - 1; i >= 0; --i) PopAt(i, instant);
    TryNotifyStackEmptied();
}

void PopupStack::CloseSpecific(const std::string& popupId, std::uint64_t instanceId, bool instant) {
    const int match = FindTopmostMatch(popupId, instanceId);
    if (match < 0) return;
    // Entries above the match stay open. PopAt reopens hidden ones below if the match was the
    // topmost fullscreen entry.
    PopAt(match, instant);
    TryNotifyStackEmptied();
}

void PopupStack::CloseAll(bool instant) {
    if (_stack.empty()) return;
    const PopupStackEntryPtr& bottom = _stack.front();
    if (!bottom->Popup) return;
    // Naming the bottom entry makes Close pop everything above it too, with the same queue and
    // notification steps.
    Close(bottom->Popup->PopupId(), bottom->Popup->InstanceId(), instant);
}

void PopupStack::OpenFromQueue() {
    if (_queue.empty()) return;
    // Close calls this with an empty stack, so the limit normally comes from the blockers. The
    // first waiting entry that reaches it is taken, not the highest: with a limit of 3 and waiting
    // priorities 1, 4 and 7, the 4 opens.
    const std::uint32_t maxPriority = GetMaxPriority();
    for (const PopupStackEntryPtr& entry : _queue) {
        if (!entry->Popup || entry->Popup->Priority() < maxPriority) continue;
        // A copy, because Push can run code that changes _queue and would leave the loop's
        // reference dangling.
        const PopupStackEntryPtr chosen = entry;
        Push(chosen);
        EraseEntry(_queue, chosen.get());
        return;
    }
}

void PopupStack::Clear() {
    for (int i = static_cast<int>(_stack.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_stack.size())) continue;
        const PopupStackEntryPtr entry = _stack[static_cast<std::size_t>(i)];
        _context.ProcessMetadata(*entry->Parameters, MetadataExecution::BeforeClose);
        Dispose(*entry);
        // Run here because the Closed callback inside Dispose looks only in _poppedPopups, where
        // this entry is not.
        _context.ProcessMetadata(*entry->Parameters, MetadataExecution::AfterClose);
    }
    // These entries had their BeforeClose in PopAt and were still closing, so only AfterClose and
    // the return are due. The copy keeps the loop valid if a handler changes the list.
    const std::vector<PopupStackEntryPtr> closing = _poppedPopups;
    for (const PopupStackEntryPtr& entry : closing) {
        _context.ProcessMetadata(*entry->Parameters, MetadataExecution::AfterClose);
        Return(entry->Popup.Get());
    }
    // Queued popups never opened; they go back to the pool so that nothing keeps this stack's
    // callback.
    const std::vector<PopupStackEntryPtr> queued = _queue;
    _stack.clear();
    _queue.clear();
    _poppedPopups.clear();
    for (const PopupStackEntryPtr& entry : queued) Return(entry->Popup.Get());
    TryNotifyStackEmptied();
}

Popup<>* PopupStack::Get(const std::string& popupId, std::uint64_t instanceId) const {
    // Searches upwards, unlike FindTopmostMatch: with instance id 0 and the same popup open twice,
    // this gives the lower one while Close stops at the upper.
    for (const auto& entry : _stack) {
        if (Matches(*entry, popupId, instanceId)) return entry->Popup.Get();
    }
    return nullptr;
}

PopupStackEntryPtr PopupStack::Peek() const { return _stack.empty() ? nullptr : _stack.back(); }

void PopupStack::Update(const std::string& popupId, std::uint64_t instanceId, std::any data) {
    for (const auto& entry : _stack) {
        Popup<>* popup = entry->Popup.Get();
        if (popup == nullptr || popup->PopupId() != popupId || popup->InstanceId() != instanceId) continue;
        // The request is shared, so its other holders see the new data as well. Waiting entries
        // are not searched.
        entry->Parameters->Data = std::move(data);
        const PopupParametersPtr parameters = entry->Parameters;
        popup->UpdateParameters(parameters);
        return;
    }
}

// Closes at once and returns the popup itself, for entries that are still on the stack. The caller
// removes the entry from its list; until then it has no popup and counts as fullscreen.
void PopupStack::Dispose(PopupStackEntry& entry) {
    Popup<>* popup = entry.Popup.Get();
    if (popup != nullptr) {
        popup->Close(true);
        Return(popup);
    }
    entry.Popup = {};
}

void PopupStack::Return(Popup<>* popup) {
    if (popup == nullptr || !popup->IsAlive()) return;
    // The fader goes back under the prefab of its category, or is destroyed when that prefab or
    // the pool is not available.
    if (const Engine::Ref<PopupBackgroundFader> fader = popup->Fader()) {
        const auto found = _context.Faders.find(popup->FaderCategory());
        if (found != _context.Faders.end() && found->second && _context.Pool != nullptr) {
            _context.Pool->Return(fader, found->second);
        } else {
            Engine::Object::Destroy(fader->SceneObject());
        }
    }
    // The popup drops its fader and this stack's callback before it goes back, so that its next
    // use starts without either.
    popup->SetFader({});
    popup->OnPopupStateChanged -= StateCallback();
    Engine::Ref<Popup<>> templ;
    if (_context.TryGetPopup(popup->PopupId(), templ) && _context.Pool != nullptr) {
        _context.Pool->Return(AsComponent(popup), AsComponent(templ.Get()));
    } else {
        Engine::Object::Destroy(popup->SceneObject());
    }
}

void PopupStack::TryNotifyStackEmptied() {
    if (_stack.empty()) _context.NotifyStackEmptied();
}

// Runs inside the popup's state change. The stack's own work and the metadata phases come first,
// then the events, which are sent asynchronously and carry only copied values.
void PopupStack::OnPopupStateChanged(Popup<>& popup) {
    const PopupState state = popup.State();
    // The records carry the id and instance as they are now, before the popup may be returned.
    const std::string popupId = popup.PopupId();
    const std::uint64_t instanceId = popup.InstanceId();
    switch (state) {
    case PopupState::Open:
        if (const PopupStackEntryPtr entry = FindByPopup(_stack, &popup)) {
            // The flag is false until the first Open has been handled, so the first arrival runs
            // AfterOpen and later ones, after a hide, run AfterReopen.
            _context.ProcessMetadata(*entry->Parameters, entry->IsOpenedFirstTime ? MetadataExecution::AfterReopen
                                                                                  : MetadataExecution::AfterOpen);
            entry->IsOpenedFirstTime = true;
            // Checked after the handlers above, which may have put another popup on top or removed
            // this one; only the top entry hides what it covers.
            if (!_stack.empty() && _stack.back() == entry && entry->IsFullscreen() &&
                !HasOption(entry->Parameters->Options, PopupOptions::HideCoveredInstantly)) {
                HideCovered();
            }
        }
        break;
    case PopupState::Hidden:
        if (const PopupStackEntryPtr entry = FindByPopup(_stack, &popup)) {
            _context.ProcessMetadata(*entry->Parameters, MetadataExecution::AfterHide);
        }
        break;
    case PopupState::Closed:
        // Only entries that went through PopAt are found here. For disposed entries Dispose
        // returns the popup, so it is not returned twice.
        if (const PopupStackEntryPtr entry = FindByPopup(_poppedPopups, &popup)) {
            _context.ProcessMetadata(*entry->Parameters, MetadataExecution::AfterClose);
            Return(&popup);
            EraseEntry(_poppedPopups, entry.get());
        }
        break;
    default: break;
    }
    Common::EventAggregator* events = _context.Events;
    if (events == nullptr) return;
    switch (state) {
    case PopupState::Opening: events->TriggerAsync(PopupEvents::OnPopupOpening{popupId, instanceId}); break;
    case PopupState::Open: events->TriggerAsync(PopupEvents::OnPopupOpened{popupId, instanceId}); break;
    case PopupState::Closing: events->TriggerAsync(PopupEvents::OnPopupClosing{popupId, instanceId}); break;
    case PopupState::Closed: events->TriggerAsync(PopupEvents::OnPopupClosed{popupId, instanceId}); break;
    default: break;
    }
    // Sent for every state, after the specific event if there is one; a change to Hidden is
    // reported by this event alone.
    events->TriggerAsync(PopupEvents::OnPopupStateChanged{popupId, instanceId, state});
}

} // namespace Quarrowe::Common::Popups
