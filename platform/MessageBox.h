// Message boxes of the simulated machine: recorded, never shown, never
// blocking.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "WinTypes.h"

#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONHAND 0x00000010u
#define MB_ICONERROR 0x00000010u
#define MB_ICONSTOP 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONWARNING 0x00000030u
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONINFORMATION 0x00000040u
#define MB_ICONMASK 0x000000F0u
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u
#define MB_SERVICE_NOTIFICATION 0x00200000u

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDTRYAGAIN 10
#define IDCONTINUE 11

// Records the box and answers at once: the configured answer, else the
// first button of the box's kind (IDOK for MB_OK and MB_OKCANCEL, IDYES for
// the yes/no kinds, IDABORT, IDRETRY, IDCANCEL). 0 when the call fails.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

namespace host {
namespace ui {

struct MessageBoxRecord {
    std::u16string text;
    std::optional<std::u16string> caption;  // absent when the caller passed null
    UINT type = 0;
};

// Every box shown since the last reset, oldest first.
std::vector<MessageBoxRecord> MessageBoxes();
void Clear();
// The answer every later box gives (0: the first button of its kind).
void SetMessageBoxAnswer(int answer);

}  // namespace ui
}  // namespace host
