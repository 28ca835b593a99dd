#pragma once

#include <vector>

#include "game/data/CustomerOrder.h"

namespace game {
class Cup;
class GameModule;
class Ticket;
}  // namespace game

namespace playtest {

/// One open ticket, and the cup that is on its way to becoming that sundae.
struct Job {
    const game::Ticket* ticket = nullptr;
    game::CustomerOrder order;
    const game::Cup* cup = nullptr;  ///< none until one is started
};

/// One placeable of an order.
struct Garnish {
    std::string type;
    int side = 0;  ///< -1 left, 0 centre, 1 right
};

/// In the order in which they are dropped.
[[nodiscard]] std::vector<Garnish> garnishesOf(const game::CustomerOrder& order);
/// Negative for a cup that has blended too long.
[[nodiscard]] int framesLeftToBlend(const game::Cup& cup, const game::CustomerOrder& order);

/// Which cup is meant for which ticket. It is worked out from what is in the cups, so it needs no memory of who made
/// them; a cup that can become no ticket's sundae has no job, and belongs in the trash.
class Worksheet {
public:
    explicit Worksheet(const game::GameModule& game);

    [[nodiscard]] const Job* jobOf(const game::Cup* cup) const;
    /// The oldest ticket that has no cup yet.
    [[nodiscard]] const Job* firstUnstarted() const;

private:
    enum class Stage { unblended, blended, finished };

    void assign(const game::Cup* cup, Stage stage);
    [[nodiscard]] static bool canBecome(const game::Cup& cup, Stage stage, const game::CustomerOrder& order);

    std::vector<Job> jobs;
    bool takesAnyCup;
};

}  // namespace playtest
