/*
 * Declares a popup built from three panels that are linked by Refs and all work on one material
 * id. Each panel takes that id through its own Init, keeps what it learns in private fields and
 * has a Deinit as the counterpart. Control then comes in through button handlers and through
 * warehouse or cargo line events, while the Refresh methods take no arguments and so work from
 * state already held. The small Has... getters expose what a panel found, and the popup keeps the
 * resulting choice of layout as a state name.
 */
#pragma once
// "material": one material's stock (with the delete buttons when opened from the warehouse), the
// warehouse's fill, where it comes from (a factory of the player or a raw-material job's location)
// and its regular supply by the cargo automation lines that earn it, with their claim slider,
// speed-up and ad bonus. The panels are built once per opening; the panel state is chosen then.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/Slider/UXLibSlider.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineEvents.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

using MaterialPopupParameters = ::Game::Presentation::Popups::MaterialPopupParameters;

// Stock side of the popup. The amount and the two delete steps are cached in fields, so the
// argument-free refresh methods depend on those being up to date.
class MaterialStorageWarehousePanelBehaviour final
    : public Engine::Cloneable<MaterialStorageWarehousePanelBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _materialComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _deleteButtonsLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _deleteMinorAmountButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _deleteMajorAmountButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _deleteAllButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _DEBUG_addAmount1Button;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _DEBUG_addAmount100Button;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _DEBUG_addAmount1000Button;

    MaterialStorageWarehousePanelBehaviour() = default;
    // If the definition lists its members one by one, a field added later and left out there takes
    // its default initialiser in the copy, not the source's value.
    MaterialStorageWarehousePanelBehaviour(const MaterialStorageWarehousePanelBehaviour& other);

    void Init(const Game::Model::Identifiers::MaterialId& materialId, bool openFromWarehouse);
    void Deinit();
    // Works on the panel's stored state, so that state has to be current before the call.
    void RefreshDeleteAmountsButtons();
    // The caller picks the amount; the two getters below expose the steps held for the smaller
    // buttons.
    void DeleteAmount(std::int32_t amount);
    std::int32_t MinorDeleteAmount() const noexcept { return _minorDeleteAmount; }
    std::int32_t MajorDeleteAmount() const noexcept { return _majorDeleteAmount; }

    // A Ref added to this class belongs in this override too, or a copied panel could keep
    // pointing at the source's object.
    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MaterialStorageWarehousePanelBehaviour"; }

private:
    void RefreshText();
    // The event is the only argument, so the panel knows its own material solely from _materialId.
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void AddAmount(std::int32_t amount);

    Game::Model::Identifiers::MaterialId _materialId;
    std::int32_t _currentAmount = 0;
    // Both steps have usable values before any refresh: 1 for minor and 10 for major.
    std::int32_t _minorDeleteAmount = 1;
    std::int32_t _majorDeleteAmount = 10;
    bool _openFromWarehouse = false;
    bool _registered = false;
};

// Answers where the material comes from. The result is kept as either factory data or a job id,
// with a flag that can be asked without knowing which.
class MaterialSupplyPanelBehaviour final
    : public Engine::Cloneable<MaterialSupplyPanelBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _destinationFactoryHolder;
    Engine::Ref<Engine::SceneObject> _destinationButtonHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _destinationButton;
    Engine::Ref<Engine::SceneObject> _factoryButtonHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _factoryButton;

    MaterialSupplyPanelBehaviour() = default;
    MaterialSupplyPanelBehaviour(const MaterialSupplyPanelBehaviour& other);

    void Init(const Game::Model::Identifiers::MaterialId& materialId);
    void Deinit();
    // Reads the stored flag and searches for nothing, so on a new panel it is false until Init has
    // run.
    bool HasSupplyLocation() const noexcept { return _hasSupplyLocation; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MaterialSupplyPanelBehaviour"; }

private:
    // Empty when no factory is held, so check it before dereferencing. The data is stored by
    // value, not as a reference to the model's own object.
    std::optional<Game::Model::Factory::FactoryData> _productFactoryData;
    Game::Model::Identifiers::JobId _rawMaterialJobId;
    bool _hasSupplyLocation = false;
};

// Handles the regular supply lines of one material. It listens to two sources, warehouse changes
// and line income changes, since either can alter what the panel shows.
class MaterialAutomatizationPanelBehaviour final
    : public Engine::Cloneable<MaterialAutomatizationPanelBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _availableMaterial;
    Engine::Ref<Engine::TextComponent> _timer;
    Engine::Ref<Engine::TextComponent> _lineRefreshInfo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibSlider> _slider;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _speedUpButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _collectButton;
    Engine::Ref<Engine::SceneObject> _videoAdPanel;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _videoAdButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _videoAdMaterialReward;
    Engine::Ref<Engine::UIRect> _videoAdPanelRt;
    // The ad panel slides in when the panel is built and out when the popup closes.
    float _inAnimationTime = 1.0F;
    // InOutBack pulls back slightly at the start and overshoots the target before settling, so the
    // panel briefly passes its final position.
    Engine::Ease _inAnimationEase = Engine::Ease::InOutBack;
    Engine::Vector2 _inAnimationFinalPosition{0.0F, 0.0F};
    float _outAnimationTime = 0.2F;
    // OutCubic covers most of the way early: halfway through the 0.2 seconds it has done 1 - 0.5^3
    // = 0.875 of the distance, so a slide from 0 to -200 is already at -175.
    Engine::Ease _outAnimationEase = Engine::Ease::OutCubic;
    Engine::Vector2 _outAnimationFinalPosition{0.0F, -200.0F};

    MaterialAutomatizationPanelBehaviour() = default;
    MaterialAutomatizationPanelBehaviour(const MaterialAutomatizationPanelBehaviour& other);

    void Init(const Game::Model::Identifiers::MaterialId& materialId);
    void Deinit();
    // Derived from the list of lines, so there is no second flag to keep in step: one line gives
    // true, an empty list gives false.
    bool HasRegularSupplyLane() const noexcept { return !_automatizationLines.empty(); }
    void RefreshAll();
    void RefreshTimer();
    void OnCollectClicked(bool isEnabled);
    void OnSpeedUpClicked(bool isEnabled);
    void OnVideoAdClicked(bool isEnabled);
    // Returns the cached total, which is 0 on a new panel; it does not add up the lines again.
    std::int32_t MaximumMaterialAmountInLines() const noexcept { return _maximumMaterialAmountInLines; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MaterialAutomatizationPanelBehaviour"; }

private:
    // Moves the ad panel to the position over the time, replacing a slide still running.
    void SlideAdPanel(Engine::Vector2 position, float time, Engine::Ease ease);
    void RefreshClaimable();
    void RefreshAdReward();
    void RefreshSpeedUpCost();
    void SetupSlider();
    void RefreshLineInfo();
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnIncomeChanged(const Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent& evt);

    Game::Model::Identifiers::MaterialId _materialId;
    std::int32_t _maximumMaterialAmountInLines = 0;
    // Holds ids, not line objects, so a line's current data has to be looked up whenever it is
    // needed.
    std::vector<Game::Model::Identifiers::CargoAutomationLineId> _automatizationLines;
    bool _registered = false;
};

// Ties the three panels together and adds the capacity bar and the state manager, which belong to
// the popup itself.
class MaterialPopupBehaviour final
    : public Engine::Cloneable<MaterialPopupBehaviour, UI::Popup::CVPopup<MaterialPopupParameters>> {
public:
    Engine::Ref<MaterialStorageWarehousePanelBehaviour> _materialStorageWarehousePanel;
    Engine::Ref<MaterialSupplyPanelBehaviour> _materialSupplyPanel;
    Engine::Ref<MaterialAutomatizationPanelBehaviour> _materialAutomatizationPanel;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _capacityProgressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _panelsStateManager;
    // The four state names are plain strings, so the compiler cannot catch a mismatch with the
    // names the state manager knows. Change both sides together.
    std::string _emptyState = "Empty";
    std::string _supplyState = "Supply";
    std::string _regularSupplyState = "RegularSupply";
    std::string _supplyPanelsState = "SupplyPanels";

    MaterialPopupBehaviour() = default;
    MaterialPopupBehaviour(const MaterialPopupBehaviour& other);

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(MaterialPopupParameters::PopupId); }
    // Returns a reference to the member, so copy it if the value must outlive the popup or a later
    // change of state.
    const std::string& PanelsState() const noexcept { return _panelsState; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MaterialPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void RefreshCapacity();
    // The bar's own progress notification: its full look follows the warehouse's numbers.
    void OnCapacityProgressChanged(int current, int max);
    // The storage and automation panels declare handlers for this same event. Nothing here fixes
    // an order among the three, so none should rely on another having run first.
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);

    std::string _panelsState;
    // Separate from the panels' flags of the same name; each object tracks only itself.
    bool _registered = false;
};

} // namespace Game::Presentation::UI::Popups
