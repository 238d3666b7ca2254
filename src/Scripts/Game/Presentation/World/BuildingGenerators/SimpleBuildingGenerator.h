#pragma once
// A story stacker: a scalable core as high as its stories, a repeated part per story and the roof
// on top.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

class SimpleBuildingGenerator : public Engine::Cloneable<SimpleBuildingGenerator> {
public:
    Engine::Ref<Engine::Transform> Scalable;
    Engine::Ref<Engine::Transform> Repeatable;
    Engine::Ref<Engine::Transform> RepeatableContainer;
    Engine::Ref<Engine::Transform> Roof;
    int OneStoryHeight = 3;
    int Stories = 1;

    void Generate();
    void AddStory();
    // Never below one story.
    void RemoveStory();
    void Clear();
    void PlaceRoof();
    void ClearAll();

    std::string TypeName() const override { return "SimpleBuildingGenerator"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Scalable);
        map(Repeatable);
        map(RepeatableContainer);
        map(Roof);
    }
};
