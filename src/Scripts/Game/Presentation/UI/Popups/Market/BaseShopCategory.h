#pragma once
// One section of the market's strip: a header (title, time left) over its cards. The popup handles
// every kind of section through this base.
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class BaseShopCategory : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    Engine::Ref<Engine::TextComponent> _categoryText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _headerLayout;
    Engine::Ref<Engine::Transform> _itemsParent;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _itemsLayout;
    Engine::Ref<Engine::UIGraph::GraphController> _graphController;

    // Called by the popup before it throws the section away.
    virtual void Deinit() = 0;
    // The popup's visibility pass: the section reaches into the view, or does not.
    virtual void OnCategoryVisible() = 0;
    virtual void OnCategoryHide() = 0;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_categoryText);
        map(_timer);
        map(_headerLayout);
        map(_itemsParent);
        map(_itemsLayout);
        map(_graphController);
    }

protected:
    BaseShopCategory() = default;
    BaseShopCategory(const BaseShopCategory&) = default;

    virtual void ShowAnimations(bool useAnimations, bool isInitPopup) = 0;
    virtual void RefreshTimer() = 0;
};

} // namespace Game::Presentation::UI::Popups
