/*
 * Small widgets that mostly turn a click or a call into a change of other components; the
 * localized texts share one weakly held localization.
 */
#include "Quarrowe.Common.NuvoId/UI/TabWidgets.h"

#include "Quarrowe.Common.Utils/SceneObjectUtils.h"

namespace Quarrowe::Common::NuvoId::UI {

// An index outside the list, such as -1, turns every toggle off, which GetSelectIndex then reports
// as -1.
void TabPager::Select(const Engine::Ref<Engine::UIRect>& rect, int index) {
    (void)rect;
    if (_toggles.empty()) return;
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        if (_toggles[i]) _toggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == index);
    }
}

int TabPager::GetSelectIndex() const {
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        if (_toggles[i] && _toggles[i]->IsOn()) return static_cast<int>(i);
    }
    return -1;
}

void OpenTabButtonBehaviour::Awake() {
    Utils::SceneObjectUtils::SetOnClickListener(_button,
                                                System::Delegate<void()>::Bind<&OpenTabButtonBehaviour::OpenTab>(this));
}

void OpenTabButtonBehaviour::OpenTab() {
    if (!_tabsView) return;
    // With no tab open there is nothing to return to, so the back action stays as SelectTab leaves
    // it.
    if (!_tabsView->CurrentTab) {
        _tabsView->SelectTab(_tabId);
        return;
    }
    // Read before SelectTab, which overwrites CurrentTabId.
    const std::optional<std::string> previous = _tabsView->CurrentTabId;
    _tabsView->SelectTab(_tabId);
    if (_tabsView->CurrentTab) {
        Engine::Ref<TabsView> view = _tabsView;
        // Replaces the action SelectTab has just set. The view and the id are captured by value,
        // so the action does not depend on this button staying alive.
        _tabsView->CurrentTab->SetBackButtonAction([view, previous] {
            if (view) view->SelectTab(previous);
        });
    }
}

void ErrorMessageView::Awake() {
    Utils::SceneObjectUtils::SetOnClickListener(_closeButton, System::Delegate<void()>::Bind<&ErrorMessageView::Hide>(this));
}

void ErrorMessageView::Hide() {
    if (_errorMessage) _errorMessage->SetActive(false);
}

void ErrorMessageView::ShowError(const std::optional<std::string>& text) {
    if (_errorMessage) _errorMessage->SetActive(text.has_value());
    if (_errorText) _errorText->SetText(text.value_or(""));
    // The text is set first, so the fit is worked out for the new text, and only while the view is
    // active in the hierarchy.
    if (SceneObject()->ActiveInHierarchy() && _textFitterBehaviour) _textFitterBehaviour->Recalculate();
}

namespace {
// A function-local static is built on first use, so it does not depend on the order in which other
// statics are initialised.
std::weak_ptr<const INuvoIdLocalization>& SharedLocalization() {
    static std::weak_ptr<const INuvoIdLocalization> localization;
    return localization;
}
} // namespace

void NuvoIdLocalizationBehaviour::SetLocalization(std::shared_ptr<const INuvoIdLocalization> localization) {
    SharedLocalization() = localization;
}

std::shared_ptr<const INuvoIdLocalization> NuvoIdLocalizationBehaviour::Localization() {
    return SharedLocalization().lock();
}

void NuvoIdLocalizationBehaviour::Start() {
    _textField = GetComponent<Engine::TextComponent>();
    UpdateText();
}

// Does nothing until Start has fetched the text field; later each enabling translates again, so a
// localization set in the meantime is picked up.
void NuvoIdLocalizationBehaviour::UpdateText() {
    auto localization = Localization();
    if (localization && _textField) _textField->SetText(localization->Translate(TranslationId));
}

} // namespace Quarrowe::Common::NuvoId::UI
