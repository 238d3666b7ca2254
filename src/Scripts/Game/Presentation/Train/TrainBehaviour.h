#pragma once
// The per-frame driver of one convoy, on the train's object. The train calls TrainUpdate once per
// frame; it advances the convoy's life-cycle state and, while the convoy runs, accelerates, brakes
// and moves it, ending the run 0.5 before its next stop or at its path end (past the end by the
// convoy length less its longest vehicle when it may squeeze). It sets no stops itself: the
// train's navigation does, and sends an arrived convoy on.
//
// The convoy is not owned: it belongs to the train's navigation and must outlive the binding
// (Init with null unbinds; an unbound driver does nothing).
#include <string>

#include "Engine/Component.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"

namespace Game::Presentation::Train {

class TrainBehaviour : public Engine::Cloneable<TrainBehaviour> {
public:
    std::string TypeName() const override { return "TrainBehaviour"; }

    // Binds the convoy and puts it into BuildingTrain.
    void Init(Model::Train::AIConvoyData* data);
    Model::Train::AIConvoyData* ConvoyData() const { return _convoyData; }

    void TrainUpdate(float deltaTime);
    // Re-places the vehicles on the path where the convoy stands.
    void Align();

    // Shortens the move to the next stop (less 0.5) or the path end; the state the convoy reaches.
    Model::Train::VehicleState ClampMoveDistance(float& moveDistance) const;
    // The distance needed to brake from the current speed to the wanted one at the full rate.
    float GetDecelerationDistance(float wantedSpeed) const;

private:
    void RunningStep(float deltaTime);

    Model::Train::AIConvoyData* _convoyData = nullptr;
};

} // namespace Game::Presentation::Train
