// Log labels and lines of the exchange with the public DEVMODE and the
// driver core's private part, and of the forms list. Log readers match
// them: keep them as they stand.
#pragma once

namespace publicdmtext {

// ---- labels -----------------------------------------------------------------
inline constexpr const char16_t* kFromValidatedPublic = u"PublicAndMSDevmodeIO::SetDataStorageFromValidatedPublicDevMode";
inline constexpr const char16_t* kFromPublicAndMs = u"PublicAndMSDevmodeIO::SetDataStorageFromPublicAndMsDevmodes";
inline constexpr const char16_t* kFromMsPrivate = u"PublicAndMSDevmodeIO::SetDataStorageFromMSPrivateDevmode";
inline constexpr const char16_t* kToPublicAndMs = u"PublicAndMSDevmodeIO::SetPublicAndMsDevmodesFromDataStorage";
inline constexpr const char16_t* kCorrectPublic = u"PublicAndMSDevmodeIO::CorrectPublicDevmode";
inline constexpr const char16_t* kLoadForms = u"PublicAndMSDevmodeIO::LoadFormsDataBase";

// ---- public DEVMODE into the store -------------------------------------------
inline constexpr const char16_t* kCopiesIntoStore = u"Copies content from DEVMODE struct to DataStorage.";  // INFO
inline constexpr const char16_t* kInvalidDuplex = u"Invalid dmDuplex value.";                             // ERR
inline constexpr const char16_t* kOrientation = u"Orientation: %d";                                       // INFO
inline constexpr const char16_t* kDefaultSource = u"DefaultSource: %d";                                   // INFO
inline constexpr const char16_t* kScale = u"Scale: %d";                                                   // INFO
inline constexpr const char16_t* kPaperSize = u"PaperSize: '%s' (%d), WxL: %d x %d";                      // INFO

// ---- core part into the store ------------------------------------------------
inline constexpr const char16_t* kCopiesFromMs = u"Copies content from Microsoft Private Devmode to DataStorage.";  // INFO
inline constexpr const char16_t* kWroteHalftone = u"wrote value %d for datatype halftone to datastorage";  // INFO
inline constexpr const char16_t* kWroteBooklet = u"wrote value %d for datatype booklet to datastorage";    // INFO

// ---- store into the public DEVMODE --------------------------------------------
inline constexpr const char16_t* kCopiesIntoDevmode = u"Copies content from datastorage to DEVMODE struct.";  // INFO
inline constexpr const char16_t* kCopiesCollate = u"Copies: %d, Collate: %d";                              // INFO
inline constexpr const char16_t* kPapersizeId = u"Papersize: %s --> ID: %d";                               // INFO
inline constexpr const char16_t* kPapersizeLW = u"Papersize: L:%d, W:%d";                                  // INFO
inline constexpr const char16_t* kColorColor = u"Applying color in public devmode with value 'DMCOLOR_COLOR'";  // INFO
inline constexpr const char16_t* kColorMonochrome =
    u"Applying color in public devmode with value 'DMCOLOR_MONOCHROME'";  // INFO

// ---- forms list ---------------------------------------------------------------
inline constexpr const char16_t* kEnumFormsFailed = u"EnumForms failed: %s";  // ERR

// ---- lines of this system's own (WARN) ----------------------------------------
inline constexpr const char16_t* kCatalogUnreadable = u"media catalog '%s' cannot be read, no media for source %d";
inline constexpr const char16_t* kCatalogTooFewMedia =
    u"media catalog '%s' has %d distinct media, none for source %d";
inline constexpr const char16_t* kPublicPartTooShort =
    u"public DEVMODE of %d bytes (dmSize %d, dmDriverExtra %d) is too short, skipped";
inline constexpr const char16_t* kCorePartTooShort =
    u"driver core part of %d bytes is too short for its fields (%d needed), skipped";

}  // namespace publicdmtext
