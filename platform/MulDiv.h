// MulDiv: a * b / c with a 64-bit intermediate, rounded to the nearest
// integer with halves away from zero; -1 when c is 0 or the result does not
// fit in 32 bits.
#pragma once

#include "WinTypes.h"

int MulDiv(int number, int numerator, int denominator);
