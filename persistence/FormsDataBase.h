// The printer's forms as the spooler enumerates them: one list per process,
// filled once from the first printer that asks and kept until the library
// unloads. The library builds one object in its static order; code running
// outside that time gets a fallback object that lives as long as the
// process.
//
// Readers never see a list that is still being filled: the list is built
// aside and published whole under the lock. Every job asks for the list
// many times, so a reader takes no lock: it reads the published list, and a
// list once published stays until the object ends (a list that `Forget`
// replaces is kept aside), so a snapshot stays valid as long as the object.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Sync.h"
#include "Spooler.h"  // FORM_INFO_1W
#include "WinTypes.h"

struct FormRecord {
    DWORD m_dwFlags = 0;        // FORM_BUILTIN for a built-in form
    std::u16string m_strName;   // at most 32 characters
    // Thousandths of a millimetre. A height or bottom edge between 487,701
    // and 487,899 is taken as 487,700 here.
    SIZEL m_Size{0, 0};
    RECTL m_ImageableArea{0, 0, 0, 0};
    // As the spooler reported them.
    SIZEL m_ReportedSize{0, 0};
    RECTL m_ReportedImageableArea{0, 0, 0, 0};
};

using FormList = std::vector<FormRecord>;

class CFormsDataBase {
public:
    CFormsDataBase();
    ~CFormsDataBase();
    CFormsDataBase(const CFormsDataBase&) = delete;
    CFormsDataBase& operator=(const CFormsDataBase&) = delete;

    // The library's object while it lives, else the fallback.
    static CFormsDataBase& Current();

    // Fills the list from EnumFormsW (level 1) of `printer` when it is still
    // empty and `printer` is not null; the test for an empty list is made
    // under the lock. A failed enumeration leaves it empty (and logs).
    void Load(HANDLE printer);
    // The list as it stands (never null).
    std::shared_ptr<const FormList> Forms() const;
    // Empties the list, so that the next Load fills it again (tests).
    void Forget();

private:
    struct FallbackTag {};
    explicit CFormsDataBase(FallbackTag);

    void Publish(std::shared_ptr<const FormList> forms);

    mutable CCriticalSection m_lock;
    std::shared_ptr<const FormList> m_forms;
    std::vector<std::shared_ptr<const FormList>> m_replaced;  // kept for readers
    std::atomic<const FormList*> m_published{nullptr};
};

// A form record from the spooler's record (name cut to 32 characters, the
// height and bottom edge snapped as above).
FormRecord MakeFormRecord(const FORM_INFO_1W& info);
