/*
 * Fills the company bars from a list of entries and switches between the company value graph and
 * the competition graph. The bars must be filled through Init before SetCompanyValueGraph runs,
 * because the scaling reads the values that the items stored then. Both graphs are shown the same
 * way: the holder is aligned and an animation event is played.
 */
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValueGraphBehaviour.h"

#include <cmath>

#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/Convert.h"

namespace Game::Presentation::UI::Popups {

void CompanyValueGraphBehaviour::Init(const std::vector<CompanyValueEntry>& entries, PresentationContext* context) {
    _context = context;
    SetupCompanyGraphItems(entries);
    if (auto* button = _companyTempFakeButton.Get()) {
        // The callback holds a Ref and tests it at each click, where a captured raw pointer could
        // outlive the graph.
        button->SetOnClickAction([self = Engine::Ref<CompanyValueGraphBehaviour>(this)](bool interactable) {
            if (auto* graph = self.Get()) graph->CompanyTempFakeButton(interactable);
        });
    }
    // The tab switch reports its new state. Bound at every opening: the close takes its listeners.
    if (auto* toggle = _switchButtons.Get()) {
        toggle->SetOnClickAction([self = Engine::Ref<CompanyValueGraphBehaviour>(this)](bool isOn) {
            if (auto* graph = self.Get()) graph->OnClickToggle(isOn);
        });
    }
}

void CompanyValueGraphBehaviour::SetupCompanyGraphItems(const std::vector<CompanyValueEntry>& entries) {
    // Stops at the shorter list: surplus entries are dropped, and a bar without an entry keeps
    // what it showed before.
    for (std::size_t i = 0; i < entries.size() && i < _companyLevelGraphItems.size(); ++i) {
        if (auto* item = _companyLevelGraphItems[i].Get()) item->Init(entries[i], _context);
    }
}

void CompanyValueGraphBehaviour::OnClickToggle(bool isOn) {
    if (isOn) {
        SetCompetitionGraph();
        return;
    }
    // SetCompanyValueGraph does not change the state itself, so the toggle does it first;
    // SetCompetitionGraph does both.
    if (auto* states = _graphStateManager.Get()) states->ChangeStateTo(_companyGraphState);
    SetCompanyValueGraph();
}

void CompanyValueGraphBehaviour::SetCompetitionGraph() {
    if (auto* states = _graphStateManager.Get()) states->ChangeStateTo(_competitionGraphState);
    if (auto* holder = _competitionGraphItemsHolder.Get()) holder->Align();
    _animations.Play(ShowCompetitionGraphEvent);
}

void CompanyValueGraphBehaviour::SetCompanyValueGraph() {
    if (_companyLevelGraphItems.empty()) return;
    const auto* first = _companyLevelGraphItems.front().Get();
    const auto* last = _companyLevelGraphItems.back().Get();
    if (first == nullptr || last == nullptr) return;
    // The range is taken from the outer bars, not searched for, so the entries must run from the
    // lowest to the highest value. With 200 and 600 at the ends, a bar of 300 gets 25 percent.
    const std::int32_t lowest = first->CompanyValue();
    const std::int32_t highest = last->CompanyValue();
    for (std::size_t i = 0; i < _companyLevelGraphItems.size(); ++i) {
        const auto* item = _companyLevelGraphItems[i].Get();
        if (item == nullptr) continue;
        // Bars of one value have no scale: they all stay at their lowest height.
        const float percentage = highest == lowest ? 0.0F
                                                   : static_cast<float>(item->CompanyValue() - lowest) /
                                                         static_cast<float>(highest - lowest) * 100.0F;
        // Attribute names count from 1, so the first bar is "item1". They are set before the event
        // below is played, so the animation finds the new heights.
        _animations.SetAttribute("item" + std::to_string(i + 1),
                                 static_cast<float>(CalculateSize(item->MinHeight(), item->MaxHeight(), percentage)));
    }
    if (auto* holder = _companyLevelGraphItemsHolder.Get()) holder->Align();
    _animations.Play(ShowCompanyValueGraphEvent);
}

void CompanyValueGraphBehaviour::CompanyTempFakeButton(bool) {
    UI::Popup::PopupActions::ShowFloatingText(_context, "GUI289", 2.0F);
}

// For heights 100 to 150, 25 percent gives 112.5, which rounds to 112; for 101 to 151 it gives
// 113.5, which rounds to 114.
std::int32_t CompanyValueGraphBehaviour::CalculateSize(std::int32_t minHeight, std::int32_t maxHeight, float percentage) {
    const float size = static_cast<float>(maxHeight - minHeight) / 100.0F * percentage + static_cast<float>(minHeight);
    return System::Convert::CastToInt32(std::nearbyint(size));
}

void CompanyValueGraphBehaviour::OnClose() {
    if (auto* toggle = _switchButtons.Get()) toggle->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
