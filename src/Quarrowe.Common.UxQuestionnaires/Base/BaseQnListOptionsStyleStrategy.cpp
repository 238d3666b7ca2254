/*
 * Marks one of three options as chosen, either by swapping the sprite on its image or by switching
 * between a default and a selected object. In both, Select touches only the option it is given, so
 * SetDefaultStyles has to run first to clear an earlier choice.
 */
#include "Quarrowe.Common.UxQuestionnaires/Base/BaseQnListOptionsStyleStrategy.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxQuestionnaires {

namespace {
// A rect that is unset or gone is skipped.
void Show(const Engine::Ref<Engine::UIRect>& rect, bool visible) {
    if (Engine::UIRect* r = rect.Get()) r->SceneObject()->SetActive(visible);
}
} // namespace

void ThreeOptionsSwapSpritesStyleStrategy::SetDefaultStyles() {
    for (const auto* image : {&_optionOneImage, &_optionTwoImage, &_optionThreeImage}) {
        if (Engine::Image* i = image->Get()) i->SetSprite(_defaultSprite);
    }
}

void ThreeOptionsSwapSpritesStyleStrategy::Select(const Engine::Ref<Engine::Image>& image) const {
    if (Engine::Image* i = image.Get()) i->SetSprite(_selectedSprite);
}

void ThreeOptionsSwitchObjectsStyleStrategy::SetDefaultStyles() {
    Show(_defaultOptionOneObject, true);
    Show(_defaultOptionTwoObject, true);
    Show(_defaultOptionThreeObject, true);
    Show(_selectedOptionOneObject, false);
    Show(_selectedOptionTwoObject, false);
    Show(_selectedOptionThreeObject, false);
}

// Both objects must belong to the same option; nothing here checks it.
void ThreeOptionsSwitchObjectsStyleStrategy::Select(const Engine::Ref<Engine::UIRect>& defaultObject,
                                                    const Engine::Ref<Engine::UIRect>& selected) {
    Show(defaultObject, false);
    Show(selected, true);
}

} // namespace Quarrowe::Common::UxQuestionnaires
