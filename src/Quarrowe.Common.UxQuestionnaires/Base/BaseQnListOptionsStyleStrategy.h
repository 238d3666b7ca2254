/*
 * Maps a selected option's position to a visual change, so a page can call one interface without
 * knowing how its template draws options. Both strategies here send options one to three to a
 * private Select along with the references held for that option, and do nothing for four to six.
 * They differ in what they hold: one keeps two sprites shared by three images, the other a default
 * and a selected object per option. A new selection takes two calls: SetDefaultStyles, then the
 * option.
 */
#pragma once
// How a list of options shows the selected one. A call for one option leaves the others as they
// are: callers set the default styles first.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxQuestionnaires {

// Every method is pure, so a concrete strategy has to answer for all six positions, with an empty
// body where it has fewer options.
class BaseQnListOptionsStyleStrategy : public Engine::Behaviour {
public:
    // Declaring the copy constructor suppresses the implicit default one, so both are spelled out.
    BaseQnListOptionsStyleStrategy() = default;
    BaseQnListOptionsStyleStrategy(const BaseQnListOptionsStyleStrategy&) = default;

    virtual void SetDefaultStyles() = 0;
    virtual void SetStyleOptionOne() = 0;
    virtual void SetStyleOptionTwo() = 0;
    virtual void SetStyleOptionThree() = 0;
    virtual void SetStyleOptionFour() = 0;
    virtual void SetStyleOptionFive() = 0;
    virtual void SetStyleOptionSix() = 0;
};

// Three options, each an image whose sprite is swapped.
class ThreeOptionsSwapSpritesStyleStrategy final
    : public Engine::Cloneable<ThreeOptionsSwapSpritesStyleStrategy, BaseQnListOptionsStyleStrategy> {
public:
    // One pair of sprites serves all three images. Copies of the strategy share them, and
    // RemapReferences passes only the images to the map.
    std::shared_ptr<const Engine::Sprite> _defaultSprite;
    std::shared_ptr<const Engine::Sprite> _selectedSprite;
    Engine::Ref<Engine::Image> _optionOneImage;
    Engine::Ref<Engine::Image> _optionTwoImage;
    Engine::Ref<Engine::Image> _optionThreeImage;

    void SetDefaultStyles() override;
    void SetStyleOptionOne() override { Select(_optionOneImage); }
    void SetStyleOptionTwo() override { Select(_optionTwoImage); }
    void SetStyleOptionThree() override { Select(_optionThreeImage); }
    // Positions beyond the third are ignored: after SetDefaultStyles, such a call leaves no option
    // marked.
    void SetStyleOptionFour() override {}
    void SetStyleOptionFive() override {}
    void SetStyleOptionSix() override {}

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_optionOneImage);
        map(_optionTwoImage);
        map(_optionThreeImage);
    }
    std::string TypeName() const override { return "ThreeOptionsSwapSpritesStyleStrategy"; }

private:
    void Select(const Engine::Ref<Engine::Image>& image) const;
};

// Three options, each a pair of objects (default, selected) of which one shows.
class ThreeOptionsSwitchObjectsStyleStrategy final
    : public Engine::Cloneable<ThreeOptionsSwitchObjectsStyleStrategy, BaseQnListOptionsStyleStrategy> {
public:
    Engine::Ref<Engine::UIRect> _defaultOptionOneObject;
    Engine::Ref<Engine::UIRect> _selectedOptionOneObject;
    Engine::Ref<Engine::UIRect> _defaultOptionTwoObject;
    Engine::Ref<Engine::UIRect> _selectedOptionTwoObject;
    Engine::Ref<Engine::UIRect> _defaultOptionThreeObject;
    Engine::Ref<Engine::UIRect> _selectedOptionThreeObject;

    void SetDefaultStyles() override;
    // Both arguments have the same type, so swapping them would still compile; the order is
    // default, then selected.
    void SetStyleOptionOne() override { Select(_defaultOptionOneObject, _selectedOptionOneObject); }
    void SetStyleOptionTwo() override { Select(_defaultOptionTwoObject, _selectedOptionTwoObject); }
    void SetStyleOptionThree() override { Select(_defaultOptionThreeObject, _selectedOptionThreeObject); }
    void SetStyleOptionFour() override {}
    void SetStyleOptionFive() override {}
    void SetStyleOptionSix() override {}

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_defaultOptionOneObject);
        map(_selectedOptionOneObject);
        map(_defaultOptionTwoObject);
        map(_selectedOptionTwoObject);
        map(_defaultOptionThreeObject);
        map(_selectedOptionThreeObject);
    }
    std::string TypeName() const override { return "ThreeOptionsSwitchObjectsStyleStrategy"; }

private:
    // Static, because the pair passed in is all it needs from the strategy.
    static void Select(const Engine::Ref<Engine::UIRect>& defaultObject, const Engine::Ref<Engine::UIRect>& selected);
};

} // namespace Quarrowe::Common::UxQuestionnaires
