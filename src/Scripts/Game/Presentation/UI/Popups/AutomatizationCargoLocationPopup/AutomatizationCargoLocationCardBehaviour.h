#pragma once
// One card of the cargo automation location selection: the lines of one income material as
// location previews (a tap opens that line), the income per cycle of the running lines, the stock,
// the time to the next finished cycle, and three actions on the lines' income: claim it into the
// warehouse with a slider, speed the line closest to finishing up for fuel, or take a video-ad
// bonus from the line with the highest income. A card shows at most three lines.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineEvents.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineSessionData.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"

namespace Game::Presentation::UI::Popups {

// A set of location previews, one per line: name in the text, the line's image, the milestone
// percent in sub-component 0 (its holder carries the arrow).
class AutomatizationCargoLocationPreviewsBehaviour final
    : public Engine::Cloneable<AutomatizationCargoLocationPreviewsBehaviour, Engine::Behaviour> {
public:
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _previews;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_previews); }
    std::string TypeName() const override { return "AutomatizationCargoLocationPreviewsBehaviour"; }
};

class AutomatizationCargoLocationCardBehaviour final
    : public Engine::Cloneable<AutomatizationCargoLocationCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using LineSelected = std::function<void(const Game::Model::Identifiers::CargoAutomationLineId&, bool reset)>;
    using LineData = Game::Model::CargoAutomation::CargoAutomationLineData;

    AutomatizationCargoLocationCardBehaviour() = default;
    // A copy takes the template's references only.
    AutomatizationCargoLocationCardBehaviour(const AutomatizationCargoLocationCardBehaviour& other)
        : Cloneable(other), _material(other._material), _warehouseStatus(other._warehouseStatus), _timer(other._timer),
          _claimButton(other._claimButton), _speedUpButton(other._speedUpButton), _videoAdButton(other._videoAdButton),
          _notification(other._notification), _locationPreviewsParent(other._locationPreviewsParent),
          _locationPreviewsOneLargeTemplate(other._locationPreviewsOneLargeTemplate),
          _locationPreviewsTwoMediumTemplate(other._locationPreviewsTwoMediumTemplate),
          _locationPreviewsThreeSmallTemplate(other._locationPreviewsThreeSmallTemplate) {}

    // The income material's icon and the income per cycle.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _material;
    Engine::Ref<Engine::TextComponent> _warehouseStatus;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _claimButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _speedUpButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _videoAdButton;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _notification;
    Engine::Ref<Engine::Transform> _locationPreviewsParent;
    Engine::Ref<AutomatizationCargoLocationPreviewsBehaviour> _locationPreviewsOneLargeTemplate;
    Engine::Ref<AutomatizationCargoLocationPreviewsBehaviour> _locationPreviewsTwoMediumTemplate;
    Engine::Ref<AutomatizationCargoLocationPreviewsBehaviour> _locationPreviewsThreeSmallTemplate;

    // The lines of one income material (at least one); the callback gets (line, true) on a tap.
    void Init(std::vector<LineData> lines, LineSelected onCargoAutomationLineSelectedCallback);

    void RefreshInfo();
    void RefreshIncomeAmount();
    void RefreshAutomation(bool firstBuild);
    void RefreshEachSecond() { RefreshAutomation(false); }
    void OnClaimClicked(bool isEnabled);
    void OnSpeedUpClicked(bool isEnabled);
    void OnVideoAdClicked(bool isEnabled);
    // The rewarded video's answer.
    void OnVideoAdAnswered(bool rewarded, const std::string& failReason);
    // The claim slider's answer: collects that amount from the card material's lines in model order.
    void ConfirmClaim(std::int32_t amount);

    const std::vector<LineData>& Lines() const noexcept { return _cargoAutomationLinesData; }
    std::int32_t ClaimableAmount() const noexcept { return _maximumMaterialAmountInLines; }
    AutomatizationCargoLocationPreviewsBehaviour* Previews() const { return _locationPreviews.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_material);
        map(_warehouseStatus);
        map(_timer);
        map(_claimButton);
        map(_speedUpButton);
        map(_videoAdButton);
        map(_notification);
        map(_locationPreviewsParent);
        map(_locationPreviewsOneLargeTemplate);
        map(_locationPreviewsTwoMediumTemplate);
        map(_locationPreviewsThreeSmallTemplate);
        map(_locationPreviews);
    }
    std::string TypeName() const override { return "AutomatizationCargoLocationCardBehaviour"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnIncomeChanged(const Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent& evt);
    void SetAdButtonInteractable();
    const Game::Model::Identifiers::MaterialId& MaterialId() const;
    void Unsubscribe();

    std::shared_ptr<const ::Definitions::CargoAutomationLineDefinition> _cargoLineDefinitionLowestTravelTime;
    std::shared_ptr<const ::Definitions::MaterialDefinition> _materialDefinition;
    std::vector<LineData> _cargoAutomationLinesData;
    std::int32_t _maximumMaterialAmountInLines = 0;
    Engine::Ref<AutomatizationCargoLocationPreviewsBehaviour> _locationPreviews;
    LineSelected _onCargoAutomationLineSelectedCallback;
    bool _subscribed = false;
    bool _scheduled = false;
};

} // namespace Game::Presentation::UI::Popups
