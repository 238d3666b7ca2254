#pragma once
// Gives one material slot of a renderer a rust and dirt amount from a three-step level: through
// the slot's property block with instancing (the shared material stays untouched), else on the
// renderer's own copy of the slot's material.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"

namespace Game::Presentation::Rendering {

enum class RustLevel : int { Clean = 0, Normal = 1, Rusty = 2 };

class InstancedRust final : public Engine::Cloneable<InstancedRust> {
public:
    static constexpr const char* AddDirtName = "_add_dirt";
    static constexpr const char* AddRustName = "_add_rust";
    // Shader property ids, looked up once per process.
    static int AddDirt();
    static int AddRust();

    struct Amounts {
        float rust = 0.0F;
        float dirt = 0.0F;
    };
    // The level's amounts; a value outside the levels logs "RustLevel {0} not implemented" and
    // gives 0.35 for both.
    static Amounts AmountsOf(Rendering::RustLevel level);

    Engine::Ref<Engine::Renderer> renderer;
    int MaterialIndex = 0;
    Rendering::RustLevel RustLevel = Rendering::RustLevel::Normal;
    bool IsUsingInstancing = false;

    void SetRust();

    std::string TypeName() const override { return "InstancedRust"; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(renderer); }

protected:
    void Awake() override { SetRust(); }
};

} // namespace Game::Presentation::Rendering
