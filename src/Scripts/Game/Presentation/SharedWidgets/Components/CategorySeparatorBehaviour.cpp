/*
 * Keeps a group's label in view by moving it inside its parent. SetSeparator must run first, as it
 * computes the left offset that UpdatePosition compares with the group's edges; it also puts the
 * label back at the group's start.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/CategorySeparatorBehaviour.h"

#include "Engine/Math/Rect.h"
#include "Engine/Screen.h"
#include "Engine/Transform.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::SharedWidgets {

void CategorySeparatorBehaviour::SetSeparator(const std::string& categoryName, int itemsCount) {
    if (Engine::TextComponent* name = _categorySeparatorName.Get()) name->SetText(categoryName);
    SetItemsCount(itemsCount);
    if (auto* layout = _layout.Get()) layout->Align();
    _leftOffsetCurrent = static_cast<float>(_leftOffset);
    if (_leftOffsetWithSafeArea) {
        // The safe area is in screen pixels, so it is divided by the scale before being added: an
        // offset of 20 with an inset of 90 at scale 1.5 gives 80.
        const Engine::UIRect* parent = _parentUIRect.Get();
        const float scale = parent != nullptr ? parent->LossyScale().x : 1.0F;
        _leftOffsetCurrent += Engine::Screen::SafeArea().x / scale;
    }
    if (Engine::UIRect* label = _separatorUIRect.Get()) {
        const Engine::Vector2 position = label->AnchoredPosition();
        label->SetAnchoredPosition(Engine::Vector2{0.0F, position.y});
    }
}

void CategorySeparatorBehaviour::SetItemsCount(int itemsCount) {
    if (Engine::TextComponent* count = _categorySeparatorCount.Get())
        count->SetText(Utils::NumberExtensions::ToCV3Format(itemsCount));
}

void CategorySeparatorBehaviour::UpdatePosition() {
    const Engine::UIRect* parent = _parentUIRect.Get();
    if (!_allowSnapMovement || parent == nullptr) return;
    // World corners are divided by the scale to share a unit with the widths and the offset.
    _cardCornerPositions = parent->GetWorldCorners();
    const float scale = parent->LossyScale().x;
    const float left = _cardCornerPositions[0].x / scale;
    const float right = _cardCornerPositions[3].x / scale;
    const float p = _leftOffsetCurrent;
    const Engine::UIRect* label = _separatorUIRect.Get();
    const float w = label != nullptr ? label->Rect().width : 0.0F;
    const float groupWidth = parent->Rect().width;
    const float screenWidth = static_cast<float>(Engine::Screen::Width()) / scale;
    if (right < 0.0F || left > screenWidth) return;
    // The group's end has passed the sticking point, so the label rests against that end.
    if (right < p) {
        SetLabelX(groupWidth - w);
        return;
    }
    // With p 50 and left -100 the label goes to 150 inside the group, which is 50 on screen. Once
    // right is within p + w neither test holds; the label keeps its place in the group and slides
    // out with it.
    if (left < p && right > p + w) SetLabelX(p - left);
    if (left > p) SetLabelX(0.0F);
}

void CategorySeparatorBehaviour::SetLabelX(float x) {
    if (Engine::UIRect* label = _separatorUIRect.Get()) {
        const Engine::Vector2 position = label->AnchoredPosition();
        label->SetAnchoredPosition(Engine::Vector2{x, position.y});
    }
}

} // namespace Game::Presentation::SharedWidgets
