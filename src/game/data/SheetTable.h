#pragma once

#include "game/models/CachedBitmapSheet.h"

namespace game {

/// The sheets that are loaded before the title screen opens, in the order of loading.
[[nodiscard]] const std::vector<SheetInfo>& sheetTable();

/// A customer's close-ups, and their whole figure. These are loaded when they are needed.
[[nodiscard]] SheetInfo largeSheetOf(const std::string& clipName);
[[nodiscard]] SheetInfo smallSheetOf(const std::string& clipName);

}  // namespace game
