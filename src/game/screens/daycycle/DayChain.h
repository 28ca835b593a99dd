#pragma once

namespace game {

class GameModule;

/// The way from the between-days panel into the next day.
namespace DayChain {

/// In the order in which they follow one another.
enum class Stop { panel, payday, newCustomer, newTopping };

/// Opens the first screen after `stop` that has something to show; the start of the day always has.
void leadOnFrom(Stop stop, GameModule& gameObj);

}  // namespace DayChain

}  // namespace game
