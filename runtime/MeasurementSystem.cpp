#include "MeasurementSystem.h"

#include "ThreadGlobals.h"

bool IsMetric() { return GetThreadGlobals()->m_SpoolerInfo.GetMeasurementSystem() == 1; }
