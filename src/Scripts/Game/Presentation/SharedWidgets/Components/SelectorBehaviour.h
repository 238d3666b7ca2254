#pragma once
// A vertical list of radio rows built from labels, at most one selected, reporting (row index,
// label) when the player picks another row. With a hidden first row (id "") no visible row is
// selected until the player picks one; the index then counts that row as 0.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

class SelectorBehaviour final
    : public Engine::Cloneable<SelectorBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using SelectedAction = std::function<void(int index, const std::string& label)>;

    SelectorBehaviour() = default;
    // The radio group is the component's own and starts empty in a copy.
    SelectorBehaviour(const SelectorBehaviour& other)
        : Cloneable(other), _itemsParent(other._itemsParent), _selectorItemTemplate(other._selectorItemTemplate) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _itemsParent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRadioButton> _selectorItemTemplate;

    // Rebuilds the rows; without a hidden first row the row of selectedLabel starts selected.
    void Init(const std::vector<std::string>& labels, const std::string& selectedLabel, SelectedAction onSelectedAction,
              bool isFirstRowHiddenFake);

    // The rows of the last Init, the hidden one included; and the selected row's id.
    const std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRadioButton>>& Items() const noexcept { return _items; }
    const std::string& SelectedLabel() const noexcept { return _radioButtonsManager.CurrentUXLibRadioButtonId; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_itemsParent);
        map(_selectorItemTemplate);
    }
    std::string TypeName() const override { return "SelectorBehaviour"; }

private:
    Quarrowe::Common::UxLibrary::UXLibRadioButton* AddRow();

    Quarrowe::Common::UxLibrary::UXLibRadioButtonsManager<std::string> _radioButtonsManager;
    SelectedAction _onSelectedAction;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRadioButton>> _items;
};

} // namespace Game::Presentation::SharedWidgets
