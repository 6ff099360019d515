// Whether the user measures in metric units, as the calling thread's
// spooler information has read it from the user's locale (once per thread).
#pragma once

bool IsMetric();
