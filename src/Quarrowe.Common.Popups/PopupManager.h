#pragma once
// The process-wide entry point of the popup library: game code opens popups from their
// parameters (by object, id or popup class), finds, updates and closes them, and the back key
// reaches the topmost popup. It owns the library's context and its stack and forwards to them.
//
// Start-up: the presentation context takes Instance() and calls Inject (event bus, pool, code
// modules); the UI scene's PopupsParent calls Init when it is created. Before Init there is no
// stack: Peek and IsEmpty answer (none, true), the other operations that reach the stack throw
// System::InvalidOperationException. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupModule.h"
#include "Quarrowe.Common.Popups/PopupParameters.h"
#include "Quarrowe.Common.Popups/PopupStack.h"
#include "Quarrowe.Common.Popups/PopupSystemContext.h"

namespace Quarrowe::Common::Popups {

class PopupsParent;

class PopupManager final : public IPopupManager {
public:
    static constexpr std::string_view LogTag = PopupUtils::LogTag;

    // Created on first use; lives for the rest of the process (ResetInstance for tests, which also
    // forgets the type registries).
    static PopupManager& Instance();
    static std::shared_ptr<PopupManager> SharedInstance();
    static void ResetInstance();

    PopupManager();

    // Setting up.
    void Inject(Common::EventAggregator* events, Utils::SceneObjectPool* pool, const PopupModules& modules);
    // A second Init replaces the stack; the popups of the old one are neither closed nor returned.
    void Init(PopupsParent* parent);
    // The owner of events is going away: the manager forgets that bus, the pool and its stack (the
    // popups stay with their scenes) until the next Inject and Init. Nothing for another bus.
    void Detach(const Common::EventAggregator* events);
    // The same on the process-wide manager, when there is one.
    static void DetachInstance(const Common::EventAggregator* events);
    void Register(IPopupBlocker* blocker) { _context.Register(blocker); }
    void Unregister(IPopupBlocker* blocker) { _context.Unregister(blocker); }

    // Opening.
    using IPopupManager::Open;
    template <class TData>
    void Open(TData data, const PopupMetadataList& metadata, PopupOptions options = PopupOptions::None) {
        PopupParametersPtr parameters = PopupParameters::Create(std::move(data), options);
        if (parameters == nullptr) return;
        parameters->AddMetadata(metadata);
        Open(parameters);
    }
    // Under the given id, with no registry lookup.
    template <class TData>
    requires(!std::is_convertible_v<TData, std::string_view> &&
             !std::is_pointer_v<std::decay_t<TData>>) void Open(const std::string& popupId, TData data,
                                                                PopupOptions options = PopupOptions::None) {
        Open(PopupParameters::Create(popupId, std::move(data), options));
    }
    // Parameters as JSON text, read by the popup when it opens.
    void Open(const std::string& popupId, const std::string& serializedData, PopupOptions options = PopupOptions::None);
    void Open(const char* popupId, const char* serializedData, PopupOptions options = PopupOptions::None) {
        Open(std::string(popupId), std::string(serializedData), options);
    }
    // Default parameters of the id's parameters class; an id without one does nothing, silently.
    void Open(const std::string& popupId, const PopupMetadataList* metadata, PopupOptions options = PopupOptions::None);
    // System::Exception when the options force both fullscreen and windowed; nothing is opened.
    void Open(const PopupParametersPtr& parameters);
    template <class TPopup>
    void OpenByType(const PopupMetadataList* metadata = nullptr, PopupOptions options = PopupOptions::None) {
        OpenByType(std::type_index(typeid(TPopup)), metadata, options);
    }
    void OpenByType(const std::type_index& popupType, const PopupMetadataList* metadata, PopupOptions options);

    // Updating.
    template <class TData>
    void Update(std::uint64_t instanceId, TData data) {
        const std::string* popupId = PopupSystemContext::PopupIdOfData(typeid(TData));
        if (popupId == nullptr) {
            LogNoPopupFor(PopupUtils::TypeName<TData>());
            return;
        }
        Update(*popupId, instanceId, std::any(std::move(data)));
    }
    void Update(const std::string& popupId, std::uint64_t instanceId, std::any data);

    // Finding.
    template <class TPopup>
    bool Has() const {
        return Has(std::type_index(typeid(TPopup)));
    }
    bool Has(const std::type_index& popupType) const;
    template <class TPopup>
    bool IsVisible(std::uint64_t instanceId = 0) const {
        const std::string* popupId = PopupSystemContext::PopupIdOfPopup(typeid(TPopup));
        return popupId != nullptr && IsVisibleInstance(*popupId, instanceId);
    }
    bool IsVisible(const std::type_index& popupType) const;
    bool IsVisibleInstance(const std::string& popupId, std::uint64_t instanceId = 0) const;
    template <class TPopup>
    TPopup* Get(std::uint64_t instanceId = 0) const {
        return _stack != nullptr ? _stack->Get<TPopup>(instanceId) : nullptr;
    }
    Popup<>* Get(const std::string& popupId, std::uint64_t instanceId = 0) const;
    template <class TPopup>
    bool TryPeek(TPopup*& popup) const {
        popup = dynamic_cast<TPopup*>(Peek());
        return popup != nullptr;
    }
    bool IsEmptyOrClosing() const;
    // The live popups of the stack: from the bottom up, or from the top down with fromTop false.
    std::vector<Popup<>*> GetAll(bool fromTop = true) const;

    // Closing; an id or class that is not open or not registered does nothing.
    void Close(const std::string& popupId, std::uint64_t instanceId = 0, bool instant = false);
    template <class TPopup>
    void Close(std::uint64_t instanceId = 0, bool instant = false) {
        Close(std::type_index(typeid(TPopup)), instanceId, instant);
    }
    void Close(const std::type_index& popupType, std::uint64_t instanceId = 0, bool instant = false);
    void Close(const Popup<>* popup, bool instant = false);
    void CloseTop();
    void CloseBelow(const std::string& popupId, std::uint64_t instanceId = 0, bool instant = true);
    template <class TPopup>
    void CloseBelow(std::uint64_t instanceId = 0, bool instant = true) {
        if (const std::string* popupId = PopupSystemContext::PopupIdOfPopup(typeid(TPopup))) {
            CloseBelow(*popupId, instanceId, instant);
        }
    }
    void CloseSpecific(const std::string& popupId, std::uint64_t instanceId = 0, bool instant = false);
    template <class TPopup>
    void CloseSpecific(std::uint64_t instanceId = 0, bool instant = false) {
        if (const std::string* popupId = PopupSystemContext::PopupIdOfPopup(typeid(TPopup))) {
            CloseSpecific(*popupId, instanceId, instant);
        }
    }
    void CloseAll(bool instant = false);
    void Clear();

    // True whenever a live popup is on top, also when it ignored the press.
    bool HandleBackButton() override;

    PopupSystemContext& Context() noexcept { return _context; }
    // Null before Init.
    PopupStack* Stack() const noexcept { return _stack.get(); }

    // IPopupManager.
    void OpenByType(const std::type_index& popupType, const PopupMetadata* metadata, PopupOptions options) override;
    void OpenWithParameters(std::any parameters, PopupOptions options) override;
    Popup<>* Peek() const override;
    bool IsEmpty() const override;
    bool IsVisible(std::string_view popupId, int instanceId) const override;
    IPopup* Find(const std::function<bool(const IPopup&)>& matches, int instanceId) const override;

private:
    PopupStack& RequireStack() const;
    static void LogNoPopupFor(const std::string& typeName);
    static void AssertOptionsCorrect(const PopupParameters& parameters);
    static bool TryCreateDefaultData(const PopupSystemContext::DataType& dataType, const std::string& popupId,
                                     std::any& data);
    void OpenDefault(const std::string& popupId, const PopupMetadataList* metadata, const PopupMetadata* stored,
                     PopupOptions options);

    PopupSystemContext _context;
    std::unique_ptr<PopupStack> _stack;
};

} // namespace Quarrowe::Common::Popups
