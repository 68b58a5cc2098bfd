// The handlers behind the core shell's numbered calls, one source file a concern.
#pragma once

#include <vector>

#include "core/shell_codes.h"

class KItem;

using OperationHandlers = ShellHandlers<OperationFamily>;
using QueryHandlers = ShellHandlers<QueryFamily>;
using TeamOperationHandlers = ShellHandlers<TeamOperationFamily>;

void AddPlayerOperations(OperationHandlers& handlers);
void AddItemOperations(OperationHandlers& handlers);
void AddPlayerQueries(QueryHandlers& handlers);
void AddItemQueries(QueryHandlers& handlers);
void AddTeamOperations(TeamOperationHandlers& handlers);

// The player's item that a record names, or null.
const KItem* OwnItem(const KUiObjAtRegion& object);

std::vector<KUiShopGoods> ListShopGoods(int perPage);

// For the functions that count their records when given no room, and fill it otherwise.
template <typename Record, typename Fill>
std::vector<Record> CollectRecords(Fill fill) {
    std::vector<Record> records;
    records.resize(fill(records));
    if (!records.empty()) fill(records);
    return records;
}
