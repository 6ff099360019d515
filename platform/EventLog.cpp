#include "EventLog.h"

#include <mutex>

#include "CString.h"
#include "LastError.h"
#include "SimMachine.h"
#include "Sync.h"
#include "SystemInfo.h"

namespace host {
namespace eventlog {
namespace {

struct Source : handles::Object {
    const char* Kind() const override { return "EventSource"; }
    std::u16string name;
};

struct State {
    std::mutex lock;
    std::vector<Entry> entries;
};

State& S() {
    static State* s = new State;
    return *s;
}

bool IsLocalMachine(LPCWSTR server) {
    std::u16string name = server ? server : u"";
    if (name.size() >= 2 && name[0] == u'\\' && name[1] == u'\\') name.erase(0, 2);
    if (name.empty()) return true;
    return CString(name.c_str()).CompareNoCase(system::ComputerName().c_str()) == 0;
}

}  // namespace

std::vector<Entry> Entries() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().entries;
}

void Clear() {
    std::lock_guard<std::mutex> g(S().lock);
    S().entries.clear();
}

int OpenSourceCount() { return handles::OpenCount("EventSource"); }

namespace {
const bool g_registered = (RegisterReset(&Clear), true);
}  // namespace

}  // namespace eventlog
}  // namespace host

using host::eventlog::Source;

HANDLE RegisterEventSourceW(LPCWSTR serverName, LPCWSTR sourceName) {
    if (host::EnterCall("RegisterEventSourceW")) return nullptr;
    if (!sourceName || !*sourceName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!host::eventlog::IsLocalMachine(serverName)) {
        SetLastError(ERROR_BAD_NETPATH);
        return nullptr;
    }
    auto source = std::make_shared<Source>();
    source->name = sourceName;
    return host::handles::Register(source);
}

BOOL ReportEventW(HANDLE eventLog, WORD type, WORD category, DWORD eventId, PSID userSid,
                  WORD numStrings, DWORD dataSize, LPCWSTR* strings, LPVOID rawData) {
    if (host::EnterCall("ReportEventW")) return FALSE;
    auto source = host::handles::LookupAs<Source>(eventLog);
    if (!source) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (userSid && !IsValidSid(userSid)) {
        SetLastError(ERROR_INVALID_SID);
        return FALSE;
    }
    if ((numStrings && !strings) || (dataSize && !rawData)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    host::eventlog::Entry entry;
    for (WORD i = 0; i < numStrings; ++i) {
        if (!strings[i]) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        entry.strings.push_back(strings[i]);
    }
    entry.source = source->name;
    entry.type = type;
    entry.category = category;
    entry.eventId = eventId;
    if (userSid) entry.sid = host::system::SidToText(userSid);
    const BYTE* bytes = static_cast<const BYTE*>(rawData);
    if (dataSize) entry.data.assign(bytes, bytes + dataSize);
    std::lock_guard<std::mutex> g(host::eventlog::S().lock);
    host::eventlog::S().entries.push_back(std::move(entry));
    return TRUE;
}

BOOL DeregisterEventSource(HANDLE eventLog) {
    if (host::EnterCall("DeregisterEventSource")) return FALSE;
    if (!host::handles::LookupAs<Source>(eventLog)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    host::handles::Close(eventLog);
    return TRUE;
}
