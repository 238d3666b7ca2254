#include "Content/Templates/Popups/WorldPopupTemplates.h"

#include <string>
#include <utility>

#include "Content/Templates/HudMarkerTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UI/Canvas.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchButtonsBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/UI/Popups/EraScreenTransition/EraScreenTransitionPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoImagesBehaviour.h"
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
    // The year stands on its badge's tinted face.
    auto* badge = EraBadge(object, "EraBadge");
    progress->_eraBadge = badge;
    progress->_tooltipPoint = Rect(object, "TooltipPoint");
    // The year's badge at the left, the bar beside it, the reminder's point above the bar.
    At(badge->MainRT.Get(), Spot::Left, {0.0F, 0.0F}, {160.0F, 120.0F});
    At(progress->_progressBar, Spot::Right, {0.0F, 0.0F}, {700.0F, 50.0F});
    BarFace(*progress->_progressBar);
    At(progress->_tooltipPoint, Spot::Top, {80.0F, 40.0F}, {10.0F, 10.0F});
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
    // The logo at the left, the name over the bar beside it.
    At(RectOf(LogoImages(object, "CompanyLogo")), Spot::Left, {0.0F, 0.0F}, {120.0F, 120.0F});
    At(company->_companyNameText, Spot::TopRight, {0.0F, 0.0F}, {700.0F, 60.0F});
    At(company->_progressBar, Spot::BottomRight, {0.0F, 0.0F}, {700.0F, 50.0F});
    BarFace(*company->_progressBar);
    return company;
}

// The popup's background over the whole popup, sorted beneath the marker canvas: a drag that
// starts on the building is the background's, and the building's markers stay in front to take
// their taps. Like every UI rect it is on the UI layer, so the world camera takes no pan from it.
UI::HeadquartersDraggableBgBehaviour* DraggableBackground(Engine::SceneObject& root) {
    Engine::UIRect& rect = Stretch(Rect(root, "DraggableBackground"));
    Engine::SceneObject& object = *rect.SceneObject();
    auto* canvas = object.AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(MarkersSortingOrder - 1);
    object.AddComponent<Engine::Image>()->SetColor(Engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
    return object.AddComponent<UI::HeadquartersDraggableBgBehaviour>();
}

void BuildHeadquarters(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::HeadquartersPopupBehaviour>(root, std::string(PopupIds::Headquarters));
    TopTitle(root, "headquarters_title");
    popup._draggableBg = DraggableBackground(root);
    popup._eraProgress = EraProgress(root);
    popup._companyValue = CompanyValue(root);
    popup._infoButton = PlainButton(root, "InfoButton");
    popup._closeButton = PlainButton(root, "CloseButton");
    popup._toggle = KitSwitch<Game::Presentation::SharedWidgets::SwitchButtonsBehaviour>(root, "ViewToggle");
    Stretch(Localized(popup._toggle->Text.Get(), "headquarters_view_toggle"));
    // The building and its markers fill the middle: the info and close buttons in the top corners,
    // the era progress (main view) or the company value (company view) along the bottom, the
    // view's switch at its right.
    At(popup._infoButton, Spot::TopLeft, {SideInset, -30.0F}, {110.0F, 100.0F});
    At(popup._closeButton, Spot::TopRight, {-SideInset, -30.0F}, {110.0F, 100.0F});
    At(popup._eraProgress, Spot::Bottom, {0.0F, BodyBottom}, {880.0F, 120.0F});
    At(popup._companyValue, Spot::Bottom, {0.0F, BodyBottom}, {840.0F, 120.0F});
    At(popup._toggle, Spot::BottomRight, {-SideInset, BodyBottom}, {240.0F, 110.0F});
}

// The popup is open on the next animation step; the change of era plays for ChangeEraSeconds
// from then. The loading loop runs until the graph is stopped and the confirmation ends at once.
constexpr float ChangeEraSeconds = 2.0F;

void AddEraChangeAnimation(Engine::UIGraph::GraphController& controller) {
    using Engine::UIGraph::Execution;
    using Popup = UI::EraScreenTransitionPopup;
    Engine::UIGraph::Graph* graph = controller.GetGraph();
    auto playChange = [](Execution& execution, bool instant) {
        auto self = execution.weak_from_this();
        auto raise = [self](const char* eventName) {
            return [self, eventName] {
                if (auto running = self.lock()) running->Raise(eventName, nullptr);
            };
        };
        if (!instant) execution.StartTimer(0.0F, raise(Quarrowe::Common::Popups::PopupAnimations::OnOpened));
        execution.StartTimer(ChangeEraSeconds, [self] {
            if (auto running = self.lock()) {
                running->Raise(Popup::ChangeEraAnimationComplete, nullptr);
                running->End();
            }
        });
    };
    graph->On(Quarrowe::Common::Popups::PopupAnimations::Open,
              [playChange](Execution& execution) { playChange(execution, false); });
    graph->On(Quarrowe::Common::Popups::PopupAnimations::OpenInstant,
              [playChange](Execution& execution) { playChange(execution, true); });
    graph->On(Popup::PlayLoadingLoopSequence, [](Execution&) {});
    graph->On(Popup::PlayConfirmation, [](Execution& execution) { execution.End(); });
}

// The size of an era's year on the transition, and of the block that holds it over its name.
constexpr float EraYearFontSize = 96.0F;
constexpr Engine::Vector2 EraBlockSize{640.0F, 280.0F};

// Both eras over the animation, the completed one at the left and the new one at the right, each
// its year over its name; the button below them goes on to the new era's map.
void BuildEraScreenTransition(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::EraScreenTransitionPopup>(root, std::string(PopupIds::EraScreenTransition));
    AddEraChangeAnimation(*popup.PopupGraph.Get());
    const auto era = [&root](const std::string& name, float x, Engine::Ref<Engine::TextComponent>& year,
                             Engine::Ref<Engine::TextComponent>& eraName) {
        Engine::UIRect* block = Rect(root, name);
        At(*block, Spot::Centre, {x, 80.0F}, EraBlockSize);
        Engine::SceneObject& object = *block->SceneObject();
        year = Text(object, "Year");
        At(year.Get(), Spot::Top, {0.0F, 0.0F}, {EraBlockSize.x, 160.0F});
        year->SetFontSize(EraYearFontSize);
        FitToRect(*year);
        eraName = Text(object, "EraName");
        At(eraName.Get(), Spot::Bottom, {0.0F, 0.0F}, {EraBlockSize.x, 100.0F});
        FitToRect(*eraName);
    };
    era("CompletedEra", -0.5F * EraBlockSize.x - 40.0F, popup._yearText, popup._eraNameText);
    era("NewEra", 0.5F * EraBlockSize.x + 40.0F, popup._newYearText, popup._newEraNameText);
    popup._actionButton = KitButton(root, "ActionButton");
    popup._actionButton->SceneObject()->AddComponent<Engine::Image>();
    At(popup._actionButton, Spot::Bottom, {0.0F, BodyBottom + 60.0F}, ActionButtonSize);
    Stretch(popup._actionButton->Text.Get());
    Localized(popup._actionButton->Text.Get(), "era_screen_transition_continue");
}

} // namespace

void RegisterWorldPopupTemplates(const std::string& folder) {
    RegisterPopups(folder, {
        {PopupIds::Headquarters, &BuildHeadquarters},
        {PopupIds::EraScreenTransition, &BuildEraScreenTransition},
    });
    RegisterRegionMapPopupTemplates(folder);
}

} // namespace Content::Templates::Popups
