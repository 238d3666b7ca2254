/*
 * Holds the hub popup's template references, its refresh and character steps, and the state it
 * keeps while open. Cloning copies the references, which RemapReferences then passes through the
 * map, while the definitions, the subscription flag and the character state start out empty and
 * are filled by Init and the refreshes after it. Init and OnClosed form a pair: the event handler
 * registered by the first is removed by the second, along with the character's render container.
 */
#pragma once
// "event_hub": the front page of one run of a live event, its name and host character over the
// info and pass panels. A refresh outside the run's start-to-expiry window closes the popup; any
// change of the run's event refreshes it.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Definitions/CharacterDefinition.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/EventHubPopup/EventHubPanels.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class EventHubPopupBehaviour final
    : public Engine::Cloneable<EventHubPopupBehaviour, UI::Popup::CVPopup<EventHubPopupParameters>> {
    using Base = UI::Popup::CVPopup<EventHubPopupParameters>;

public:
    EventHubPopupBehaviour() = default;
    // Lists the copied fields by hand, so a new reference that is left out here would be
    // default-constructed in a clone. The subscription flag is left out on purpose of the logic in
    // Init: a clone that started with it set would skip registering its own handler.
    EventHubPopupBehaviour(const EventHubPopupBehaviour& other)
        : Cloneable(other), _headerText(other._headerText), _headerLayout(other._headerLayout),
          _infoPanel(other._infoPanel), _shopPanel(other._shopPanel), _competitionsPanel(other._competitionsPanel),
          _passPanel(other._passPanel), _mainPanelLayout(other._mainPanelLayout),
          _bottomPanelLayout(other._bottomPanelLayout), _characterRawImage(other._characterRawImage),
          _currencies(other._currencies) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _headerText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _headerLayout;
    Engine::Ref<EventHubInfoPanelBehaviour> _infoPanel;
    Engine::Ref<EventHubShopPanelBehaviour> _shopPanel;
    Engine::Ref<EventHubCompetitionsPanelBehaviour> _competitionsPanel;
    Engine::Ref<EventHubPassPanelBehaviour> _passPanel;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _mainPanelLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _bottomPanelLayout;
    Engine::Ref<Engine::RawImage> _characterRawImage;
    // The run's currencies: initialised with the panels.
    Engine::Ref<EventHubDisplayCurrenciesBehaviour> _currencies;
    std::string _bigState = "Big";
    std::string _smallState = "Small";

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(EventHubPopupParameters::PopupId); }

    // Can be called repeatedly: it reads the event data and the server time afresh and uses the
    // definitions found by Init.
    void Refresh();
    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
    // Keeps the running container when the asset name is unchanged, so frequent refreshes do not
    // restart the character.
    void RefreshCharacter(const ::Definitions::CharacterDefinition& characterDefinition);
    void DestroyCharacter();

    bool IsRenderingCharacter() const noexcept { return _isRenderingCharacter; }
    const std::string& CharacterKey() const noexcept { return _characterKey; }

    // The base class maps its own references first. A reference field added to this class needs a
    // line here as well as in the copy constructor.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_headerText);
        map(_headerLayout);
        map(_infoPanel);
        map(_shopPanel);
        map(_competitionsPanel);
        map(_passPanel);
        map(_mainPanelLayout);
        map(_bottomPanelLayout);
        map(_characterRawImage);
        map(_currencies);
    }
    std::string TypeName() const override { return "EventHubPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    // Shared ownership keeps both definitions alive between Init and the later refreshes.
    std::shared_ptr<const ::Definitions::EventRunDefinition> _runDefinition;
    std::shared_ptr<const ::Definitions::EventDefinition> _eventDefinition;
    // Decides whether a container has to be released; DestroyCharacter returns at once while it is
    // false.
    bool _isRenderingCharacter = false;
    // Asset name of the character last requested. It is meaningful only while the flag above is
    // true, as a release does not clear it.
    std::string _characterKey;
    // True between the registration in Init and the removal in OnClosed.
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
