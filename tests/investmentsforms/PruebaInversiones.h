#pragma once
#include "tests/investmentsforms/InversionesPrueba.h"
