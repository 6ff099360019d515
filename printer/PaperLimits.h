// The smallest and largest sheet of a device, with the unit its four limits
// are given in. Also the building block of the trimming capabilities, whose
// record layout callers read as 32-bit words, so the layout is fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "MeasureUnit.h"

struct PaperLimits {
    double m_dMinWidth = 0.0;
    double m_dMaxWidth = 0.0;
    double m_dMinLength = 0.0;
    double m_dMaxLength = 0.0;
    MeasureUnit m_eUnit = MEASUREUNIT_TENTH_MM;
};

static_assert(sizeof(PaperLimits) == 40, "four doubles, the unit and the tail padding");
static_assert(offsetof(PaperLimits, m_eUnit) == 32, "unit after the four limits");
