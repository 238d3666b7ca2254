#include "Engine/UI/LayoutElement.h"

#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

void LayoutElement::SetDirty() {
    if (auto* rect = dynamic_cast<UIRect*>(Transform())) {
        rect->MarkDirty();
        // Being left out or taken back changes the parent's children, not this rect.
        if (UIRect* parent = rect->ParentRect()) parent->MarkDirty();
    }
}

void LayoutElement::Set(float& field, float value) {
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    _layoutPriority = priority;
    SetDirty();
}

} // namespace Engine
