#include "Scripts/Game/Debug/LABTest.h"

#include "Engine/Input/Input.h"
#include "System/String.h"

namespace Game::Debug {

namespace {

// The engine's key codes of letters are their lower-case character codes.
constexpr Engine::KeyCode Letter(char lowerCase) { return static_cast<Engine::KeyCode>(lowerCase); }

bool Pressed(char lowerCase) { return Engine::Input::GetKeyDown(Letter(lowerCase)); }

} // namespace

void LABTest::Start() {
    _layoutAnimator = std::make_unique<Animator>(ContentParent.Get(), ElementTemplate.Get(), true, 0.0F, false);
    for (int i = 0; i < GeneratedData; ++i) {
        auto data = std::make_shared<LABData>();
        data->Text = System::String::Format("N{0}", static_cast<long long>(i));
        LabDatas.push_back(std::move(data));
    }
}

LABTest::Data LABTest::At(int index) const {
    if (index < 0 || index >= static_cast<int>(LabDatas.size())) return nullptr;
    return LabDatas[static_cast<std::size_t>(index)];
}

void LABTest::Update() {
    if (!_layoutAnimator) return;
    if (Pressed('a')) {
        if (Data data = At(DataIndex)) _layoutAnimator->AddInstance(data);
    }
    if (Pressed('s')) {
        if (Data data = At(DataIndex)) _layoutAnimator->RemoveInstance(data);
    }
    if (Pressed('d')) _layoutAnimator->RemoveAllInstances();
    if (Pressed('f')) {
        for (const Data& data : LabDatas) _layoutAnimator->AddInstance(data);
    }
    if (Pressed('q')) {
        ++DataIndex;
        if (Data data = At(DataIndex)) _layoutAnimator->AddInstance(data);
    }
    if (Pressed('w')) {
        if (Data data = At(DataIndex)) {
            _layoutAnimator->RemoveInstance(data);
            --DataIndex;
        }
    }
    if (Pressed('e')) _layoutAnimator->SetInstances(LabDatas, true);
}

} // namespace Game::Debug
