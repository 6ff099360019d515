// A job ticket in general: the page-description type it describes, its
// finished text and the XML writer it is written with. The output buffer of
// every injection call owns one ticket; only at the injection point of the
// PostScript header does the dispatcher set the type and generate it, and
// the buffer then puts GetText() before everything else it writes.
#pragma once

#include <string>

#include "WinStructs.h"
#include "XmlMarkup.h"

class CTicket {
public:
    // Page-description types; the system only ever sets 1.
    enum EPdlType { PDL_NONE = 0, PDL_POSTSCRIPT = 1, PDL_PCL = 2, PDL_XPS = 3, PDL_POSTSCRIPT_ALT = 4 };

    // Type 0, empty text; the writer's document is started (declaration,
    // UTF-8) by its construction.
    CTicket();
    virtual ~CTicket();
    CTicket(const CTicket&) = delete;
    CTicket& operator=(const CTicket&) = delete;

    // Writes the whole ticket into the writer and keeps its text. Called
    // once, on a fresh ticket.
    virtual void Generate() = 0;

    void SetPdlType(int type) { m_iPdlType = type; }
    int GetPdlType() const { return m_iPdlType; }

    // A copy of the finished ticket; empty until Generate ran.
    std::u16string GetText() const { return m_strText; }

    // The job's submission time in the computer's local time, or the
    // rendering computer's UTC time when the spooler cannot tell it (each
    // fallback logged). Returns `time`.
    SYSTEMTIME& GetJobTime(SYSTEMTIME& time);
    // The same instant in UTC: the spooler's submission time, or the
    // rendering computer's time when the spooler cannot tell it. This is
    // what the audit pool stamps (its time stamps are marked as UTC).
    SYSTEMTIME& GetJobTimeUtc(SYSTEMTIME& time);

    // Writes the document that Generate parsed back to a file (Windows
    // path); false, with a WARN line, when that fails.
    bool Save(const std::u16string& path);

    // The job name setting (item 33).
    std::u16string GetJobName() const;

protected:
    XMLMarkup* Writer() { return &m_xmlWriter; }
    void SetText(const std::u16string& text) { m_strText = text; }

private:
    // Both forms of the job time; `utc` is never converted.
    void ReadJobTime(SYSTEMTIME& result, SYSTEMTIME& utc);

    int m_iPdlType = PDL_NONE;
    std::u16string m_strText;
    XMLMarkup m_xmlWriter;
};
