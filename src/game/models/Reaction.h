#pragma once

namespace game {

/// What a customer makes of a sundae, from the best to the worst.
enum class Reaction { overjoyed, happy, worried, upset, pissed };

}  // namespace game
