// The process-wide objects of the profile XML parser: the white-space set,
// the delimiter set and the lock held while a whole file is loaded or saved.
// The library builds one object in its static order and destroys it at
// unload; code that runs outside that time (tests, or another static
// object's constructor) gets a fallback object with the same contents that
// lives as long as the process.
#pragma once

#include "CString.h"
#include "Sync.h"

class CXMLmarkupStatics {
public:
    CXMLmarkupStatics();
    ~CXMLmarkupStatics();
    CXMLmarkupStatics(const CXMLmarkupStatics&) = delete;
    CXMLmarkupStatics& operator=(const CXMLmarkupStatics&) = delete;

    const CString& Whitespace() const { return m_strWhitespace; }
    const CString& Delimiters() const { return m_strDelimiters; }
    CCriticalSection& FileLock() { return m_fileLock; }

    // The library's object while it lives, else the fallback.
    static CXMLmarkupStatics& Current();

private:
    struct FallbackTag {};
    explicit CXMLmarkupStatics(FallbackTag);

    CString m_strWhitespace;
    CString m_strDelimiters;
    CCriticalSection m_fileLock;
};
