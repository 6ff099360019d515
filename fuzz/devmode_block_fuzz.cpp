// libFuzzer target of the private DEVMODE reader. The first byte chooses
// what the rest is:
//   0  a whole block of exactly that many bytes, read directly;
//   1  a patch (3 bytes of offset, then the bytes) over a sound record set,
//      packed into a sound block, so the input reaches the record walk and
//      the value types' rules rather than stopping at the zlib check;
//   2  a private part handed to the DevMode merge, with the core's buffer
//      size set to the input's length.
// Every buffer is allocated at its exact length, so the sanitizers catch a
// read or write past it.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "DataStorage.h"
#include "DevMode.h"
#include "PrivateDevmodeIO.h"
#include "PrivateDevmodeLayout.h"
#include "ThreadPersistenceMembers.h"

namespace {

using Bytes = std::vector<unsigned char>;

CDevMode& DevModeOfThread() { return GetThreadGlobals()->DevMode(); }

// The record set of a block of default values.
const Bytes& SoundRecords() {
    static const Bytes records = [] {
        Bytes block(privdm::kBlockSize, 0);
        DevModeOfThread().ConstructPrivateDevmode(block.data(), 1);
        Bytes out(CPrivateDevmodeIO::GetPrivateDataSize());
        uLongf length = static_cast<uLongf>(out.size());
        uncompress(out.data(), &length, block.data() + privdm::kRecordsOffset, privdm::kRecordsCapacity);
        return out;
    }();
    return records;
}

bool PackRecords(const Bytes& records, Bytes& block) {
    block.assign(privdm::kBlockSize, 0);
    privdm::WriteU32(&block[privdm::kSizeOffset], static_cast<uint32_t>(privdm::kBlockSize));
    privdm::WriteU32(&block[privdm::kSignatureOffset], privdm::kSignature);
    privdm::WriteU32(&block[privdm::kVersionOffset], privdm::kVersionTag);
    block[privdm::kLayoutOffset] = CPrivateDevmodeIO::GetLayoutVersion();
    privdm::WriteU32(&block[privdm::kRecordSetLengthOffset], CPrivateDevmodeIO::GetPrivateDataSize());
    std::memset(&block[privdm::kRecordsOffset], privdm::kFiller, privdm::kRecordsCapacity);
    uLongf length = privdm::kRecordsCapacity;
    if (compress2(&block[privdm::kRecordsOffset], &length, records.data(), records.size(), 1) != Z_OK) return false;
    privdm::WriteU32(&block[privdm::kChecksumOffset], privdm::BlockChecksum(block.data()));
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        RegisterThreadPersistenceMembers();
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const uint8_t selector = data[0] % 3;
    const Bytes body(data + 1, data + size);

    if (selector == 0) {
        DevModeOfThread().TryInitDriverWithPrivateDevmode(body.empty() ? nullptr : body.data(), body.size());
    } else if (selector == 1) {
        Bytes records = SoundRecords();
        if (body.size() >= 3) {
            const std::size_t at = ((std::size_t(body[0]) << 16) | (std::size_t(body[1]) << 8) | body[2]) % records.size();
            const std::size_t length = std::min(body.size() - 3, records.size() - at);
            std::memcpy(&records[at], body.data() + 3, length);
        }
        Bytes block;
        if (PackRecords(records, block)) DevModeOfThread().TryInitDriverWithPrivateDevmode(block.data(), block.size());
    } else {
        Bytes in = body;
        Bytes out(body.size(), 0);
        OEMDMPARAM param{};
        param.pOEMDMIn = in.empty() ? nullptr : in.data();
        param.pOEMDMOut = out.empty() ? nullptr : out.data();
        param.cbBufSize = static_cast<DWORD>(in.size());
        DevModeOfThread().HandleInterfaceCall(OEMDM_MERGE, &param, 0);
    }
    // Every input starts from a fresh store.
    DataStorage::ReleaseInstance();
    return 0;
}
