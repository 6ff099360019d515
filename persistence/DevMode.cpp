#include "DevMode.h"

#include "Log.h"
#include "PersistenceTexts.h"

CDevMode::CDevMode() { Log(LOG_INFO, 0, persisttext::kDevModeConstructor, u""); }

CDevMode::~CDevMode() { Log(LOG_INFO, 0, persisttext::kDevModeDestructor, u""); }
