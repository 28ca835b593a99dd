#pragma once

namespace game {

/// The build station's three machines, each with a pour meter.
enum class Machine { iceCream, mixable, syrup };

/// How well a pour that earned a meter bonus was timed, worst first.
enum class MeterGrade { good, great, awesome };

/// A customer's award seal. Levels are counted with (each raises points and tips), so they are plain numbers.
namespace Seal {
inline constexpr int none = 0;
inline constexpr int bronze = 1;
inline constexpr int silver = 2;
inline constexpr int gold = 3;
}  // namespace Seal

/// The most stars that a customer holds: the next one turns them into a seal.
inline constexpr int maxCustomerStars = 4;

/// The four part scores of a served order, each from 0 to 100.
struct PartScores {
    int waiting = 0;
    int building = 0;
    int mixing = 0;
    int topping = 0;
};

}  // namespace game
