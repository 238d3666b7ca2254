#pragma once
// The per-frame driver of one convoy, on the train's object. The train calls TrainUpdate once per
// frame; it advances the convoy's life-cycle state and, while the convoy runs, accelerates, brakes
// and moves it, ending the run 0.5 before its next stop or at its path end (past the end by the
// convoy length less its longest vehicle when it may squeeze). It sets no stops itself: the
// train's navigation does, and sends an arrived convoy on.
//
// Two clocks: the distance moved and the countdown of a wait use the time step the caller passes
// (the frame time, or a catch-up step after the game returns from the background); speed changes
// and the ride sound use the engine's frame time.
//
// The convoy is not owned: it belongs to the train's navigation and must outlive the binding
// (Init with null unbinds; an unbound driver does nothing).
#include <string>

#include "Engine/Component.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"

namespace Game::Presentation::Train {

class TrainBehaviour : public Engine::Cloneable<TrainBehaviour> {
public:
    // When on, every TrainUpdate writes the object's name and the convoy's state to the log.
    bool DebugLog = false;

    std::string TypeName() const override { return "TrainBehaviour"; }

    // Binds the convoy and puts it into BuildingTrain.
    void Init(Model::Train::AIConvoyData* data);
    Model::Train::AIConvoyData* ConvoyData() const { return _convoyData; }

    // A state outside the enumeration fails with ArgumentOutOfRangeException.
    void TrainUpdate(float deltaTime);
    // The state's speed rule (standing states stop), then the vehicles placed where the convoy
    // stands by a move of 0.
    void Align();

    // Shortens the move so that the convoy's reference point (its head less the vehicle offset)
    // ends 0.5 before the next stop or at the path end (a move to the stop is never negative); the
    // state the convoy reaches.
    Model::Train::VehicleState ClampMoveDistance(float& moveDistance) const;
    // The distance needed to brake from the current speed to the wanted one at the full rate
    // (top speed over the brake time); 0 when already slower, and when the rate is 0.
    float GetDecelerationDistance(float wantedSpeed) const;

private:
    void BuildStep();
    void RunningStep(float deltaTime);

    Model::Train::AIConvoyData* _convoyData = nullptr;
};

} // namespace Game::Presentation::Train
