#pragma once
// Fades its target graphic in each time it is enabled: alpha 0, then a tween to the alpha the
// graphic had when the component was created.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Graphic.h"

namespace Quarrowe::Common::Utils {

class FadeInGraphic : public Engine::Cloneable<FadeInGraphic> {
public:
    Engine::Ref<Engine::Graphic> Target;
    float Duration = 0.4F;

    // The defaults of a newly added component: Target becomes the graphic
    // on the component's own object. Scene builders call it before setting fields.
    static void ApplyEditorDefaults(FadeInGraphic& component);

    float InitialAlpha() const noexcept { return _initialAlpha; }

    std::string TypeName() const override { return "FadeInGraphic"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(Target); }

private:
    float _initialAlpha = 1.0F;
};

} // namespace Quarrowe::Common::Utils
