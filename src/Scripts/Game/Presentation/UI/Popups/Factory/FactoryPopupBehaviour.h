#pragma once
// "factory_popup": one factory with its info panel, the palette of recipe tiles (the current
// level's recipes and a preview of the next product), the details of the selected recipe and the
// row of production slots. A recipe tile dropped on the production area starts production once
// the workers, the stock and a free slot allow it; two arrows step through the factories the player
// can use. A factory whose upgrade has finished hands the upgrade to the model and closes at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDragAndDropManager.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDropArea.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryInfoBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryProductInfoBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryResourceBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactorySlotBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/IFactoryPopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

class FactoryPopupBehaviour final
    : public Engine::Cloneable<FactoryPopupBehaviour,
                               UI::Popup::CVPopup<::Game::Presentation::Popups::FactoryPopupParameters>>,
      public IFactoryPopupBehaviour {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::FactoryPopupParameters>;

public:
    static constexpr std::int32_t LeftSideFactoryRecipesSlotsCount = 5;
    static constexpr float SlotWidth = 148.0F;
    static constexpr int MiddleDropAreaId = 1;
    static constexpr int BottomDropAreaId = 2;
    static constexpr const char* PlayFullSlotsEvent = "OnPlayFullSlots";

    FactoryPopupBehaviour() = default;
    // The template's references; the factory, the slot widgets and the drag manager are the
    // instance's own.
    FactoryPopupBehaviour(const FactoryPopupBehaviour& other);

    Engine::Ref<FactoryInfoBehaviour> _factoryInfo;
    Engine::Ref<FactoryProductInfoBehaviour> _productInfo;
    Engine::Ref<Engine::UIRect> _tutorialArrowHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _nextButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _previousButton;
    Engine::Ref<FactorySlotBehaviour> _slotTemplate;
    Engine::Ref<Engine::Transform> _slotParent;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _slotLayout;
    Engine::Ref<Engine::UIRect> _productionStrip;
    std::vector<Engine::Ref<FactoryResourceBehaviour>> _resources;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibDropArea> _middleDropArea;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibDropArea> _bottomDropArea;
    Engine::Ref<Engine::Image> _eventImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _defaultState = "Default";
    std::string _eventFactoryState = "EventFactory";
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::FactoryPopupParameters::PopupId);
    }

    void SelectRecipe(const Game::Model::Identifiers::FactoryRecipeId& factoryRecipeId) override;
    void RefreshFactory();
    void SortSlots();
    // Next steps back in the list of usable factories, previous steps forward; both wrap.
    void OnNextClicked(bool isEnabled);
    void OnPreviousClicked(bool isEnabled);
    void OnDropSuccessful(const Game::Model::Identifiers::FactoryRecipeId& factoryRecipeId);

    const Game::Model::Identifiers::FactoryId& FactoryId() const noexcept { return _factoryId; }
    const Game::Model::Identifiers::EventId& EventId() const noexcept { return _eventId; }
    bool IsOpened() const noexcept { return _isOpened; }
    // The live slot widgets in creation order.
    const std::vector<Engine::Ref<FactorySlotBehaviour>>& Slots() const noexcept { return _slots; }
    Quarrowe::Common::UxLibrary::UXLibDragAndDropManager<Game::Model::Identifiers::FactoryRecipeId>* DragAndDrop() const {
        return _dragAndDropManager.get();
    }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "FactoryPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpen() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void ChangeFactory(int step);
    void SetArrowsInteractable(bool interactable);
    void RegisterEvents();
    void UnregisterEvents();
    void OnFactoryChanged(const Game::Model::Factory::FactoryModelEvents::FactoryChangedEvent& evt);
    void OnFactoryUpgraded(const Game::Model::Factory::FactoryModelEvents::FactoryUpgradedEvent& evt);
    void OnEventChanged(const Game::Model::Event::EventModelEvents::EventChangedEvent& evt);
    void ShowPalette(const Game::Model::Factory::FactoryData& data);
    void CreateSlots();
    void EndDrags();

    Game::Model::Identifiers::FactoryId _factoryId;
    Game::Model::Identifiers::EventId _eventId;
    std::vector<Engine::Ref<FactorySlotBehaviour>> _slots;
    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibDragAndDropManager<Game::Model::Identifiers::FactoryRecipeId>>
        _dragAndDropManager;
    bool _isClaimed = false;
    bool _isOpened = false;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
