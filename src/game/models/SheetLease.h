#pragma once

#include "game/managers/BitmapManager.h"

namespace game {

/// One counted use of a temporary sheet, given back when the lease ends.
class SheetLease {
public:
    SheetLease(BitmapManager& manager, const SheetInfo& info)
        : manager(manager), held(manager.getTemporarySheet(info)) {}
    SheetLease(const SheetLease&) = delete;
    SheetLease& operator=(const SheetLease&) = delete;
    ~SheetLease() { manager.removeTemporaryUse(held->info().sheetName); }

    [[nodiscard]] const SheetPtr& sheet() const { return held; }

private:
    BitmapManager& manager;
    SheetPtr held;
};

}  // namespace game
