#pragma once
// One group of a card list: the container of its cards and its separator label with the group's
// name and card count. The group hides itself while none of its cards is active.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CategorySeparatorBehaviour.h"

namespace Game::Presentation::SharedWidgets {

class ListCategoryBehaviour final
    : public Engine::Cloneable<ListCategoryBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // Set on the template: SubComponents[0].MainHolder is the parent of the group's cards.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _category;
    Engine::Ref<CategorySeparatorBehaviour> _categorySeparator;

    // The event run and event of an event group; none for the other groups.
    std::optional<Game::Model::Identifiers::EventRunId> EventCategoryId;
    std::optional<Game::Model::Identifiers::EventId> EventId;

    Quarrowe::Common::UxLibrary::UXLibBasicComponent* Category() const noexcept { return _category.Get(); }
    // ArgumentOutOfRangeException when the category has no sub-component.
    Engine::UIRect* CardsParent() const;
    Engine::Transform* CategorySeparator() const;

    void SetSeparator(const std::string& categoryName, int itemsCount);
    void SetCategoryId(std::optional<Game::Model::Identifiers::EventRunId> categoryId,
                       std::optional<Game::Model::Identifiers::EventId> eventId);
    // Once a frame, from the owning screen.
    void UpdateSeparatorPosition();
    void UpdateSeparatorCountAndVisibility();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_category);
        map(_categorySeparator);
    }
    std::string TypeName() const override { return "ListCategoryBehaviour"; }
};

// The first of the event groups no event run holds yet, now holding that run; null when all are held.
ListCategoryBehaviour* GiveFreeEventGroup(const std::vector<Engine::Ref<ListCategoryBehaviour>>& groups,
                                          const Game::Model::Identifiers::EventRunId& run,
                                          const Game::Model::Identifiers::EventId& event);

// A new group from the template at the end of the content, whose layout the group's own aligns
// with; null without the template or the content.
ListCategoryBehaviour* NewListCategory(const Engine::Ref<ListCategoryBehaviour>& categoryTemplate,
                                       const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>& content);

} // namespace Game::Presentation::SharedWidgets
