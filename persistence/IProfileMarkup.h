// The operations of the profile XML parser that its users navigate and edit
// a document with. Objects are never destroyed through this interface (it
// has no virtual destructor; its own is protected).
#pragma once

#include "CString.h"
#include "WinTypes.h"

class IProfileMarkup {
public:
    // Adds an element without data after the current element and enters it.
    virtual bool StartGroup(LPCWSTR name) = 0;
    // Leaves the element entered last.
    virtual bool EndGroup() = 0;
    // Adds an element (with data when `data` is not null or empty) after
    // the current element and makes it current.
    virtual bool AddElem(LPCWSTR name, LPCWSTR data) = 0;
    // The next child of the parent element named `name` (any name when null
    // or empty) becomes current.
    virtual bool FindElem(LPCWSTR name) = 0;
    // The decoded text of the current element.
    virtual CString GetData() const = 0;
    // The current element becomes the parent whose children are navigated.
    virtual bool IntoElem() = 0;
    // The parent element becomes current again.
    virtual bool OutOfElem() = 0;

protected:
    IProfileMarkup() = default;
    IProfileMarkup(const IProfileMarkup&) = default;
    IProfileMarkup& operator=(const IProfileMarkup&) = default;
    ~IProfileMarkup() = default;
};
