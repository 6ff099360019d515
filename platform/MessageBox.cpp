#include "MessageBox.h"

#include <mutex>

#include "SimMachine.h"

namespace host {
namespace ui {
namespace {

struct State {
    std::mutex lock;
    std::vector<MessageBoxRecord> boxes;
    int answer = 0;
};

State& S() {
    static State* s = new State;
    return *s;
}

void Reset() {
    std::lock_guard<std::mutex> g(S().lock);
    S().boxes.clear();
    S().answer = 0;
}

const bool g_registered = (RegisterReset(&Reset), true);

int FirstButton(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    case MB_CANCELTRYCONTINUE: return IDCANCEL;
    default: return IDOK;
    }
}

}  // namespace

std::vector<MessageBoxRecord> MessageBoxes() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().boxes;
}

void Clear() {
    std::lock_guard<std::mutex> g(S().lock);
    S().boxes.clear();
}

void SetMessageBoxAnswer(int answer) {
    std::lock_guard<std::mutex> g(S().lock);
    S().answer = answer;
}

}  // namespace ui
}  // namespace host

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    (void)owner;
    if (host::EnterCall("MessageBoxW")) return 0;
    host::ui::MessageBoxRecord box;
    if (text) box.text = text;
    if (caption) box.caption = std::u16string(caption);
    box.type = type;
    std::lock_guard<std::mutex> g(host::ui::S().lock);
    host::ui::S().boxes.push_back(std::move(box));
    return host::ui::S().answer ? host::ui::S().answer : host::ui::FirstButton(type);
}
