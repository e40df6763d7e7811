// A record, using the rules as its row grants.
#pragma once

#include "game/spiel.h"
