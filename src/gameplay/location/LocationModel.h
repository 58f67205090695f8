#pragma once
// The location screen's model: it holds nothing (the controller keeps its state in the saved
// progress); bound so that the screen has the controller, view and model of every screen.
namespace game::gameplay {

class LocationModel {};

}  // namespace game::gameplay
