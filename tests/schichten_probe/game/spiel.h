// The rules reaching up to the records, in angle brackets.
#pragma once

#include <rekorde/flug.h>
#include <vector>
