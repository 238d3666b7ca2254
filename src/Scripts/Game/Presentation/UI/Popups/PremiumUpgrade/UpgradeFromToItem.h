/*
 * Declares a small display component that its owner fills through a single Init call. It keeps no
 * state besides its two widget references, so a later Init simply shows new values.
 */
#pragma once
// The upgraded thing's picture and its level change, old level in the first sub-component and new
// level in the second.
#include <cstdint>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class UpgradeFromToItem final
    : public Engine::Cloneable<UpgradeFromToItem, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    UpgradeFromToItem() = default;
    // Copies just the template references; a new Ref member must be added here and in
    // RemapReferences.
    UpgradeFromToItem(const UpgradeFromToItem& other)
        : Cloneable(other), _itemImage(other._itemImage), _fromToProgress(other._fromToProgress) {}

    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _fromToProgress;

    // Either reference may be unset, and the other part is still filled. The levels are shown as
    // given, without checking their order.
    void Init(const std::string& buildingIconName, std::int32_t fromLevel, std::int32_t toLevel);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_itemImage);
        map(_fromToProgress);
    }
    std::string TypeName() const override { return "UpgradeFromToItem"; }
};

} // namespace Game::Presentation::UI::Popups
