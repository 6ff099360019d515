#include "ModuleVersion.h"

#include <cstring>
#include <new>

#include "ModuleVersionTexts.h"
#include "VersionInfo.h"

namespace t = versiontext;

namespace {

const WORD kDefaultCodePage = 1252;

}  // namespace

CModuleVersion::CModuleVersion() : VS_FIXEDFILEINFO{} {}

CModuleVersion::~CModuleVersion() { ReleaseBlock(); }

void CModuleVersion::ReleaseBlock() {
    delete[] m_pVersionBlock;
    m_pVersionBlock = nullptr;
}

BOOL CModuleVersion::InitVersionInfo(CString moduleFileName) {
    m_wCodePage = kDefaultCodePage;
    static_cast<VS_FIXEDFILEINFO&>(*this) = VS_FIXEDFILEINFO{};
    // The strings of a file read before must not answer for this one, also
    // when this one cannot be read.
    ReleaseBlock();

    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(moduleFileName, &handle);
    if (size == 0) return FALSE;

    BYTE* block = new (std::nothrow) BYTE[size];
    if (!block) return FALSE;
    std::memset(block, 0, size);
    if (!GetFileVersionInfoW(moduleFileName, handle, size, block)) {
        // A block that was not read holds nothing to query.
        delete[] block;
        return FALSE;
    }
    m_pVersionBlock = block;

    LPVOID fixed = nullptr;
    UINT fixedLength = 0;
    if (!VerQueryValueW(m_pVersionBlock, t::kRootQuery, &fixed, &fixedLength) || !fixed ||
        fixedLength < sizeof(VS_FIXEDFILEINFO))
        return FALSE;
    std::memcpy(static_cast<VS_FIXEDFILEINFO*>(this), fixed, sizeof(VS_FIXEDFILEINFO));

    LPVOID translation = nullptr;
    UINT translationLength = 0;
    if (VerQueryValueW(m_pVersionBlock, t::kTranslationQuery, &translation, &translationLength) && translation &&
        translationLength >= sizeof(DWORD)) {
        DWORD first = 0;
        std::memcpy(&first, translation, sizeof first);
        m_wLanguage = LOWORD(first);
        m_wCodePage = HIWORD(first);
    }
    return dwSignature == VS_FFI_SIGNATURE ? TRUE : FALSE;
}

CString CModuleVersion::GetStringValue(LPCWSTR key) const {
    if (!m_pVersionBlock || !key) return CString();
    CString query;
    if (!query.Format(t::kStringQueryFormat, static_cast<unsigned>(m_wLanguage), static_cast<unsigned>(m_wCodePage),
                      key))
        return CString();
    LPVOID found = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(m_pVersionBlock, query, &found, &length)) return CString();

    CString value;
    if (found && length > 0) {
        // The text ends at its first NUL, and never past the length the
        // block gives for it.
        const auto* text = static_cast<const char16_t*>(found);
        int n = 0;
        while (static_cast<UINT>(n) < length && text[n] != u'\0') ++n;
        value = CString(text, n);
    }
    if (CString(key) == t::kProductVersion) value.Replace(u',', u'.');
    return value;
}
