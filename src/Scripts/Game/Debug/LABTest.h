#pragma once
// The layout animator's test harness: a pooled layout animator of LabElementTest rows over its
// content parent, driven by keys. A adds the entry at DataIndex, S removes it, D removes all, F adds
// every entry, Q steps the index up and adds, W removes and steps the index down, E replaces the
// set by all entries with their fade-in. A key whose index falls outside the list does nothing.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/LayoutAnimators.h"
#include "Scripts/Game/Debug/SmallDebugBehaviours.h"

namespace Game::Debug {

// How the layout animator names an entry in its messages.
inline std::string ToString(const LABData& data) { return data.Text; }

class LABTest final : public Engine::Cloneable<LABTest, Engine::Behaviour> {
public:
    // Entries are told apart by identity, as the animator holds each once.
    using Data = std::shared_ptr<LABData>;
    using Animator = Quarrowe::Common::UxLibrary::LayoutAnimatorPooled<LabElementTest, Data>;

    LABTest() = default;
    // A copy keeps the scene's fields; it makes its own animator and entries when it starts.
    LABTest(const LABTest& other)
        : Cloneable(other), ContentParent(other.ContentParent), ElementTemplate(other.ElementTemplate),
          GeneratedData(other.GeneratedData) {}
    LABTest& operator=(const LABTest&) = delete;

    Engine::Ref<Engine::Transform> ContentParent;
    Engine::Ref<LabElementTest> ElementTemplate;
    std::vector<Data> LabDatas;
    int DataIndex = 0;
    int GeneratedData = 100;

    Animator* LayoutAnimator() const noexcept { return _layoutAnimator.get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(ContentParent);
        map(ElementTemplate);
    }
    std::string TypeName() const override { return "LABTest"; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _layoutAnimator.reset(); }

private:
    // The entry at the index; null outside the list.
    Data At(int index) const;

    std::unique_ptr<Animator> _layoutAnimator;
};

} // namespace Game::Debug
