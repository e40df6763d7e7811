// The main window.
#pragma once

#include "kampagne/levelwahl.h"
#include <QMainWindow>
