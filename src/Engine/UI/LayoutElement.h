#pragma once
// Overrides the sizes the layout reads for its object, or takes the object out of its parent's
// layout. Every size defaults to -1 (no opinion); the priority defaults to 1, above the built-in
// elements (groups, texts, images), which report 0.
#include "Engine/Component.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

class LayoutElement : public Cloneable<LayoutElement>, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;

    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    void SetMinWidth(float value) { Set(_minWidth, value); }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    void SetLayoutPriority(int priority);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _layoutPriority; }

    std::string TypeName() const override { return "LayoutElement"; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.0F;
    float _minHeight = -1.0F;
    float _preferredWidth = -1.0F;
    float _preferredHeight = -1.0F;
    float _flexibleWidth = -1.0F;
    float _flexibleHeight = -1.0F;
    int _layoutPriority = 1;
};

} // namespace Engine
