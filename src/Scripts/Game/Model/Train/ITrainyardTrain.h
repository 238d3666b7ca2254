#pragma once
// What the rail network needs of a train held at a semaphore: its convoy.
namespace Game::Model::Train {

class AIConvoyData;

class ITrainyardTrain {
public:
    virtual ~ITrainyardTrain() = default;
    virtual AIConvoyData* ConvoyData() const = 0;
};

} // namespace Game::Model::Train
