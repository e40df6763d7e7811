// The settings file, the one header of ui/ the editor may use.
#pragma once

#include <QSettings>
