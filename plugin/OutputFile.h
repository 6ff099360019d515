// The output buffer of one injection call: the plug-in's own code and the
// injectors append wide text, and the whole is drained once as UTF-8 into
// the spool stream. A buffer of the kind with a ticket also owns the call's
// job ticket, made when it is first asked for (a job asks at one injection
// point only); when the ticket holds text (only after it was generated),
// that text is put in front of everything else when the bytes are built.
#pragma once

#include <memory>

#include "CString.h"

class CTicket;

class COutputFile {
public:
    // Kind of buffer: 0 owns a new job ticket, any other kind none.
    enum { KIND_WITH_TICKET = 0, KIND_WITHOUT_TICKET = 1 };

    COutputFile();
    explicit COutputFile(int kind);
    virtual ~COutputFile();
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;

    // Appends text. Text appended after the bytes were built does not reach
    // them.
    virtual void Write(CString text);

    // The buffer's ticket, made on the first request; null for a buffer of
    // the kind without one.
    CTicket* GetTicket();

    // The UTF-8 bytes (not NUL-terminated, valid while the buffer lives);
    // null while the text is empty. Builds them on the first request.
    const char* Read();
    // The number of UTF-8 bytes; builds them on the first request.
    int GetSize();

    // The collected wide text (the ticket text is in it once built).
    const CString& Text() const { return m_strText; }

private:
    void InitMultiByteCharBuffer();
    bool IsBuilt() const { return m_pUtf8 != nullptr || m_iUtf8Size != 0; }

    bool m_bWithTicket = false;
    std::unique_ptr<CTicket> m_pTicket;
    CString m_strText;
    std::unique_ptr<char[]> m_pUtf8;
    int m_iUtf8Size = 0;
    bool m_bTicketAdded = false;
};

// The kind the dispatcher creates; it only adds its own log line at the end.
class CPSOutputFile : public COutputFile {
public:
    explicit CPSOutputFile(int kind);
    ~CPSOutputFile() override;
};
