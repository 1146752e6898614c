#pragma once
// Where the annex base reads a table's shape: the program's one table
// description.
#include "core/TablasPrograma.h"
