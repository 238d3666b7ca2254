#pragma once
// The bank tooltip of the HUD's money button: the share of income kept at each money milestone of
// the current era, the reached milestone coloured (green below the first, orange between, red at
// the last) and the header in the matching state. A screen change hides it.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltip.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"

namespace Game::Model {
class IGameModelContext;
}
namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

// One milestone row: "<" or ">=" and the milestone, the share kept, its background colour.
class BankIncomeRateBehaviour final : public Engine::Cloneable<BankIncomeRateBehaviour, Engine::Behaviour> {
public:
    static constexpr const char* PulseEvent = "OnPlayBankIncomeRatePulse";
    static constexpr const char* MainHolderAttribute = "bankIncomeRateMainHolder";

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _incomeRate;
    Engine::Ref<Engine::UIRect> _mainHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _defaultBackgroundState = "DefaultBackground";
    std::string _greenBackgroundState = "GreenBackground";
    std::string _orangeBackgroundState = "OrangeBackground";
    std::string _redBackgroundState = "RedBackground";

    // colorCode: 0 default, 1 green, 2 orange, 3 red (any other: default); a coloured row pulses
    // through the animations given.
    void Init(int milestone, float reduction, Quarrowe::Common::UxLibrary::UXLibAnimations* animations, int colorCode,
              bool isFirst);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_incomeRate);
        map(_mainHolder);
        map(_stateManager);
    }
    std::string TypeName() const override { return "BankIncomeRateBehaviour"; }
};

class BankInfoTooltipBehaviour final
    : public Engine::Cloneable<BankInfoTooltipBehaviour, Quarrowe::Common::UxLibrary::UXLibTooltip> {
public:
    static constexpr const char* InfoTextKey = "GUI617";

    BankInfoTooltipBehaviour() = default;
    BankInfoTooltipBehaviour(const BankInfoTooltipBehaviour& other)
        : Cloneable(other), _bankStatusInfoText(other._bankStatusInfoText), _layout(other._layout),
          _headerHolder(other._headerHolder), _bankIncomeRateItems(other._bankIncomeRateItems),
          _stateManager(other._stateManager), _greenIncomeRateState(other._greenIncomeRateState),
          _orangeIncomeRateState(other._orangeIncomeRateState), _redIncomeRateState(other._redIncomeRateState) {}

    Engine::Ref<Engine::TextComponent> _bankStatusInfoText;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _layout;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _headerHolder;
    // The row every pooled row copies (kept inactive).
    Engine::Ref<BankIncomeRateBehaviour> _bankIncomeRateItems;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _greenIncomeRateState = "GreenIncomeRate";
    std::string _orangeIncomeRateState = "OrangeIncomeRate";
    std::string _redIncomeRateState = "RedIncomeRate";

    void Init(PresentationContext* context, const Game::Model::IGameModelContext* gameModelContext);
    // The kit's deactivation, then the screen-changed subscription ends.
    void DeactivateObject() override;
    // The rows shown, in order.
    std::vector<BankIncomeRateBehaviour*> ActiveRows() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UXLibTooltip::RemapReferences(map);
        map(_bankStatusInfoText);
        map(_layout);
        map(_headerHolder);
        map(_bankIncomeRateItems);
        map(_stateManager);
        for (auto& row : _pool) map(row);
    }
    std::string TypeName() const override { return "BankInfoTooltipBehaviour"; }

protected:
    void OnDestroy() override;

private:
    BankIncomeRateBehaviour* TakeRow();
    void OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt);
    void Unsubscribe();

    std::vector<Engine::Ref<BankIncomeRateBehaviour>> _pool;
    std::size_t _taken = 0;
    PresentationContext* _context = nullptr;
    bool _subscribed = false;
};

} // namespace Game::Presentation::SharedWidgets
