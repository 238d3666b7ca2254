/*
 * Forwards static calls to the service held in one process-wide state. That state keeps a
 * non-owning pointer to the active service and, apart from it, ownership of a service made by
 * ChangeLanguage. The pointer is loaded afresh at each forwarded call, so a replacement takes
 * effect from the next call on. The atomic covers the pointer and not the lifetime of the service,
 * whose owner must keep it alive while calls run.
 */
#include "Quarrowe.Common.Localization/LocalizationProvider.h"

#include <atomic>
#include <utility>

#include "Quarrowe.Common.Localization/LanguageFile.h"
#include "Quarrowe.Common.Localization/Localization.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Localization {
namespace {

struct ProviderState {
    // The created service forgets itself here while the state still stands.
    ~ProviderState() { created.reset(); }

    // Doesn't own: it may point at created or at a service held elsewhere.
    std::atomic<ILocalization*> active{nullptr};
    // Filled only by ChangeLanguage. It may still hold a service after another one has become
    // active.
    std::unique_ptr<ILocalization> created;
};

// Built on first use, so other static initializers can call the provider whatever their order.
ProviderState& State() {
    static ProviderState state;
    return state;
}

// Lets the short SmartTranslate pass a pointer to an empty set of values instead of null; being
// static, it outlives each call.
const System::FormatValues& NoArguments() {
    static const System::FormatValues empty;
    return empty;
}

} // namespace

void LocalizationProvider::SetActiveInstance(ILocalization* instance) { State().active.store(instance); }

ILocalization* LocalizationProvider::GetActiveInstance() { return State().active.load(); }

// Clears the pointer only if it still holds this instance, in one atomic step. If service B has
// replaced A, then A's departure leaves B active.
void LocalizationProvider::ForgetInstance(const ILocalization* instance) {
    // The cast only makes the types match for the comparison. A failed exchange overwrites
    // expected, which is why it is a local.
    ILocalization* expected = const_cast<ILocalization*>(instance);
    State().active.compare_exchange_strong(expected, nullptr);
}

ILocalization& LocalizationProvider::AssertInstanceExists() {
    ILocalization* instance = State().active.load();
    if (instance == nullptr) throw System::NullReferenceException("No Localization Instance was ever created.");
    return *instance;
}

void LocalizationProvider::RegisterLanguageChangedEvent(const ILocalization::LanguageChanged& call) {
    AssertInstanceExists().RegisterLanguageChangedEvent(call);
}

void LocalizationProvider::UnregisterLanguageChangedEvent(const ILocalization::LanguageChanged& call) {
    AssertInstanceExists().UnregisterLanguageChangedEvent(call);
}

std::string LocalizationProvider::Translate(std::string_view translationCode) {
    return AssertInstanceExists().Translate(translationCode);
}

std::string LocalizationProvider::Translate(std::string_view translationCode, const System::FormatValues* args) {
    return AssertInstanceExists().Translate(translationCode, args);
}

std::string LocalizationProvider::SmartTranslate(std::string_view translationCode) {
    return AssertInstanceExists().SmartTranslate(translationCode, &NoArguments());
}

std::string LocalizationProvider::SmartTranslate(std::string_view translationCode, const System::FormatValues* args) {
    return AssertInstanceExists().SmartTranslate(translationCode, args);
}

std::optional<std::string> LocalizationProvider::InverseTranslate(std::string_view value) {
    // Without an instance there is nothing to search.
    ILocalization* instance = State().active.load();
    // Raised directly, so it doesn't carry the message that AssertInstanceExists gives.
    if (instance == nullptr) throw System::NullReferenceException();
    return instance->InverseTranslate(value);
}

Engine::Font* LocalizationProvider::GetCurrentLanguageDefaultFont() {
    return AssertInstanceExists().GetCurrentLanguageDefaultFont();
}

std::string LocalizationProvider::GetCurrentLanguageFilePath() {
    return AssertInstanceExists().GetCurrentLanguageFilePath();
}

// If an earlier created service is still held though none is active, the new one is built and
// active before the assignment destroys the old. ForgetInstance then finds another pointer and
// leaves it alone.
void LocalizationProvider::ChangeLanguage(std::shared_ptr<LanguageFile> languageFile, bool createIfNotExists) {
    if (createIfNotExists && State().active.load() == nullptr) {
        // The service makes itself active in its constructor.
        State().created = std::make_unique<Localization>(std::move(languageFile), true);
        return;
    }
    AssertInstanceExists();
}

// Builds a file and a service for this one call and drops both on return, so repeated lookups pay
// for the building each time.
std::string LocalizationProvider::TranslateExternal(const std::string& langFilePath, const std::string& languageCode,
                                                    std::shared_ptr<const DictionaryLoaderBase> dictLoader,
                                                    std::string_view translationCode,
                                                    const System::FormatValues* args) {
    auto file = std::make_shared<LanguageFile>(langFilePath, languageCode, std::move(dictLoader));
    const Localization external(std::move(file), false);
    return external.Translate(translationCode, args);
}

// The pointer goes first, so it never refers to a service already destroyed by the reset.
void LocalizationProvider::ResetForTests() {
    State().active.store(nullptr);
    State().created.reset();
}

} // namespace Quarrowe::Common::Localization
