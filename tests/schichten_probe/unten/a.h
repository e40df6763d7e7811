// The bottom layer reaching up, and reading a file.
#pragma once

#include "oben/b.h"

#include <cstdio>

inline std::FILE* lies() { return std::fopen("a.txt", "r"); }
