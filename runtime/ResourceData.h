// Raw bytes of custom resources, by kind from the current resource module or
// by id from a named module. The bytes are returned as they are stored.
#pragma once

#include <string>

#include "WinTypes.h"

// The resource id of a kind: 0-4 give 18018-18022; 5 the id of the
// module's language code (18000 for a code without its own resource); any
// other kind 0, which names no resource.
int ResourceIdForKind(int kind, const std::string& languageCode);

// Resource ResourceIdForKind(kind, the module's language code) of type
// `resourceType` in the current resource module. False, with `data`
// untouched, when it is missing or empty.
bool LoadResourceData(int kind, const std::u16string& resourceType, std::string& data);

// Resource `resourceId` of type `resourceType` in `moduleFile` (loaded for
// the call and freed again), or in the current resource module when
// `moduleFile` is empty. True when a non-empty resource was copied (and the
// module, when loaded, was freed).
bool LoadResourceToString(const std::u16string& moduleFile, WORD resourceId, const std::u16string& resourceType,
                          std::string& data);
