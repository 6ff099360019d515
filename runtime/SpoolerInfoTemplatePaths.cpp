// The spooler information's template folders: the renderer's folders under
// the user's template folder of the driver information.
#include "DriverInfo.h"
#include "DriverInfoHooks.h"
#include "DriverInfoTexts.h"
#include "Files.h"
#include "Log.h"
#include "SpoolerInfo.h"

namespace t = drivertext;

CString CSpoolerInfo::GetUserTemplatePath() {
    if (m_strUserTemplatePath.IsEmpty()) {
        const CString userPath = CDriverInfo::Instance().GetUserPath();
        // Without a user's template folder there is no place for the
        // renderer's: a bare folder name would land in the current directory.
        if (!userPath.IsEmpty()) {
            m_strUserTemplatePath = userPath + HookedCadreTemplateDirectoryName();
            CreateDirectoryW(m_strUserTemplatePath, nullptr);
            m_strUserTemplatePath += u'\\';
        }
    }
    Log(LOG_INFO, 0, t::kGetUserTemplatePath, t::kPath, m_strUserTemplatePath);
    return m_strUserTemplatePath;
}

CString CSpoolerInfo::GetOldUserTemplatePath() {
    if (m_strOldUserTemplatePath.IsEmpty()) {
        const CString oldName = HookedOldCadreTemplateDirectoryName();
        // No older folder name means no older folder, not the user's
        // template folder itself.
        if (!oldName.IsEmpty()) {
            const CString userPath = CDriverInfo::Instance().GetUserPath();
            if (!userPath.IsEmpty()) {
                m_strOldUserTemplatePath = userPath + oldName;
                if (GetFileAttributesW(m_strOldUserTemplatePath) != INVALID_FILE_ATTRIBUTES)
                    m_strOldUserTemplatePath += u'\\';
                else
                    m_strOldUserTemplatePath.Empty();
            }
        }
    }
    Log(LOG_INFO, 0, t::kGetOldUserTemplatePath, t::kPath, m_strOldUserTemplatePath);
    return m_strOldUserTemplatePath;
}
