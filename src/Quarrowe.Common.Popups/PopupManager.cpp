/*
 * Funnels popup requests for one process-wide manager into the stack it owns. Each way of opening,
 * by id, JSON text, popup class or parameters object, ends in Open(const PopupParametersPtr&),
 * which checks the options and hands the parameters to the stack. Inject supplies the bus, pool
 * and modules, Init then builds the stack, and Detach takes it down again. Lookups by class go
 * through the static registries of PopupSystemContext, so an unregistered class is turned away
 * before the stack is needed.
 */
#include "Quarrowe.Common.Popups/PopupManager.h"

#include <algorithm>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Popups {

namespace {

// Hands out the slot itself, which may be empty, so a caller can look for a manager without
// creating one.
std::shared_ptr<PopupManager>& InstanceSlot() {
    static std::shared_ptr<PopupManager> instance;
    return instance;
}

bool HasOption(PopupOptions options, PopupOptions option) {
    return (static_cast<int>(options) & static_cast<int>(option)) != 0;
}

} // namespace

PopupManager& PopupManager::Instance() { return *SharedInstance(); }

// A holder of the returned pointer keeps its manager alive past ResetInstance; the plain reference
// from Instance() does not.
std::shared_ptr<PopupManager> PopupManager::SharedInstance() {
    auto& slot = InstanceSlot();
    if (slot == nullptr) slot = std::make_shared<PopupManager>();
    return slot;
}

// The type mappings are static and would outlive the manager, so they are reset separately.
void PopupManager::ResetInstance() {
    InstanceSlot().reset();
    PopupSystemContext::ResetTypeMappings();
}

PopupManager::PopupManager() = default;

// Events and pool are kept as raw pointers, so the owner of the bus has to call Detach before they
// go away.
void PopupManager::Inject(Common::EventAggregator* events, Utils::SceneObjectPool* pool, const PopupModules& modules) {
    _context.Events = events;
    _context.Pool = pool;
    _context.LoadHandlers(modules);
    PopupSystemContext::LoadTypeMappings(modules);
}

// Parent and settings are put into the context before faders and popups are loaded. A null parent
// leaves the settings reference empty.
void PopupManager::Init(PopupsParent* parent) {
    _context.Parent = Engine::Ref<PopupsParent>(parent);
    _context.Settings = parent != nullptr ? parent->Settings() : Engine::Ref<PopupsSettings>();
    _context.LoadFaders();
    _context.LoadPopups();
    // The old stack's popups stay where they are; they no longer report to any stack.
    _stack = std::make_unique<PopupStack>(_context);
}

void PopupManager::Detach(const Common::EventAggregator* events) {
    // The null test matters because Events is itself null before Inject and after a Detach: a null
    // argument would otherwise match and drop the stack. A second Detach for the same bus does
    // nothing.
    if (events == nullptr || _context.Events != events) return;
    _stack.reset();
    _context.Events = nullptr;
    _context.Pool = nullptr;
    _context.Parent = {};
}

void PopupManager::DetachInstance(const Common::EventAggregator* events) {
    // Reads the slot instead of SharedInstance, so a shutdown without a manager does not create
    // one.
    if (const std::shared_ptr<PopupManager>& instance = InstanceSlot()) instance->Detach(events);
}

// The reference holds only until the next Init or Detach, which destroy the stack behind it.
PopupStack& PopupManager::RequireStack() const {
    if (_stack == nullptr) throw System::InvalidOperationException("The popup manager has not been initialised");
    return *_stack;
}

void PopupManager::LogNoPopupFor(const std::string& typeName) {
    Log::Warning("No popup found for parameters of type " + typeName + ".", LogTag);
}

void PopupManager::AssertOptionsCorrect(const PopupParameters& parameters) {
    if (HasOption(parameters.Options, PopupOptions::ForceFullscreen) &&
        HasOption(parameters.Options, PopupOptions::ForceWindowed)) {
        throw System::Exception("Error when opening " + parameters.PopupId +
                                "! Popup can't be forced both fullscreen and windowed!");
    }
}

// On failure data stays untouched and the error is logged; the caller then opens nothing.
bool PopupManager::TryCreateDefaultData(const PopupSystemContext::DataType& dataType, const std::string& popupId,
                                        std::any& data) {
    if (dataType.CreateDefault) {
        data = dataType.CreateDefault();
        return true;
    }
    Log::Error("Popup '" + popupId + "' is missing parameterless constructor! Can't open popup using type..", LogTag);
    return false;
}

void PopupManager::Open(const std::string& popupId, const std::string& serializedData, PopupOptions options) {
    Open(PopupParameters::Create(popupId, serializedData, options));
}

void PopupManager::Open(const std::string& popupId, const PopupMetadataList* metadata, PopupOptions options) {
    OpenDefault(popupId, metadata, nullptr, options);
}

// The callers here pass either a list or a single stored entry, with null for the other. The
// stored entry is copied in, so it need not outlive the call.
void PopupManager::OpenDefault(const std::string& popupId, const PopupMetadataList* metadata,
                               const PopupMetadata* stored, PopupOptions options) {
    const PopupSystemContext::DataType* dataType = PopupSystemContext::DataOfPopupId(popupId);
    if (dataType == nullptr) return;
    std::any data;
    if (!TryCreateDefaultData(*dataType, popupId, data)) return;
    PopupParametersPtr parameters = PopupParameters::Create(popupId, std::move(data), options);
    parameters->AddMetadata(metadata);
    if (stored != nullptr) parameters->Metadata.push_back(*stored);
    Open(parameters);
}

void PopupManager::Open(const PopupParametersPtr& parameters) {
    if (parameters == nullptr) return;
    // Checked before the stack is required, so conflicting options throw their own exception even
    // before Init. Null parameters have already returned by then.
    AssertOptionsCorrect(*parameters);
    RequireStack().Open(parameters);
}

namespace {

// The id of a popup class, or of the popup a parameters class opens (a serialised popup reference
// names its parameters class); null for neither.
const std::string* PopupIdOfType(const std::type_index& type) {
    const std::string* popupId = PopupSystemContext::PopupIdOfPopup(type);
    return popupId != nullptr ? popupId : PopupSystemContext::PopupIdOfData(type);
}

} // namespace

void PopupManager::OpenByType(const std::type_index& popupType, const PopupMetadataList* metadata,
                              PopupOptions options) {
    const std::string* popupId = PopupIdOfType(popupType);
    if (popupId == nullptr) return;
    OpenDefault(*popupId, metadata, nullptr, options);
}

void PopupManager::OpenByType(const std::type_index& popupType, const PopupMetadata* metadata, PopupOptions options) {
    const std::string* popupId = PopupIdOfType(popupType);
    if (popupId == nullptr) return;
    OpenDefault(*popupId, nullptr, metadata, options);
}

void PopupManager::OpenWithParameters(std::any parameters, PopupOptions options) {
    Open(PopupParameters::CreateFromData(std::move(parameters), options));
}

void PopupManager::Update(const std::string& popupId, std::uint64_t instanceId, std::any data) {
    RequireStack().Update(popupId, instanceId, std::move(data));
}

// Asks the registry only: true means the class has a non-empty id, not that such a popup is open.
// Works before Init.
bool PopupManager::Has(const std::type_index& popupType) const {
    const std::string* popupId = PopupSystemContext::PopupIdOfPopup(popupType);
    return popupId != nullptr && !popupId->empty();
}

bool PopupManager::IsVisible(const std::type_index& popupType) const {
    const std::string* popupId = PopupSystemContext::PopupIdOfPopup(popupType);
    return popupId != nullptr && IsVisibleInstance(*popupId, 0);
}

// A popup in Closing counts as not visible, although its objects are hidden only once the close
// animation ends.
bool PopupManager::IsVisibleInstance(const std::string& popupId, std::uint64_t instanceId) const {
    const Popup<>* popup = RequireStack().Get(popupId, instanceId);
    return popup != nullptr && (popup->State() == PopupState::Opening || popup->State() == PopupState::Open);
}

bool PopupManager::IsVisible(std::string_view popupId, int instanceId) const {
    // Without this test the cast would turn -1 into 18446744073709551615 and search for that
    // instance.
    if (instanceId < 0) return false;
    return IsVisibleInstance(std::string(popupId), static_cast<std::uint64_t>(instanceId));
}

Popup<>* PopupManager::Get(const std::string& popupId, std::uint64_t instanceId) const {
    return RequireStack().Get(popupId, instanceId);
}

// Looks at the top entry alone; if its popup is gone the answer is null, with no search further
// down.
Popup<>* PopupManager::Peek() const {
    if (_stack == nullptr) return nullptr;
    const PopupStackEntryPtr top = _stack->Peek();
    return top != nullptr ? top->Popup.Get() : nullptr;
}

bool PopupManager::IsEmpty() const { return Peek() == nullptr; }

bool PopupManager::IsEmptyOrClosing() const {
    // Also covers a missing stack, which makes the dereference below valid.
    if (Peek() == nullptr) return true;
    // Two entries in Closing give true; an Open popup beneath a Closing one gives false.
    for (const auto& entry : _stack->Entries()) {
        const Popup<>* popup = entry->Popup.Get();
        if (popup == nullptr || (popup->State() != PopupState::Closing && popup->State() != PopupState::Closed)) {
            return false;
        }
    }
    return true;
}

std::vector<Popup<>*> PopupManager::GetAll(bool fromTop) const {
    std::vector<Popup<>*> popups;
    for (const auto& entry : RequireStack().Entries()) {
        if (Popup<>* popup = entry->Popup.Get()) popups.push_back(popup);
    }
    // Entries run bottom first, which is what fromTop asks for; the stack's own order is top down.
    if (!fromTop) std::reverse(popups.begin(), popups.end());
    return popups;
}

// Searches from the top down, so the uppermost match wins. An instanceId of 0 accepts every
// instance and a negative one finds nothing. Before Init the result is null, not an exception.
IPopup* PopupManager::Find(const std::function<bool(const IPopup&)>& matches, int instanceId) const {
    if (_stack == nullptr || instanceId < 0) return nullptr;
    const auto& entries = _stack->Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        Popup<>* popup = (*entry)->Popup.Get();
        if (popup == nullptr) continue;
        if (instanceId != 0 && popup->InstanceId() != static_cast<std::uint64_t>(instanceId)) continue;
        if (matches(*popup)) return popup;
    }
    return nullptr;
}

void PopupManager::Close(const std::string& popupId, std::uint64_t instanceId, bool instant) {
    RequireStack().Close(popupId, instanceId, instant);
}

void PopupManager::Close(const std::type_index& popupType, std::uint64_t instanceId, bool instant) {
    if (const std::string* popupId = PopupSystemContext::PopupIdOfPopup(popupType))
        Close(*popupId, instanceId, instant);
}

void PopupManager::Close(const Popup<>* popup, bool instant) {
    // Tested before the popup's id and instance are read. It also lets CloseTop pass on a null
    // Peek, so closing the top of an empty or missing stack does nothing.
    if (popup == nullptr || !popup->IsAlive()) return;
    Close(popup->PopupId(), popup->InstanceId(), instant);
}

void PopupManager::CloseTop() { Close(Peek(), false); }

void PopupManager::CloseBelow(const std::string& popupId, std::uint64_t instanceId, bool instant) {
    RequireStack().CloseBelow(popupId, instanceId, instant);
}

void PopupManager::CloseSpecific(const std::string& popupId, std::uint64_t instanceId, bool instant) {
    RequireStack().CloseSpecific(popupId, instanceId, instant);
}

void PopupManager::CloseAll(bool instant) { RequireStack().CloseAll(instant); }

void PopupManager::Clear() { RequireStack().Clear(); }

// Popups below the top one do not get the press, even when the top one ignores it.
bool PopupManager::HandleBackButton() {
    Popup<>* top = Peek();
    if (top == nullptr || !top->IsAlive()) return false;
    top->HandleBackButton();
    return true;
}

// Each Awake replaces the stack. Instance() creates the manager if nothing has asked for it yet.
void PopupsParent::Awake() { PopupManager::Instance().Init(this); }

} // namespace Quarrowe::Common::Popups
