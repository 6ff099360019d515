#include "Registry.h"

#include "Log.h"
#include "PersistenceTexts.h"

CRegistry::CRegistry() { Log(LOG_INFO, 0, persisttext::kRegistryConstructor, u""); }

CRegistry::~CRegistry() { Log(LOG_INFO, 0, persisttext::kRegistryDestructor, u""); }
