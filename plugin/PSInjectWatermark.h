// Prints the user's watermark text: a DrawWaterMark procedure defined once
// per job in the prolog, called on each qualifying page before its content
// (background) or after it (foreground). Everything comes from the
// watermark setting.
#pragma once

#include <cstdint>

#include "CString.h"
#include "InsertPDLBase.h"

class PSInjectWatermark : public CInsertPDLBase {
public:
    PSInjectWatermark();
    ~PSInjectWatermark() override;
    BOOL InjectPostscript(DWORD dwIndex, COutputFile* pFile, int iPageNr) override;

    // The text as the inside of a PostScript string: backslashes doubled,
    // then both parentheses escaped; nothing else changes.
    static CString EscapeText(const CString& text);
    // The grey level of a colour code ("0.86", "0.58", "0.39", "0.0").
    static CString GreyLevel(uint32_t colourCode);
};
