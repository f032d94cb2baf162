#pragma once

// The fixed balance of the game, in `game::tables`. Every table is numbered from 1.
#include "economy/ItemTables.h"
#include "economy/KindTables.h"
#include "economy/ProgressTables.h"
#include "economy/VaultTables.h"
