// Log labels and lines of the private DEVMODE part and the driver core's
// DevMode calls. Log readers match them: keep them as they stand.
#pragma once

namespace devmodetext {

// ---- labels -----------------------------------------------------------------
inline constexpr const char16_t* kConstructPrivateDevmode = u"CDevMode::ConstructPrivateDevmode";
inline constexpr const char16_t* kTryInitDriverWithPrivateDevmode = u"CDevMode::TryInitDriverWithPrivateDevmode";
inline constexpr const char16_t* kCompressBuffer = u"CDevMode::CompressBuffer";
inline constexpr const char16_t* kUncompressBuffer = u"CDevMode::UncompressBuffer";
inline constexpr const char16_t* kHandleInterfaceCall = u"CDevMode::HandleInterfaceCall";
inline constexpr const char16_t* kOverrideReceivedMailboxName = u"CDevMode::overrideReceivedMailboxName";

// ---- block writer and reader --------------------------------------------------
inline constexpr const char16_t* kBufferInvalid = u"buffer invalid";                                    // WARN
inline constexpr const char16_t* kLayoutVersionFailed = u"check private-devmode-version-number failed";  // WARN
inline constexpr const char16_t* kRecordSetLengthIncorrect = u"private devmode size incorrect";         // WARN
inline constexpr const char16_t* kCompressed = u"Compressed buffer from %d to %d bytes";                // INFO
inline constexpr const char16_t* kUncompressed = u"Uncompressed buffer to %d bytes";                    // INFO

// Refusals and failures that have no line of their own otherwise (WARN).
inline constexpr const char16_t* kBlockTooShort = u"private devmode of %u bytes is shorter than %u bytes";
inline constexpr const char16_t* kRecordsDamaged =
    u"private devmode records damaged (zlib result %d, %u of %u bytes)";
inline constexpr const char16_t* kRecordRefused = u"private devmode record %d (item %d) refused";
inline constexpr const char16_t* kRecordNotWritten =
    u"private devmode record %d (item %d) could not be written, nothing written";
inline constexpr const char16_t* kRecordsDoNotFit =
    u"private devmode records do not fit into %u bytes, nothing written";

// ---- DevMode calls ------------------------------------------------------------
inline constexpr const char16_t* kOemdmSize = u"OEMDM_SIZE";                                         // INFO
inline constexpr const char16_t* kOemdmDefault = u"OEMDM_DEFAULT";                                   // INFO
inline constexpr const char16_t* kDefaultBufferInvalid = u"OEMDM_DEFAULT: buffer invalid";           // WARN
inline constexpr const char16_t* kConvertBufferInvalid = u"OEMDM_CONVERT: buffer invalid";           // WARN
inline constexpr const char16_t* kConvertOrMerge = u"OEMDM_CONVERT/OEMDM_MERGE (%d)";                // INFO
inline constexpr const char16_t* kMergeBufferInvalid = u"OEMDM_CONVERT/OEMDM_MERGE: buffer invalid";  // WARN
inline constexpr const char16_t* kChecksumZero = u"OEMDM_CONVERT/OEMDM_MERGE: m_crc value is 0";     // ERR
inline constexpr const char16_t* kUnsupportedMode = u"Unsupported dwMode";                           // WARN
inline constexpr const char16_t* kSpoolerProcess = u"spoolsv.exe";

// Lines of this system's own (WARN).
inline constexpr const char16_t* kBufferTooSmall = u"%s: private devmode buffer of %u bytes, %u needed";
inline constexpr const char16_t* kChecksumMismatch = u"OEMDM_CONVERT/OEMDM_MERGE: m_crc value %08x, computed %08x";
inline constexpr const char16_t* kMergeRefused =
    u"OEMDM_CONVERT/OEMDM_MERGE: private devmode refused, settings reset to defaults";
inline constexpr const char16_t* kPublicDevmodeMissing = u"%s: no public DEVMODE, skipped";
inline constexpr const char16_t* kPublicExchangeMissing = u"public DEVMODE exchange not available, skipped";

// ---- mailbox name -------------------------------------------------------------
inline constexpr const char16_t* kMailboxNameOverride = u"MailboxName '%s' --> '%s'";  // INFO
inline constexpr const char16_t* kMailboxNameKept = u"the mailbox name stays as the job gave it";

}  // namespace devmodetext
