#pragma once
// The label of a card-list group: its name and card count. While the row scrolls it sticks at a
// point near the left edge of the screen as long as its group is visible there, and is pushed out
// by the end of its group. The owning screen calls UpdatePosition once a frame.
#include <array>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

class CategorySeparatorBehaviour final
    : public Engine::Cloneable<CategorySeparatorBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // Set on the template.
    Engine::Ref<Engine::TextComponent> _categorySeparatorName;
    Engine::Ref<Engine::TextComponent> _categorySeparatorCount;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _layout;
    Engine::Ref<Engine::UIRect> _separatorUIRect;
    Engine::Ref<Engine::UIRect> _parentUIRect;
    bool _allowSnapMovement = false;
    int _leftOffset = 0;
    bool _leftOffsetWithSafeArea = false;
    std::optional<Game::Model::Identifiers::EventRunId> _eventCategoryId;

    void SetSeparator(const std::string& categoryName, int itemsCount);
    void SetItemsCount(int itemsCount);
    void UpdatePosition();

    float LeftOffsetCurrent() const noexcept { return _leftOffsetCurrent; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_categorySeparatorName);
        map(_categorySeparatorCount);
        map(_layout);
        map(_separatorUIRect);
        map(_parentUIRect);
    }
    std::string TypeName() const override { return "CategorySeparatorBehaviour"; }

private:
    void SetLabelX(float x);

    std::array<Engine::Vector3, 4> _cardCornerPositions{};
    float _leftOffsetCurrent = 0.0F;
};

} // namespace Game::Presentation::SharedWidgets
