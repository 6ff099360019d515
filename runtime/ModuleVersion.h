// The version resource of a module file: its fixed version information and
// the texts of its string table ("Product Name", "Product Version", ...).
// Instances are short-lived locals of their callers; nothing is shared.
#pragma once

#include "CString.h"
#include "ResourceSet.h"  // VS_FIXEDFILEINFO
#include "WinTypes.h"

class CModuleVersion : public VS_FIXEDFILEINFO {
public:
    CModuleVersion();
    virtual ~CModuleVersion();
    CModuleVersion(const CModuleVersion&) = delete;
    CModuleVersion& operator=(const CModuleVersion&) = delete;

    // Reads the version block of the file at the full path `moduleFileName`
    // (a block read before is dropped first). TRUE when the block was read
    // and its fixed information carries the signature; a block with another
    // signature answers FALSE but its string table can still be read.
    BOOL InitVersionInfo(CString moduleFileName);

    // The value of `key` in the string table of the block's translation
    // (code page 1252 when the block has no translation); empty without a
    // block or without the key. Commas of "Product Version" read as dots.
    CString GetStringValue(LPCWSTR key) const;

private:
    void ReleaseBlock();

    BYTE* m_pVersionBlock = nullptr;
    // A block without a translation is read in U.S. English; a later file
    // without one keeps the language of the file read before it.
    WORD m_wLanguage = 0x0409;
    WORD m_wCodePage = 1252;
};
