/*
 * Fills a list with one radio button row per label, cloned from a template, and passes clicks on
 * to the caller's action. Init can be called again: it clears the old rows, registrations and
 * callback before it builds new ones. A label is both the row's text and its id in the radio
 * button manager, so labels need to differ.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/SelectorBehaviour.h"

#include <utility>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"

namespace Game::Presentation::SharedWidgets {

using Quarrowe::Common::UxLibrary::UXLibRadioButton;

UXLibRadioButton* SelectorBehaviour::AddRow() {
    auto* parent = _itemsParent.Get();
    if (parent == nullptr || !_selectorItemTemplate) return nullptr;
    auto* row = Engine::Instantiate(_selectorItemTemplate, Engine::Ref<Engine::Transform>(parent->Transform()));
    // Activated explicitly, so that a template kept inactive still gives visible rows.
    row->SceneObject()->SetActive(true);
    _items.emplace_back(row);
    return row;
}

void SelectorBehaviour::Init(const std::vector<std::string>& labels, const std::string& selectedLabel,
                             SelectedAction onSelectedAction, bool isFirstRowHiddenFake) {
    auto* parent = _itemsParent.Get();
    if (parent != nullptr) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*parent->Transform());
    _items.clear();
    _radioButtonsManager.CleanUp();
    _radioButtonsManager.OnClickRadioButtonAction = nullptr;
    _onSelectedAction = std::move(onSelectedAction);

    std::string idToSelect;
    if (isFirstRowHiddenFake) {
        // This row is registered under the same default id that idToSelect keeps in this mode, so
        // it is the one selected and selectedLabel has no effect.
        if (UXLibRadioButton* hidden = AddRow()) {
            hidden->SceneObject()->SetActive(false);
            _radioButtonsManager.RegisterRadioButton(std::string(), *hidden);
        }
    }
    for (const std::string& label : labels) {
        if (UXLibRadioButton* row = AddRow()) {
            if (row->Text) row->Text->SetText(label);
            _radioButtonsManager.RegisterRadioButton(label, *row);
        }
        if (!isFirstRowHiddenFake && label == selectedLabel) idToSelect = label;
    }
    _radioButtonsManager.SetRadioButton(idToSelect);
    // Set only after the initial selection, so that selection cannot reach the caller as a click.
    _radioButtonsManager.OnClickRadioButtonAction = [self = Engine::Ref<SelectorBehaviour>(this)](
                                                        int index, const std::string& label, UXLibRadioButton&) {
        auto* selector = self.Get();
        if (selector == nullptr) return;
        // Copied first, because the action may call Init again, which replaces the stored one
        // while it is still running.
        const SelectedAction action = selector->_onSelectedAction;
        if (action) action(index, label);
    };
    if (parent != nullptr) parent->LateAlign();
}

} // namespace Game::Presentation::SharedWidgets
