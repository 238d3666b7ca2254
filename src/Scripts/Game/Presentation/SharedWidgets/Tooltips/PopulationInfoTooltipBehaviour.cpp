/*
 * Copies figures from the read-only city model into the two rows of the tooltip. Init finds the
 * city and its two milestones, and SetRow writes a row: population as the main text, the rate and
 * its unit as sub-components 0 and 1. Whatever is absent on the way is skipped, and the rest is
 * still filled.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipBehaviour.h"

#include <cstdint>

#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Model/CityPopulation/Definitions/CityPopulationMilestoneDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::SharedWidgets {

namespace {

using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

void SetRow(UXLibBasicComponent* row, std::int32_t population, std::int32_t passengersPerHour) {
    if (row == nullptr) return;
    if (auto* text = row->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(population));
    // A row with fewer sub-components than expected loses only those texts, as the index is
    // checked before use.
    const auto setPart = [row](std::size_t index, const std::string& value) {
        if (index >= row->SubComponents.size()) return;
        if (auto* text = row->SubComponents[index].Text.Get()) text->SetText(value);
    };
    setPart(0, ::Utils::NumberExtensions::ToCV3Format(passengersPerHour));
    setPart(1, PopulationInfoTooltipBehaviour::PerHourText);
    // Comes last, so that the row is aligned with its new texts.
    if (auto* layout = row->Layout.Get()) layout->Align();
}

} // namespace

void PopulationInfoTooltipBehaviour::Init(const Game::Model::IGameModelContext* gameModelContext) {
    const auto* city = gameModelContext != nullptr ? gameModelContext->GetReadOnly<Game::Model::City::ICityModel>() : nullptr;
    if (city == nullptr) return;
    const auto current = city->GetCurrentPopulationMilestoneDefinition();
    const auto next = city->GetNextPopulationMilestoneDefinition();
    // Each milestone is tested by itself, so a missing one does not hold back the other row.
    if (current) SetRow(_populationFromToComponent.Get(), city->CityMapSessionData().Population, current->PassengersPerHour);
    if (next) SetRow(_nextFromToComponent.Get(), next->FromPopulation, next->PassengersPerHour);
}

} // namespace Game::Presentation::SharedWidgets
