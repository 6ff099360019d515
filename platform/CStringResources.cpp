// CString's string-resource loading, through MFC's current resource module.
#include "AfxResourceHandle.h"
#include "CString.h"
#include "Resources.h"

BOOL CString::LoadString(UINT id) {
    // A string that cannot be loaded leaves the text empty, never stale.
    const char16_t* text = nullptr;
    int length = LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text) {
        m_str.clear();
        return FALSE;
    }
    m_str.assign(text, static_cast<size_t>(length));
    return TRUE;
}
