#pragma once
// A rail point's traffic light view: green while the point is free, red while it is occupied.
namespace Game::Model::Trainyard {

class ITrafficLight {
public:
    virtual ~ITrafficLight() = default;
    virtual void SetLights(bool isGreen) = 0;
};

} // namespace Game::Model::Trainyard
