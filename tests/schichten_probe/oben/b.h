// The layer above, using one that is not in the table.
#pragma once

#include "unten/a.h"
#include "seite/c.h"
