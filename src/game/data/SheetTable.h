#pragma once

#include "game/models/CachedBitmapSheet.h"

namespace game {

/// The sheets that are loaded before the title screen opens, in the order of loading.
[[nodiscard]] const std::vector<SheetInfo>& sheetTable();

}  // namespace game
