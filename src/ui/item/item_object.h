// The record that an item window keeps for each cell it shows, and hands to the detail popup.
#pragma once

#include "core/ui_records.h"
#include "engine/geometry.h"

struct KUiItemdObject {
    UiObjectKind kind = UOK_NONE;
    int index = 0;    // into Item, 1 to 511; for shop goods the goods column
    int ordinal = 0;  // 0 when added, -1 once a touch ended on the cell; for shop goods the shop row
    int column = 0;
    int row = 0;  // within the page or box that shows the cell
    int width = 0;
    int height = 0;
    UiContainer container = UOC_NONE;
    engine::Rect rect;  // the cell on the screen, filled when a touch ends on it
};
