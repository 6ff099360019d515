// Every setting value type, for code that handles all 108 items at once
// (item creation, the size checks of the record lists).
#pragma once

#include "ColourProfiles.h"
#include "ColourTypes.h"
#include "FinishingTypes.h"
#include "JobTypes.h"
#include "LayoutTypes.h"
#include "MediaListValueTypes.h"
#include "MediaRecords.h"
#include "MediaValueTypes.h"
#include "PageProgrammerValueType.h"
#include "PerfectBindingType.h"
#include "PrinterTypes.h"
#include "TabCaptionValueType.h"
#include "TemplateTypes.h"
