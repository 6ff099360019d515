#include "DevMode.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <zlib.h>

#include "CRC32.h"
#include "DevModeTexts.h"
#include "Log.h"
#include "PersistenceTexts.h"
#include "PrivateDevmodeIO.h"
#include "PrivateDevmodeLayout.h"
#include "PrivateDevmodeMemo.h"
#include "PrivateDevmodeRecordList.h"

namespace {

// The item of record `record` (from 1), 0 when there is none.
int ItemOfRecord(int record) {
    return record >= 1 && record <= static_cast<int>(privdm::kRecordCount) ? privdm::kRecordItemIds[record - 1] : 0;
}

}  // namespace

uint32_t privdm::BlockChecksum(const unsigned char* block) { return CRC32().Calculate(block, kChecksumOffset); }

CDevMode::CDevMode() { Log(LOG_INFO, 0, persisttext::kDevModeConstructor, u""); }

CDevMode::~CDevMode() { Log(LOG_INFO, 0, persisttext::kDevModeDestructor, u""); }

bool CDevMode::ConstructPrivateDevmode(void* blockOut, int defaults) {
    using namespace privdm;
    if (!blockOut) {
        Log(LOG_WARN, 0, devmodetext::kConstructPrivateDevmode, devmodetext::kBufferInvalid);
        return false;
    }
    // Built aside and copied out only when complete, so that a block that
    // could not be read back never replaces what the caller held.
    std::vector<unsigned char> block(kBlockSize, 0);
    WriteU32(&block[kSizeOffset], static_cast<uint32_t>(kBlockSize));
    WriteU32(&block[kSignatureOffset], kSignature);
    WriteU32(&block[kVersionOffset], kVersionTag);
    block[kLayoutOffset] = CPrivateDevmodeIO::GetLayoutVersion();
    const uint32_t recordSetLength = CPrivateDevmodeIO::GetPrivateDataSize();
    WriteU32(&block[kRecordSetLengthOffset], recordSetLength);

    int failedRecord = 0;
    bool written = false;
    std::size_t compressed = 0;
    int zresult = Z_OK;
    {
        // The records cover the whole set; only what a walk that stopped
        // early did not reach is filler.
        std::unique_ptr<unsigned char[]> records(new unsigned char[recordSetLength]);
        CPrivateDevmodeIO io(records.get());
        written = defaults ? io.ExportDefaults() : io.Export();
        failedRecord = io.GetFailedRecord();
        const std::size_t walked = std::min<std::size_t>(io.GetWalkedLength(), recordSetLength);
        std::memset(records.get() + walked, kFiller, recordSetLength - walked);
        if (written && RememberedArea(records.get(), recordSetLength, &block[kRecordsOffset], kRecordsCapacity,
                                      compressed)) {
            LogCompressed(recordSetLength, compressed);
        } else {
            std::memset(&block[kRecordsOffset], kFiller, kRecordsCapacity);
            zresult =
                CompressBuffer(&block[kRecordsOffset], kRecordsCapacity, records.get(), recordSetLength, compressed);
            // A failed level-1 attempt fills the whole area; behind the stream
            // that fits, only filler may stay.
            if (zresult == Z_OK && compressed < kRecordsCapacity)
                std::memset(&block[kRecordsOffset + compressed], kFiller, kRecordsCapacity - compressed);
            if (written && zresult == Z_OK)
                RememberBlock(records.get(), recordSetLength, &block[kRecordsOffset], kRecordsCapacity, compressed);
        }
    }
    WriteU32(&block[kChecksumOffset], BlockChecksum(block.data()));

    if (!written) {
        Log(LOG_WARN, 0, devmodetext::kConstructPrivateDevmode, devmodetext::kRecordNotWritten, failedRecord,
            ItemOfRecord(failedRecord));
        return false;
    }
    if (zresult != Z_OK) {
        Log(LOG_WARN, 0, devmodetext::kConstructPrivateDevmode, devmodetext::kRecordsDoNotFit,
            static_cast<unsigned>(kRecordsCapacity));
        return false;
    }
    std::memcpy(blockOut, block.data(), kBlockSize);
    return true;
}

bool CDevMode::TryInitDriverWithPrivateDevmode(const void* block) {
    return TryInitDriverWithPrivateDevmode(block, privdm::kBlockSize);
}

bool CDevMode::TryInitDriverWithPrivateDevmode(const void* blockIn, std::size_t size) {
    using namespace privdm;
    Log(LOG_INFO, 0, devmodetext::kTryInitDriverWithPrivateDevmode, u"");
    if (!blockIn) {
        Log(LOG_WARN, 0, devmodetext::kTryInitDriverWithPrivateDevmode, devmodetext::kBufferInvalid);
        return false;
    }
    if (size < kBlockSize) {
        Log(LOG_WARN, 0, devmodetext::kTryInitDriverWithPrivateDevmode, devmodetext::kBlockTooShort,
            static_cast<unsigned>(size), static_cast<unsigned>(kBlockSize));
        return false;
    }
    const auto* block = static_cast<const unsigned char*>(blockIn);
    if (block[kLayoutOffset] != CPrivateDevmodeIO::GetLayoutVersion()) {
        Log(LOG_WARN, 0, devmodetext::kTryInitDriverWithPrivateDevmode, devmodetext::kLayoutVersionFailed);
        return false;
    }
    const uint32_t recordSetLength = CPrivateDevmodeIO::GetPrivateDataSize();
    if (ReadU32(block + kRecordSetLengthOffset) != recordSetLength) {
        Log(LOG_WARN, 0, devmodetext::kTryInitDriverWithPrivateDevmode, devmodetext::kRecordSetLengthIncorrect);
        return false;
    }

    // Only a record set inflated to its full length is read, so the
    // buffer inflation writes into needs no filling first.
    const std::shared_ptr<const std::vector<unsigned char>> remembered =
        RememberedRecords(block + kRecordsOffset, kRecordsCapacity);
    std::unique_ptr<unsigned char[]> inflated;
    unsigned char* records = nullptr;
    std::size_t produced = 0;
    int zresult = Z_OK;
    if (remembered) {
        // Read in place: reading never writes into its record set.
        records = const_cast<unsigned char*>(remembered->data());
        produced = remembered->size();
        LogUncompressed(produced);
    } else {
        inflated.reset(new unsigned char[recordSetLength]);
        records = inflated.get();
        zresult = UncompressBuffer(records, recordSetLength, block + kRecordsOffset, kRecordsCapacity, produced);
    }
    // A stream that is damaged, cut, or inflates to another length is not
    // the record set: nothing of it reaches the store.
    if (zresult != Z_OK || produced != recordSetLength) {
        Log(LOG_WARN, 0, devmodetext::kTryInitDriverWithPrivateDevmode, devmodetext::kRecordsDamaged, zresult,
            static_cast<unsigned>(produced), static_cast<unsigned>(recordSetLength));
        return false;
    }

    CPrivateDevmodeIO io(records);
    const bool taken = io.Import();
    if (!taken) {
        Log(LOG_WARN, 0, devmodetext::kTryInitDriverWithPrivateDevmode, devmodetext::kRecordRefused,
            io.GetFailedRecord(), ItemOfRecord(io.GetFailedRecord()));
    }
    return taken;
}

int CDevMode::CompressBuffer(void* dest, std::size_t capacity, const void* source, std::size_t length,
                             std::size_t& produced) {
    uLongf out = static_cast<uLongf>(capacity);
    int zresult = compress2(static_cast<Bytef*>(dest), &out, static_cast<const Bytef*>(source),
                            static_cast<uLong>(length), 1);
    if (zresult != Z_OK) {
        out = static_cast<uLongf>(capacity);
        zresult = compress2(static_cast<Bytef*>(dest), &out, static_cast<const Bytef*>(source),
                            static_cast<uLong>(length), 9);
    }
    if (zresult != Z_OK) out = static_cast<uLongf>(capacity);
    produced = zresult == Z_OK ? static_cast<std::size_t>(out) : 0;
    LogCompressed(length, out);
    return zresult;
}

void CDevMode::LogCompressed(std::size_t length, std::size_t compressed) {
    Log(LOG_INFO, 0, devmodetext::kCompressBuffer, devmodetext::kCompressed, static_cast<int>(length),
        static_cast<int>(compressed));
}

void CDevMode::LogUncompressed(std::size_t produced) {
    Log(LOG_INFO, 0, devmodetext::kUncompressBuffer, devmodetext::kUncompressed, static_cast<int>(produced));
}

int CDevMode::UncompressBuffer(void* dest, std::size_t capacity, const void* source, std::size_t length,
                               std::size_t& produced) {
    // zlib's uncompress in one inflate call, which then keeps no window; the
    // answers and lengths are uncompress's.
    z_stream stream{};
    // zlib reads its input only; its header types it writable.
    stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(source));
    stream.avail_in = static_cast<uInt>(length);
    int zresult = inflateInit(&stream);
    if (zresult != Z_OK) {
        produced = 0;
        LogUncompressed(produced);
        return zresult;
    }
    stream.next_out = static_cast<Bytef*>(dest);
    stream.avail_out = static_cast<uInt>(capacity);
    zresult = inflate(&stream, Z_FINISH);
    const std::size_t out = static_cast<std::size_t>(stream.total_out);
    if (zresult == Z_STREAM_END) {
        zresult = Z_OK;
    } else if (zresult == Z_NEED_DICT || (zresult == Z_BUF_ERROR && stream.avail_out > 0)) {
        // A preset dictionary, or input that ended before the stream did.
        zresult = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    // zlib reports what it produced also when it stopped at damage.
    produced = out <= capacity ? out : capacity;
    LogUncompressed(produced);
    return zresult;
}
