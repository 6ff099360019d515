// The handler of the plug-in's private DEVMODE part. One instance belongs to
// each thread's first per-thread set; it keeps no state of the part, which
// lives in the caller's buffers and in the thread's settings store.
//
// The part is the 5,800-byte block of PrivateDevmodeLayout.h. It comes from
// outside (documents, other machines, older drivers), so the reader checks
// the layout version, the record-set length, that the compressed records
// inflate to exactly that length and that every record is the setting its
// place says; anything else is refused with a log line and leaves the store
// as it was (except for records taken before a refused one, which the
// callers then replace by resetting the store).
#pragma once

#include <cstddef>

#include "CString.h"
#include "DriverKit.h"

class CDevMode {
public:
    CDevMode();
    virtual ~CDevMode();
    CDevMode(const CDevMode&) = delete;
    CDevMode& operator=(const CDevMode&) = delete;

    // ---- the block --------------------------------------------------------
    // Writes a complete block into the caller's 5,800 bytes: the thread's
    // default copies when `defaults` is non-zero, else the current values.
    // False, with a log line and the caller's buffer untouched, when the
    // buffer is null, a record could not be written or the records do not
    // compress into the block; such a block could not be read back.
    bool ConstructPrivateDevmode(void* block, int defaults);

    // Reads a block into the thread's store; true when every record was
    // taken. The checksum is not tested here (the DevMode calls do). The
    // first form trusts the caller for 5,800 readable bytes; the second
    // refuses a shorter buffer.
    bool TryInitDriverWithPrivateDevmode(const void* block);
    bool TryInitDriverWithPrivateDevmode(const void* block, std::size_t size);

    // The zlib steps: level 1, else level 9 with the same capacity; and
    // inflation with the answers and lengths of zlib's uncompress. The
    // answer is zlib's result; `produced` the length written.
    static int CompressBuffer(void* dest, std::size_t capacity, const void* source, std::size_t length,
                              std::size_t& produced);
    static int UncompressBuffer(void* dest, std::size_t capacity, const void* source, std::size_t length,
                                std::size_t& produced);

    // ---- the driver core's DevMode call ------------------------------------
    // OEMDM_SIZE, OEMDM_DEFAULT, OEMDM_CONVERT and OEMDM_MERGE on the store
    // of the printer model `model`; S_OK or E_FAIL.
    HRESULT HandleInterfaceCall(DWORD mode, POEMDMPARAM param, int model);

    // On a point-and-print connection and on a local printer that is not
    // shared, the job's mailbox name becomes the name of the calling user.
    void overrideReceivedMailboxName();

private:
    static void LogCompressed(std::size_t length, std::size_t compressed);
    static void LogUncompressed(std::size_t produced);
    HRESULT HandleDefault(OEMDMPARAM& param, int model);
    bool ConvertByCopy(OEMDMPARAM& param);
    HRESULT Merge(OEMDMPARAM& param, int model);

    CString m_strPrinterName;
};
