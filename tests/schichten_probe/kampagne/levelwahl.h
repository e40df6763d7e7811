// The chooser, whose row names no Qt, using Qt and the window above it.
#pragma once

#include "rekorde/flug.h"
#include <QString>
#include <ui/hauptfenster.h>
