/*
 * Fills one compact stat row in a single pass: value and maximum are turned into text, then
 * compared to pick one state for the row and one for its colours. Nothing is remembered between
 * calls, so a changed stat needs another Init.
 */
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailSimpleStatBehaviour.h"

#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"
#include "Scripts/Game/Presentation/UI/Utils/ConversionExtension.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Convert.h"
#include "System/NumberFormat.h"

namespace Game::Presentation::UI::Popups {

namespace Support = LocomotiveDetailSupport;

void LocomotiveDetailSimpleStatBehaviour::Init(const std::string& spriteDefinition, const std::string& valueInfo,
                                               float value, float maxBasic, float maxAdvanced, bool canUpgrade,
                                               bool isSpeedStat) {
    PresentationContext* context = Context();
    // The advanced maximum, where there is one, is the ceiling for everything below, so a stat at
    // its basic maximum still counts as upgradable.
    const float max = maxAdvanced != 0.0F ? maxAdvanced : maxBasic;
    Support::LoadSprite(context, _statImage.Get(), spriteDefinition);
    if (auto* stat = _statComponent.Get(); stat != nullptr && stat->Text) stat->Text->SetText(valueInfo);
    const char* colorState = maxAdvanced != 0.0F && value > maxBasic ? "Advanced" : "Default";

    const bool metric = Support::MetricUnits(context);
    const auto number = [&](float amount) {
        return isSpeedStat && !metric
                   ? ConversionExtension::ToImperialUnit(amount, ConversionExtension::MeasurementType::Speed)
                   : Utils::NumberExtensions::ToCV3Format(amount);
    };
    // The unit follows the same metric flag as the number conversion, so the two cannot disagree.
    const std::string unit = isSpeedStat ? Support::Translate(context, metric ? "GUI515" : "GUI730") : std::string();
    if (auto* text = _valueText.Get()) text->SetText(number(value));
    std::string maxText = isSpeedStat ? " / " + number(max) + " " + unit
                                      : " / " + System::ToString(System::Convert::ToInt32(max));

    const bool possible = canUpgrade && value < max;
    const char* state = "Default";
    // Tested before the plain upgrade case, which would match here too. With maxima 100 and 150,
    // value 100 gives CanTransform, or CanNotTransform without canUpgrade; 120 gives CanUpgrade or
    // Default; 150 gives MaxLevel.
    if (maxAdvanced != 0.0F && value == maxBasic && possible) {
        state = "CanTransform";
        colorState = "CanTransformAdvanced";
    } else if (maxAdvanced != 0.0F && value == maxBasic) {
        state = "CanNotTransform";
        colorState = "Default";
    } else if (possible) {
        state = "CanUpgrade";
    } else if (value < max) {
        state = "Default";
    } else {
        state = "MaxLevel";
        // At the ceiling the maximum would only repeat the value, so a speed keeps just its unit
        // and other stats show nothing.
        maxText = isSpeedStat ? " " + unit : std::string();
    }
    if (auto* text = _maxText.Get()) text->SetText(maxText);
    if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(state);
    if (auto* manager = _colorStateManager.Get()) manager->ChangeStateTo(colorState);
}

} // namespace Game::Presentation::UI::Popups
