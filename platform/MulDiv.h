// MulDiv: a * b / c with a 64-bit intermediate, rounded to the nearest
// integer with halves away from zero; -1 when c is 0 or the result does not
// lie within -2147483647 .. 2147483647.
#pragma once

#include "WinTypes.h"

int MulDiv(int number, int numerator, int denominator);
