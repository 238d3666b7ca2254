#pragma once
// Every open popup of the game. An open request becomes a popup instance from the pool; by
// priority it opens at once (greater than or equal to the highest priority on the stack and of the
// blockers) or waits in the queue until a close empties the stack. A fullscreen popup hides the
// popups below it once it is Open (at its push with HideCoveredInstantly); when the topmost
// fullscreen popup is popped, the hidden popups from the new top down to and including the next
// fullscreen one reopen at once. Closing pops from the top down; closed instances and their
// faders go back to the pool. The metadata phases run at fixed points and every state change is
// reported on the event bus asynchronously (PopupEvents).
//
// Lifecycle order, decided here: Push runs BeforeOpen, then the popup's Open; the popup's state
// callbacks run synchronously inside its state change, in the middle of the stack operation that
// changed it (an instant close inside PopAt runs AfterClose and returns the popup before PopAt goes
// on). An entry is on the stack, in the queue or closing, never in two of them.
//
// Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupParameters.h"
#include "Quarrowe.Common.Popups/PopupSystemContext.h"

namespace Quarrowe::Common::Popups {

class PopupStackEntry {
public:
    PopupStackEntry(Engine::Ref<Quarrowe::Common::Popups::Popup<>> popup, PopupParametersPtr parameters)
        : Parameters(std::move(parameters)), Popup(std::move(popup)) {}

    PopupParametersPtr Parameters;
    // Empty once the entry was disposed.
    Engine::Ref<Quarrowe::Common::Popups::Popup<>> Popup;
    bool IsOpenedFirstTime = false;

    // The options decide first, then the popup's template flag; an entry without a popup counts as
    // fullscreen.
    bool IsFullscreen() const;
};

using PopupStackEntryPtr = std::shared_ptr<PopupStackEntry>;

class PopupStack {
public:
    explicit PopupStack(PopupSystemContext& context);
    // Lets go of the popups it still holds: their state changes no longer reach this stack.
    ~PopupStack();
    PopupStack(const PopupStack&) = delete;
    PopupStack& operator=(const PopupStack&) = delete;

    // The new entry, pushed or queued; null when the template is missing.
    PopupStackEntryPtr Open(const PopupParametersPtr& parameters);
    // Closes the matching entry and every entry above it, top first; a close that empties the
    // stack lets one queued request open.
    void Close(const std::string& popupId, std::uint64_t instanceId, bool instant);
    // Closes every entry below the topmost match.
    void CloseBelow(const std::string& popupId, std::uint64_t instanceId, bool instant);
    // Closes the topmost match alone.
    void CloseSpecific(const std::string& popupId, std::uint64_t instanceId, bool instant);
    void CloseAll(bool instant);
    // Everything closes instantly and the queue is dropped; queued popups go back to the pool.
    void Clear();

    // The first match from the bottom; instance id 0 matches any instance.
    Popup<>* Get(const std::string& popupId, std::uint64_t instanceId) const;
    template <class TPopup>
    TPopup* Get(std::uint64_t instanceId) const {
        const std::string* popupId = PopupSystemContext::PopupIdOfPopup(typeid(TPopup));
        if (popupId == nullptr) return nullptr;
        return dynamic_cast<TPopup*>(Get(*popupId, instanceId));
    }
    PopupStackEntryPtr Peek() const;
    // The entry of exactly that instance (0 matches nothing) takes data and updates its popup.
    void Update(const std::string& popupId, std::uint64_t instanceId, std::any data);
    std::uint32_t GetMaxPriority() const;
    // From the top (skipping skipCount entries) down to and including the first fullscreen entry,
    // or to the bottom.
    std::vector<PopupStackEntryPtr> GetUntilFullscreen(int skipCount) const;

    // Bottom first; the last is the top.
    const std::vector<PopupStackEntryPtr>& Entries() const noexcept { return _stack; }
    const std::vector<PopupStackEntryPtr>& Queue() const noexcept { return _queue; }
    const std::vector<PopupStackEntryPtr>& Popped() const noexcept { return _poppedPopups; }

private:
    void Push(const PopupStackEntryPtr& entry);
    void HideCovered();
    PopupStackEntryPtr Pop(bool instant);
    PopupStackEntryPtr PopAt(int index, bool instant);
    void OpenFromQueue();
    void Dispose(PopupStackEntry& entry);
    void Return(Popup<>* popup);
    void TryNotifyStackEmptied();
    int GetTopmostFullscreenIndex() const;
    int FindTopmostMatch(const std::string& popupId, std::uint64_t instanceId) const;
    static bool Matches(const PopupStackEntry& entry, const std::string& popupId, std::uint64_t instanceId);
    void OnPopupStateChanged(Popup<>& popup);
    Popup<>::StateChangedEvent::Handler StateCallback();
    Engine::Transform* ParentTransform() const;

    std::vector<PopupStackEntryPtr> _stack;
    std::vector<PopupStackEntryPtr> _poppedPopups;
    std::vector<PopupStackEntryPtr> _queue;
    PopupSystemContext& _context;
};

} // namespace Quarrowe::Common::Popups
