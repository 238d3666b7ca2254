#pragma once
// One candidate progress of a restore conflict: company logo and name, era, gems, player id,
// e-mail and how long ago it was played; selectable when the popup lets the player choose.
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Presentation/Popups/PlayerRestorePopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoImagesBehaviour.h"

namespace Game::Presentation::UI::Popups {

class PlayerRestoreDataBehaviour final
    : public Engine::Cloneable<PlayerRestoreDataBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // The header of the current device's row and of the account's row; each takes the elapsed time.
    static constexpr const char* CurrentPlayerHeaderKey = "SYS040";
    static constexpr const char* RestoredPlayerHeaderKey = "SYS041";

    PlayerRestoreDataBehaviour() = default;
    PlayerRestoreDataBehaviour(const PlayerRestoreDataBehaviour& other)
        : Cloneable(other), _headerText(other._headerText), _pid(other._pid), _companyLogoImage(other._companyLogoImage),
          _companyName(other._companyName), _gems(other._gems), _email(other._email),
          _eraBadgeBehaviour(other._eraBadgeBehaviour), _discardOverlayHolder(other._discardOverlayHolder),
          _selectionHolder(other._selectionHolder), _selectButton(other._selectButton) {}

    Engine::Ref<Engine::TextComponent> _headerText;
    Engine::Ref<Engine::TextComponent> _pid;
    Engine::Ref<CompanyLogoImagesBehaviour> _companyLogoImage;
    Engine::Ref<Engine::TextComponent> _companyName;
    Engine::Ref<Engine::TextComponent> _gems;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _email;
    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadgeBehaviour;
    Engine::Ref<Engine::UIRect> _discardOverlayHolder;
    Engine::Ref<Engine::UIRect> _selectionHolder;
    Engine::Ref<Engine::Button> _selectButton;
    // This row's decision and data, set by Init.
    std::string Action;
    Game::Presentation::Popups::RestorePlayer Data;

    // Fills the row; the select button reports the row's decision and shows only with onSelected.
    void Init(const Game::Presentation::Popups::RestorePlayer& data, const std::string& action,
              std::function<void(const std::string&)> onSelected);
    void Select(bool state);
    void SetUnresolvable();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_headerText);
        map(_pid);
        map(_companyLogoImage);
        map(_companyName);
        map(_gems);
        map(_email);
        map(_eraBadgeBehaviour);
        map(_discardOverlayHolder);
        map(_selectionHolder);
        map(_selectButton);
    }
    std::string TypeName() const override { return "PlayerRestoreDataBehaviour"; }

private:
    void OnSelectClicked();
    std::function<void(const std::string&)> _onSelected;
};

} // namespace Game::Presentation::UI::Popups
