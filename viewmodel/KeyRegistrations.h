// One registration function per key group: each adds the converters of its
// keys (or lists) to the table it is given. RegisterAllConverters calls them
// all, in the order below, once per process. Each group's function lives in
// the group's own file.
#pragma once

#include "KeyConverter.h"

// The view model's own keys: the setters of the ten image-shift page-range
// keys.
void RegisterDispatchKeys(KeyTable& table);

// Value keys, by group.
void RegisterLayoutKeys(KeyTable& table);        // orientation, paper, layout, booklet, scaling, preview
void RegisterMediaKeys(KeyTable& table);         // media selection, covers, unknown media
void RegisterPageProgramKeys(KeyTable& table);   // page programme, tab captions
void RegisterImageShiftKeys(KeyTable& table);    // image shift (getters of the page ranges too), alignment
void RegisterImageQualityKeys(KeyTable& table);  // conversion, brightness, contrast, halftone, resolution
void RegisterColourKeys(KeyTable& table);        // presets, colour management, colour and info bars
void RegisterWatermarkKeys(KeyTable& table);
void RegisterFinishingKeys(KeyTable& table);     // binding, punching, folding, trimming
void RegisterOutputKeys(KeyTable& table);        // collation, stacking, directions, copies, delivery
void RegisterJobKeys(KeyTable& table);           // job name, accounting, print method, mailbox
void RegisterConnectionKeys(KeyTable& table);    // language, names, SNMP, configuration, status
void RegisterPostScriptKeys(KeyTable& table);    // PostScript options, dialog requests, templates

// List keys: the lists a user interface fetches, and those it (or the
// printer) reports.
void RegisterDynamicLists(ListTable& table);
void RegisterReportedLists(ListTable& table);
