// One formatted text into an injection's output buffer.
#pragma once

#include "CString.h"
#include "OutputFile.h"

template <class... A>
void WriteFormat(COutputFile* pFile, const char16_t* format, const A&... args) {
    CString text;
    text.Format(format, args...);
    pFile->Write(text);
}
