/*
 * Turns a rust level into two shader values and writes them to one material slot. Awake runs
 * SetRust, which checks the slot, gets the values from AmountsOf and takes one of two write paths.
 * Later changes to the fields show only after another SetRust.
 */
#include "Scripts/Game/Presentation/Rendering/InstancedRust.h"

#include <exception>

#include "Engine/Logger.h"
#include "Engine/Material.h"
#include "Engine/SceneObject.h"
#include "System/String.h"

namespace Game::Presentation::Rendering {

namespace {

void Warn(const std::string& message) { Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning, message); }

} // namespace

int InstancedRust::AddDirt() {
    // The static local runs the lookup on the first call and keeps the id for later ones.
    static const int id = Engine::Shader::PropertyToID(AddDirtName);
    return id;
}

int InstancedRust::AddRust() {
    static const int id = Engine::Shader::PropertyToID(AddRustName);
    return id;
}

InstancedRust::Amounts InstancedRust::AmountsOf(Rendering::RustLevel level) {
    switch (level) {
    case Rendering::RustLevel::Clean: return {0.0F, 0.0F};
    case Rendering::RustLevel::Normal: return {0.35F, 0.35F};
    case Rendering::RustLevel::Rusty: return {1.0F, 0.75F};
    }
    // Reached only by a number outside the enum, such as a cast 3; the fallback equals Normal.
    Warn(System::String::Format("RustLevel {0} not implemented", static_cast<int>(level)));
    return {0.35F, 0.35F};
}

void InstancedRust::SetRust() {
    Engine::Renderer* target = renderer.Get();
    // A missing renderer throws, while a slot out of range below only warns and leaves the
    // renderer as it was.
    if (target == nullptr) throw System::NullReferenceException();
    const int count = target->MaterialCount();
    if (MaterialIndex < 0 || MaterialIndex >= count) {
        Warn(System::String::Format("Material index {0} is out of range for {1}! (There are only {2} material(s))",
                                    MaterialIndex, SceneObject()->Name(), count));
        return;
    }
    const Amounts amounts = AmountsOf(RustLevel);
    if (IsUsingInstancing) {
        try {
            Engine::MaterialPropertyBlock block;
            // The slot's block is read first and written back with two values changed, so that
            // other properties set in it are kept.
            target->GetPropertyBlock(block, MaterialIndex);
            block.SetFloat(AddRust(), amounts.rust);
            block.SetFloat(AddDirt(), amounts.dirt);
            target->SetPropertyBlock(block, MaterialIndex);
        } catch (const std::exception& failure) {
            Warn(System::String::Format("Failed to set property block for {0}:{1}", SceneObject()->Name(),
                                        std::string(failure.what())));
        }
        return;
    }
    if (Engine::Material* material = target->GetMaterial(MaterialIndex)) {
        material->SetFloat(AddRust(), amounts.rust);
        material->SetFloat(AddDirt(), amounts.dirt);
    }
}

} // namespace Game::Presentation::Rendering
