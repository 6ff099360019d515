#include "Registry.h"

#include "LocalMachineString.h"
#include "Log.h"
#include "PersistenceTexts.h"

CRegistry::CRegistry() { Log(LOG_INFO, 0, persisttext::kRegistryConstructor, u""); }

CRegistry::~CRegistry() { Log(LOG_INFO, 0, persisttext::kRegistryDestructor, u""); }

bool CRegistry::GetLocalMachineString(const std::u16string& subKey, const std::u16string& valueName, CString& value) {
    return ReadLocalMachineString(subKey, valueName, value);
}
