/*
 * Writes the data of one bar into its widgets and picks the state that the bar is drawn in. A
 * company bar also keeps its value, which the graph reads later to scale the heights.
 */
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValueGraphItems.h"

#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

void CompanyLevelGraphItemBehaviour::Init(const CompanyValueEntry& entry, PresentationContext* context) {
    // Only the height is reset, to the minimum from which the graph's scaling also starts; the
    // width stays as it was. A bar filled again thus loses the height of its last showing.
    if (auto* rect = _uiRect.Get()) {
        const Engine::Vector2 size = rect->SizeDelta();
        rect->SetSizeDelta(Engine::Vector2(size.x, static_cast<float>(_minHeight)));
    }
    _companyValue = entry.CompanyValue;
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(entry.IsPlayer ? _yourCompanyState : _anotherCompanyState);
    if (auto* logo = _companyLogoImage.Get(); logo != nullptr && context != nullptr && context->HasAssets())
        context->Assets().LoadSprite(logo, entry.Sprite, false);
    if (auto* name = _companyNameText.Get()) name->SetText(entry.CompanyName);
    // N0 writes a whole number with group separators, such as 1,234,567 in an English format.
    if (auto* value = _companyValueText.Get()) value->SetText(System::String::Format("{0:N0}", entry.CompanyValue));
}

void CompetitionGraphItemBehaviour::Init(int position, PresentationContext* context) {
    // Points at a member string, so nothing is copied. The text stays empty for other places,
    // which clears one left by an earlier call.
    const std::string* state = &_defaultState;
    std::string text;
    if (position == 1) {
        state = &_firstState;
        text = UI::Popup::PopupActions::Translate(context, "GUI198");
    } else if (position == 2) {
        state = &_secondState;
        text = UI::Popup::PopupActions::Translate(context, "GUI199");
    } else if (position == 3) {
        state = &_thirdState;
        text = UI::Popup::PopupActions::Translate(context, "GUI200");
    }
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(*state);
    if (auto* place = _placeText.Get()) place->SetText(text);
}

} // namespace Game::Presentation::UI::Popups
