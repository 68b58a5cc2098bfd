#include "game/item_windows.h"

void ItemWindows::SubscribeDescriptions() {}

void ItemWindows::OpenDesc(int, const KUiItemdObject&, int, int) {}

void ItemWindows::OpenCustomDesc(const GameText&, engine::Vec2) {}

void ItemWindows::OpenLinkedItemDesc(int) {}
