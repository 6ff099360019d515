// Registrations that add nothing. Each is weak, so a key group's own
// definition replaces it at link time; until then the group's keys are
// simply unknown to the dispatch.
#include "KeyRegistrations.h"

#define CADRE_EMPTY_REGISTRATION(name, Table) \
    __attribute__((weak)) void name(Table&) {}

CADRE_EMPTY_REGISTRATION(RegisterLayoutKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterMediaKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterPageProgramKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterImageShiftKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterImageQualityKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterColourKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterWatermarkKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterFinishingKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterOutputKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterJobKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterConnectionKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterPostScriptKeys, KeyTable)
CADRE_EMPTY_REGISTRATION(RegisterDynamicLists, ListTable)
CADRE_EMPTY_REGISTRATION(RegisterReportedLists, ListTable)

#undef CADRE_EMPTY_REGISTRATION
