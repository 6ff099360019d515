// FormatMessageW over the system table and the message tables of resource
// modules (see ErrorMessages.h).
#include "ErrorMessages.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "CodePages.h"
#include "LastError.h"
#include "ModuleInternal.h"
#include "SimMachine.h"
#include "SystemMessageTexts.h"

namespace host {
namespace messages {
namespace {

struct MessageState {
    std::mutex lock;
    std::map<DWORD, std::u16string> added;
};

MessageState& M() {
    static MessageState* s = new MessageState;
    return *s;
}

}  // namespace

bool SystemMessage(DWORD code, std::u16string& text) {
    {
        std::lock_guard<std::mutex> g(M().lock);
        auto it = M().added.find(code);
        if (it != M().added.end()) {
            text = it->second;
            return true;
        }
    }
    for (const auto& t : kSystemTexts) {
        if (t.code == code) {
            text = t.text;
            return true;
        }
    }
    return false;
}

void SetSystemMessage(DWORD code, const std::u16string& text) {
    std::lock_guard<std::mutex> g(M().lock);
    M().added[code] = text;
}

void Reset() {
    std::lock_guard<std::mutex> g(M().lock);
    M().added.clear();
}

namespace {

struct RegisterMessagesReset {
    RegisterMessagesReset() { host::RegisterReset(&host::messages::Reset); }
} g_registerMessagesReset;

void AppendNumber(std::u16string& out, uint64_t v, bool negative, unsigned base, bool upper) {
    char buf[32];
    int n = 0;
    do {
        unsigned d = static_cast<unsigned>(v % base);
        buf[n++] = static_cast<char>(d < 10 ? '0' + d : (upper ? 'A' : 'a') + d - 10);
        v /= base;
    } while (v && n < 30);
    if (negative) out += u'-';
    while (n) out += static_cast<char16_t>(buf[--n]);
}

// One insert "%n" or "%n!fmt!" from the argument array.
bool AppendInsert(std::u16string& out, const std::u16string& fmt, DWORD_PTR arg) {
    if (fmt.empty() || fmt == u"s" || fmt == u"ls" || fmt == u"ws") {
        const char16_t* s = reinterpret_cast<const char16_t*>(arg);
        out += s ? s : u"(null)";
    } else if (fmt == u"hs") {
        const char* s = reinterpret_cast<const char*>(arg);
        out += s ? AnsiToWide(s) : u"(null)";
    } else if (fmt == u"d" || fmt == u"i") {
        int32_t v = static_cast<int32_t>(static_cast<uint32_t>(arg));
        AppendNumber(out, v < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(v)) : static_cast<uint64_t>(v),
                     v < 0, 10, false);
    } else if (fmt == u"u") {
        AppendNumber(out, static_cast<uint32_t>(arg), false, 10, false);
    } else if (fmt == u"x" || fmt == u"X") {
        AppendNumber(out, static_cast<uint32_t>(arg), false, 16, fmt == u"X");
    } else {
        return false;
    }
    return true;
}

// Applies escapes and inserts; false (with the error) on an insert that
// cannot be filled or a format that is not supported.
bool Expand(const std::u16string& in, const DWORD_PTR* args, std::u16string& out, DWORD& error) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        char16_t c = in[i];
        if (c != u'%' || i + 1 >= in.size()) {
            out += c;
            continue;
        }
        char16_t e = in[++i];
        if (e >= u'1' && e <= u'9') {
            unsigned n = e - u'0';
            if (i + 1 < in.size() && in[i + 1] >= u'0' && in[i + 1] <= u'9') n = n * 10 + (in[++i] - u'0');
            std::u16string fmt;
            if (i + 1 < in.size() && in[i + 1] == u'!') {
                size_t close = in.find(u'!', i + 2);
                if (close == std::u16string::npos) {
                    error = ERROR_INVALID_PARAMETER;
                    return false;
                }
                fmt = in.substr(i + 2, close - i - 2);
                i = close;
            }
            if (!args || !AppendInsert(out, fmt, args[n - 1])) {
                error = ERROR_INVALID_PARAMETER;
                return false;
            }
            continue;
        }
        switch (e) {
        case u'0': return true;
        case u'n': out += u"\r\n"; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        default: out += e; break;  // "%%", "%.", "%!", "% " and any other character
        }
    }
    return true;
}

}  // namespace
}  // namespace messages
}  // namespace host

DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD, LPWSTR buffer, DWORD size,
                     va_list* arguments) {
    if (host::EnterCall("FormatMessageW")) return 0;
    if (!buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) *reinterpret_cast<LPWSTR*>(buffer) = nullptr;
    std::u16string message;
    bool found = false;
    DWORD error = ERROR_MR_MID_NOT_FOUND;
    if (flags & FORMAT_MESSAGE_FROM_STRING) {
        if (!source) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        message = static_cast<const char16_t*>(source);
        found = true;
    } else {
        if (flags & FORMAT_MESSAGE_FROM_HMODULE) {
            HMODULE module = static_cast<HMODULE>(const_cast<void*>(source));
            DWORD moduleError = 0;
            auto set = host::module::detail::ResourcesOf(module, moduleError);
            if (set) {
                auto it = set->messages.find(messageId);
                if (it != set->messages.end()) {
                    message = it->second;
                    found = true;
                }
            } else {
                error = moduleError == ERROR_INVALID_HANDLE ? ERROR_INVALID_HANDLE : ERROR_RESOURCE_TYPE_NOT_FOUND;
            }
        }
        if (!found && (flags & FORMAT_MESSAGE_FROM_SYSTEM)) {
            found = host::messages::SystemMessage(messageId, message);
            if (!found) error = ERROR_MR_MID_NOT_FOUND;
        }
        if (!(flags & (FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM))) error = ERROR_INVALID_PARAMETER;
    }
    if (!found) {
        SetLastError(error);
        return 0;
    }

    std::u16string text;
    if (flags & FORMAT_MESSAGE_IGNORE_INSERTS) {
        text = message;
    } else {
        const DWORD_PTR* args = (flags & FORMAT_MESSAGE_ARGUMENT_ARRAY)
                                    ? reinterpret_cast<const DWORD_PTR*>(arguments)
                                    : nullptr;
        DWORD expandError = 0;
        if (!host::messages::Expand(message, args, text, expandError)) {
            SetLastError(expandError);
            return 0;
        }
    }

    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
        size_t chars = std::max<size_t>(text.size() + 1, size);
        LPWSTR block = static_cast<LPWSTR>(LocalAlloc(LMEM_FIXED, chars * sizeof(WCHAR)));
        if (!block) return 0;
        std::memcpy(block, text.c_str(), (text.size() + 1) * sizeof(WCHAR));
        *reinterpret_cast<LPWSTR*>(buffer) = block;
        return static_cast<DWORD>(text.size());
    }
    if (text.size() + 1 > size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, text.c_str(), (text.size() + 1) * sizeof(WCHAR));
    return static_cast<DWORD>(text.size());
}
