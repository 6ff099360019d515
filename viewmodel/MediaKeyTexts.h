// The value words of the media and cover keys.
#pragma once

namespace mediatext {

// "Media type used": media source kinds 0 to 2.
constexpr const char16_t* kPrinterDefaultMedia = u"Printer default media";
constexpr const char16_t* kMediaCatalog = u"Media catalog";
constexpr const char16_t* kCustomMedia = u"Custom media";

// "Front cover enabled", "Back cover enabled": flags 1 and 0.
constexpr const char16_t* kFrontYes = u"Front: Yes";
constexpr const char16_t* kFrontNo = u"Front: No";
constexpr const char16_t* kBackYes = u"Back: Yes";
constexpr const char16_t* kBackNo = u"Back: No";

// "Front cover print on", "Back cover print on": sides 0 to 4.
constexpr const char16_t* kPrintOnWords[] = {u"None", u"Front", u"Back", u"Both", u"Empty"};

// "mediaSizeSelection": 0 is explicit, any other value other.
constexpr const char16_t* kMediaSizeExplicit = u"MediaSizeExplicit";
constexpr const char16_t* kMediaSizeOther = u"MediaSizeOther";

// "MediaSizePolicy": policies 0 to 2.
constexpr const char16_t* kPolicyAsDocumentSize = u"Media Size Policy As Document Size";
constexpr const char16_t* kPolicyAsMediaCatalogSize = u"Media Size Policy As MediaCatalog Size";
constexpr const char16_t* kPolicyExplicit = u"Media Size Policy Explicit";

// "UnknownMedia" when no unknown medium is listed.
constexpr const char16_t* kNoUnknownMedia = u"None";

// "Iterator": the only word it shows and takes.
constexpr const char16_t* kNext = u"Next";

// "CoverDialogType", and the "Layout" and "Binding" words it is derived from.
constexpr const char16_t* kDialogBooklet = u"Booklet";
constexpr const char16_t* kDialogPerfectBinder = u"PerfectBinder";
constexpr const char16_t* kDialogNormal = u"Normal";
constexpr const char16_t* kLayoutBooklet = u"Booklet";
constexpr const char16_t* kPerfectBindingWords[] = {u"PerfectBindLocationBottom", u"PerfectBindLocationLeft",
                                                    u"PerfectBindLocationRight", u"PerfectBindLocationTop"};

// The output media size is named in tenths of a millimetre, with sizes
// that have no paper name given in millimetres, matched exactly.
constexpr int kOutputSizeUnit = 4;
constexpr int kOutputSizeNameUnit = 3;
constexpr int kOutputSizeFactor = 1;

}  // namespace mediatext
