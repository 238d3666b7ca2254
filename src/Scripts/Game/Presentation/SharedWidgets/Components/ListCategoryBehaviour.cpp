/*
 * Keeps the separator of a card group in step with the cards under it, and hands out groups to
 * event runs. The owning screen drives UpdateSeparatorPosition, which moves the separator,
 * recounts the active cards and shows or hides the whole group. The two free functions supply
 * groups: one claims an existing unclaimed group, the other creates one from a template.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/ListCategoryBehaviour.h"

#include "Engine/Instantiate.h"

#include <utility>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

Engine::UIRect* ListCategoryBehaviour::CardsParent() const {
    const auto* category = _category.Get();
    if (category == nullptr) throw System::NullReferenceException();
    if (category->SubComponents.empty()) throw System::ArgumentOutOfRangeException("SubComponents");
    // May still be null when the holder is unset, so callers have to check the result.
    return category->SubComponents.front().MainHolder.Get();
}

Engine::Transform* ListCategoryBehaviour::CategorySeparator() const {
    const CategorySeparatorBehaviour* separator = _categorySeparator.Get();
    if (separator == nullptr) throw System::NullReferenceException();
    return separator->Transform();
}

void ListCategoryBehaviour::SetSeparator(const std::string& categoryName, int itemsCount) {
    CategorySeparatorBehaviour* separator = _categorySeparator.Get();
    if (separator == nullptr) throw System::NullReferenceException();
    // This count lasts until UpdateSeparatorCountAndVisibility replaces it with the number it
    // finds.
    separator->SetSeparator(categoryName, itemsCount);
}

void ListCategoryBehaviour::SetCategoryId(std::optional<Game::Model::Identifiers::EventRunId> categoryId,
                                          std::optional<Game::Model::Identifiers::EventId> eventId) {
    // A set run id marks the group as taken for GiveFreeEventGroup; passing none frees it again.
    EventCategoryId = std::move(categoryId);
    EventId = std::move(eventId);
}

void ListCategoryBehaviour::UpdateSeparatorPosition() {
    CategorySeparatorBehaviour* separator = _categorySeparator.Get();
    if (separator == nullptr) throw System::NullReferenceException();
    // An inactive separator stops the whole update, so the group's count and visibility stay as
    // they are too.
    if (!separator->SceneObject()->ActiveSelf()) return;
    separator->UpdatePosition();
    UpdateSeparatorCountAndVisibility();
}

void ListCategoryBehaviour::UpdateSeparatorCountAndVisibility() {
    Engine::UIRect* parent = CardsParent();
    if (parent == nullptr) throw System::NullReferenceException();
    int count = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        // Counts direct children that are active themselves, whatever they are. With five children
        // and two inactive the count is 3 and the group shows; with all inactive it is 0 and the
        // group hides.
        if (parent->GetChild(i)->SceneObject()->ActiveSelf()) ++count;
    }
    if (CategorySeparatorBehaviour* separator = _categorySeparator.Get()) separator->SetItemsCount(count);
    SceneObject()->SetActive(count > 0);
}

ListCategoryBehaviour* GiveFreeEventGroup(const std::vector<Engine::Ref<ListCategoryBehaviour>>& groups,
                                          const Game::Model::Identifiers::EventRunId& run,
                                          const Game::Model::Identifiers::EventId& event) {
    for (const auto& group : groups) {
        // Empty references are skipped and list order decides which group is taken. It does not
        // look for a group already holding the run, so a second call with the same run claims
        // another one.
        if (group && !group->EventCategoryId) {
            group->SetCategoryId(run, event);
            return group.Get();
        }
    }
    return nullptr;
}

ListCategoryBehaviour* NewListCategory(const Engine::Ref<ListCategoryBehaviour>& categoryTemplate,
                                       const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>& content) {
    if (!categoryTemplate || !content) return nullptr;
    auto* category = Engine::Instantiate(categoryTemplate, Engine::Ref<Engine::Transform>(content->Transform()));
    // A group without a category view or layout is still returned, just not linked to the
    // content's layout.
    if (auto* view = category->Category(); view != nullptr && view->Layout) {
        view->Layout->RegisterParentLayout(content.Get());
    }
    return category;
}

} // namespace Game::Presentation::SharedWidgets
