#include "Content/Templates/Popups/WorldPopupTemplates.h"

#include <string>
#include <utility>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
using Game::Presentation::UI::Popup::PopupIds;

// The main view's era progress: its tap area, the bar with its label, the year's badge and the
// point a reminder would stand at.
UI::HeadquartersEraProgressBehaviour* EraProgress(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Rect(parent, "EraProgress")->SceneObject();
    auto* progress = object.AddComponent<UI::HeadquartersEraProgressBehaviour>();
    progress->_button = object.AddComponent<Engine::Button>();
    progress->_progressBar = Bar(object, "EraProgressBar");
    progress->_progressBar->Text = Text(*progress->_progressBar->SceneObject(), "EraProgressBarLabel");
    Engine::UIRect* badgeRect = Rect(object, "EraBadge");
    auto* badge = badgeRect->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::EraBadgeBehaviour>();
    badge->MainRT = badgeRect;
    badge->Text = Text(*badgeRect->SceneObject(), "EraBadgeText");
    badge->Image = Image(*badgeRect->SceneObject(), "EraBadgeImage");
    progress->_eraBadge = badge;
    progress->_tooltipPoint = Rect(object, "TooltipPoint");
    return progress;
}

// The company view's value: its tap area, the bar with its label and the company name.
UI::HeadquartersCompanyValueBehaviour* CompanyValue(Engine::SceneObject& parent) {
    Engine::SceneObject& object = *Rect(parent, "CompanyValue")->SceneObject();
    auto* company = object.AddComponent<UI::HeadquartersCompanyValueBehaviour>();
    company->_button = object.AddComponent<Engine::Button>();
    company->_progressBar = Bar(object, "CompanyValueBar");
    company->_progressBar->Text = Text(*company->_progressBar->SceneObject(), "CompanyValueBarLabel");
    company->_companyNameText = Text(object, "CompanyName");
    Image(object, "CompanyLogo");
    return company;
}

void BuildHeadquarters(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::HeadquartersPopupBehaviour>(root, std::string(PopupIds::Headquarters));
    popup._eraProgress = EraProgress(root);
    popup._companyValue = CompanyValue(root);
    popup._infoButton = PlainButton(root, "InfoButton");
    popup._closeButton = PlainButton(root, "CloseButton");
    popup._toggle = KitSwitch<Quarrowe::Common::UxLibrary::UXLibToggleButton>(root, "ViewToggle");
}

} // namespace

void RegisterWorldPopupTemplates(const std::string& folder) {
    const std::pair<std::string_view, void (*)(Engine::SceneObject&)> popups[] = {
        {PopupIds::Headquarters, &BuildHeadquarters},
    };
    for (const auto& [id, builder] : popups) Engine::Resources::RegisterTemplate(folder + "/" + std::string(id), builder);
}

} // namespace Content::Templates::Popups
