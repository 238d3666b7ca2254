#pragma once
// When to ask the player to rate the game is the backend's decision; this model only opens the
// prompt when told to, and the prompt reports the answer with its own commands.
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RateBox/IRateBoxPresentation.h"
#include "Scripts/Game/Model/RateBox/RateBoxSessionData.h"

namespace Game::Model::RateBox {

class IRateBoxModel : public virtual IReadOnlyModel {};

class RateBoxModel final : public ModelBase<RateBoxSessionData>, public IRateBoxModel {
public:
    QUARROWE_TYPE_NAME(RateBoxModel, "Game.Model.RateBox.RateBoxModel");
    static constexpr ModelAttribute Model{"rate_box"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IRateBoxModel>;

    static constexpr std::string_view PopupName = "rate_box";
    static constexpr double OpenDelaySeconds = 1.0;

    // Null until the presentation exists; the model then only logs that it cannot open the prompt.
    void SetPresentation(IRateBoxPresentation* presentation) noexcept { _presentation = presentation; }

    void OnRateBoxOpenRequestedFromServer();
    void OpenRateBox();

private:
    IRateBoxPresentation* _presentation = nullptr;
};

} // namespace Game::Model::RateBox
