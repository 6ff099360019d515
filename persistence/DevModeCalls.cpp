// The driver core's DevMode call: size, defaults, conversion and merging of
// the private part, and the mailbox-name rule of a merge.
#include <cstring>
#include <string>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DevMode.h"
#include "DevModeTexts.h"
#include "HostCallFailure.h"
#include "LastError.h"
#include "Log.h"
#include "PrivateDevmodeIO.h"
#include "PrivateDevmodeLayout.h"
#include "PublicDevmodeExchange.h"
#include "SystemInfo.h"
#include "ThreadGlobals.h"

namespace {

constexpr std::size_t kUserNameCharacters = 100;

// Both private parts are there and large enough for a whole block; the core
// passes the size of its buffers with every request but OEMDM_SIZE.
bool HasBothParts(const OEMDMPARAM& param, const char16_t* request) {
    if (!param.pOEMDMIn || !param.pOEMDMOut) return false;
    if (param.cbBufSize < privdm::kBlockSize) {
        Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kBufferTooSmall, request,
            static_cast<unsigned>(param.cbBufSize), static_cast<unsigned>(privdm::kBlockSize));
        return false;
    }
    return true;
}

void IntoStore(const DEVMODEW* devmode) {
    if (!devmode) {
        Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kPublicDevmodeMissing, u"pPublicDMIn");
        return;
    }
    TakePublicDevmodeIntoStore(devmode);
}

void FromStore(DEVMODEW* devmode) {
    if (!devmode) {
        Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kPublicDevmodeMissing, u"pPublicDMOut");
        return;
    }
    FillPublicDevmodeFromStore(devmode);
}

// Closes a bulk change of the store.
void CloseBulkChange(DataStorage& store) {
    store.ValidatePendingChanges(CHANGEMODE_RESET, 1, true);
    store.NotifyAllItems(CHANGEMODE_RESET);
}

}  // namespace

HRESULT CDevMode::HandleInterfaceCall(DWORD mode, POEMDMPARAM param, int model) {
    if (!param) return E_FAIL;
    switch (mode) {
    case OEMDM_SIZE:
        Log(LOG_INFO, 0, devmodetext::kHandleInterfaceCall, devmodetext::kOemdmSize);
        param->cbBufSize = static_cast<DWORD>(privdm::kBlockSize);
        return S_OK;
    case OEMDM_DEFAULT:
        return HandleDefault(*param, model);
    case OEMDM_CONVERT:
        if (ConvertByCopy(*param)) return S_OK;
        return Merge(*param, model);
    case OEMDM_MERGE:
        Log(LOG_INFO, 0, devmodetext::kHandleInterfaceCall, devmodetext::kConvertOrMerge, static_cast<int>(mode));
        return Merge(*param, model);
    default:
        Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kUnsupportedMode);
        return E_FAIL;
    }
}

HRESULT CDevMode::HandleDefault(OEMDMPARAM& param, int model) {
    Log(LOG_INFO, 0, devmodetext::kHandleInterfaceCall, devmodetext::kOemdmDefault);
    bool usable = param.pOEMDMOut != nullptr;
    if (usable && param.cbBufSize < privdm::kBlockSize) {
        Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kBufferTooSmall, devmodetext::kOemdmDefault,
            static_cast<unsigned>(param.cbBufSize), static_cast<unsigned>(privdm::kBlockSize));
        usable = false;
    }
    if (!usable) {
        Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kDefaultBufferInvalid);
        return E_FAIL;
    }
    DataStorage::GetInstance(model);
    if (!ConstructPrivateDevmode(param.pOEMDMOut, 1)) return E_FAIL;

    // Only the spooler keeps the printer's public defaults in step.
    CString process;
    CSpoolerInfo::GetEXEname(process);
    if (process.CompareNoCase(devmodetext::kSpoolerProcess) == 0) FromStore(param.pPublicDMOut);
    return S_OK;
}

// A part of this layout whose checksum holds (or that carries none) is
// passed on unchanged.
bool CDevMode::ConvertByCopy(OEMDMPARAM& param) {
    bool copied = false;
    if (!HasBothParts(param, u"OEMDM_CONVERT")) {
        Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kConvertBufferInvalid);
    } else {
        const auto* in = static_cast<const unsigned char*>(param.pOEMDMIn);
        const uint32_t stored = privdm::StoredChecksum(in);
        if (in[privdm::kLayoutOffset] == CPrivateDevmodeIO::GetLayoutVersion() &&
            (stored == 0 || stored == privdm::BlockChecksum(in))) {
            std::memmove(param.pOEMDMOut, param.pOEMDMIn, param.cbBufSize);
            copied = true;
        }
    }
    Log(LOG_INFO, 0, devmodetext::kHandleInterfaceCall, devmodetext::kConvertOrMerge,
        static_cast<int>(OEMDM_CONVERT));
    return copied;
}

HRESULT CDevMode::Merge(OEMDMPARAM& param, int model) {
    if (!HasBothParts(param, u"OEMDM_CONVERT/OEMDM_MERGE")) {
        Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kMergeBufferInvalid);
        return E_FAIL;
    }
    DataStorage& store = *DataStorage::GetInstance(model);
    store.ResetConstraintHandlerFlag();

    const auto* in = static_cast<const unsigned char*>(param.pOEMDMIn);
    const uint32_t stored = privdm::StoredChecksum(in);
    bool accepted = true;
    if (stored == 0) {
        Log(LOG_ERR, 0, devmodetext::kHandleInterfaceCall, devmodetext::kChecksumZero);
    } else if (const uint32_t computed = privdm::BlockChecksum(in); computed != stored) {
        Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kChecksumMismatch, stored, computed);
        accepted = false;
    }
    if (accepted) accepted = TryInitDriverWithPrivateDevmode(param.pOEMDMIn, param.cbBufSize);

    if (!accepted) {
        Log(LOG_WARN, 0, devmodetext::kHandleInterfaceCall, devmodetext::kMergeRefused);
        store.ResetToDefaults(CHANGEMODE_RESET, 1);
        CloseBulkChange(store);
        return E_FAIL;
    }

    // The public fields override the private records.
    IntoStore(param.pPublicDMIn);
    store.CheckMailboxSelection();
    overrideReceivedMailboxName();
    const bool written = ConstructPrivateDevmode(param.pOEMDMOut, 0);
    if (written) FromStore(param.pPublicDMOut);
    CloseBulkChange(store);
    return written ? S_OK : E_FAIL;
}

void CDevMode::overrideReceivedMailboxName() {
    Log(LOG_INFO, 0, devmodetext::kOverrideReceivedMailboxName, u"");
    DataStorage* store = DataStorage::GetInstance(0);
    CDataTypeMailbox mailbox;
    store->GetData(ItemId::Mailbox, mailbox);

    CSpoolerInfo& spooler = GetThreadGlobals()->m_SpoolerInfo;
    const bool local = spooler.IsThisLocalPrinter() != FALSE;
    const bool pointAndPrint = spooler.IsThisPointAndPrint() != FALSE;
    const bool shared = spooler.IsPrinterShared() != FALSE;
    // A shared local printer takes jobs of remote users: their names stay.
    const bool applies = (!local && pointAndPrint) || (local && !pointAndPrint && !shared);
    if (!applies) return;

    WCHAR buffer[kUserNameCharacters] = {};
    DWORD size = static_cast<DWORD>(kUserNameCharacters);
    if (!GetUserNameW(buffer, &size)) {
        LogHostCallFailure(devmodetext::kOverrideReceivedMailboxName, u"GetUserNameW", GetLastError(),
                           devmodetext::kMailboxNameKept);
        return;
    }
    std::u16string user;
    for (std::size_t i = 0; i < kUserNameCharacters && buffer[i] != 0; ++i) user.push_back(buffer[i]);
    const std::u16string current = mailbox.m_strMailboxName.Get();
    if (user == current) return;

    Log(LOG_INFO, 0, devmodetext::kOverrideReceivedMailboxName, devmodetext::kMailboxNameOverride, current, user);
    mailbox.m_strMailboxName.Set(user);
    store->SetData(CHANGEMODE_RESET, ItemId::Mailbox, mailbox);
}
