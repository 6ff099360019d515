// Fixed texts of the document and product resources: customer and contact,
// the run list, the document file, the marks layout and the components.
#pragma once

namespace documenttext {

// ---- customer information and contact -----------------------------------------
inline constexpr const char16_t* kCustomerInfo = u"CustomerInfo";
inline constexpr const char16_t* kCustomerJobName = u"CustomerJobName";
inline constexpr const char16_t* kBillingCode = u"BillingCode";
inline constexpr const char16_t* kNoBillingCode = u"0";
inline constexpr const char16_t* kCostCenter = u"xyl:AccountingCostCenter";
inline constexpr const char16_t* kCustomInformation = u"xyl:AccountingCustomInformation";
inline constexpr const char16_t* kContactRef = u"ContactRef";
inline constexpr const char16_t* kContactId = u"contact_1";

inline constexpr const char16_t* kContact = u"Contact";
inline constexpr const char16_t* kContactTypes = u"ContactTypes";
inline constexpr const char16_t* kOwnerDelivery = u"Owner Delivery";
inline constexpr const char16_t* kUserId = u"xyl:UserID";
inline constexpr const char16_t* kComChannel = u"xyl:ComChannel";
inline constexpr const char16_t* kChannelType = u"ChannelType";
inline constexpr const char16_t* kComputerName = u"ComputerName";
inline constexpr const char16_t* kLocator = u"Locator";
inline constexpr const char16_t* kPerson = u"Person";
inline constexpr const char16_t* kFamilyName = u"FamilyName";

// ---- document file --------------------------------------------------------------
inline constexpr const char16_t* kLayoutElement = u"LayoutElement";
inline constexpr const char16_t* kFileId = u"file_1";
inline constexpr const char16_t* kFileSpec = u"FileSpec";
inline constexpr const char16_t* kURL = u"URL";
// The document travels in the same stream; this content id names it.
inline constexpr const char16_t* kDocumentUrl = u"cid:PrintDocument";
inline constexpr const char16_t* kMimeType = u"MimeType";
inline constexpr const char16_t* kMimeTypeVersion = u"MimeTypeVersion";
inline constexpr const char16_t* kMimePostScript = u"application/postscript";
inline constexpr const char16_t* kMimePcl = u"application/vnd.hp-PCL";
inline constexpr const char16_t* kPcl6 = u"PCL/6";
inline constexpr const char16_t* kMimeXps = u"application/vnd.ms-xpsdocument";
inline constexpr const char16_t* kLabelLayoutElement = u"JDFTicket::insertLayoutElement";
inline constexpr const char16_t* kUnknownPagesPerSheet = u"Unknown value for PagesPerSheet: %d.";

// ---- marks ----------------------------------------------------------------------
inline constexpr const char16_t* kLayout = u"Layout";
inline constexpr const char16_t* kMarkObject = u"MarkObject";
inline constexpr const char16_t* kColorControlStrip = u"ColorControlStrip";
inline constexpr const char16_t* kJobField = u"JobField";
inline constexpr const char16_t* kDeviceMark = u"DeviceMark";
inline constexpr const char16_t* kMarkPosition = u"MarkPosition";
inline constexpr const char16_t* kMarkJustification = u"MarkJustification";
inline constexpr const char16_t* kNoBar = u"None";
// By position code 0..3 and by alignment code 0..2.
inline constexpr const char16_t* kMarkPositions[4] = {u"Top", u"Bottom", u"Left", u"Right"};
inline constexpr const char16_t* kMarkJustifications[3] = {u"Left", u"Center", u"Right"};

// ---- run list -------------------------------------------------------------------
inline constexpr const char16_t* kRunList = u"RunList";
inline constexpr const char16_t* kPartIDKeys = u"PartIDKeys";
inline constexpr const char16_t* kRun = u"Run";
inline constexpr const char16_t* kPages = u"Pages";
inline constexpr const char16_t* kEndOfBundleItem = u"EndOfBundleItem";
inline constexpr const char16_t* kTrue = u"true";
inline constexpr const char16_t* kFalse = u"false";
inline constexpr const char16_t* kInsertSheet = u"InsertSheet";
inline constexpr const char16_t* kIsWaste = u"IsWaste";
inline constexpr const char16_t* kSheetFormat = u"SheetFormat";
inline constexpr const char16_t* kBlank = u"Blank";
inline constexpr const char16_t* kSheetType = u"SheetType";
inline constexpr const char16_t* kFillSheet = u"FillSheet";
inline constexpr const char16_t* kSheetUsage = u"SheetUsage";
inline constexpr const char16_t* kFillForceFront = u"FillForceFront";
inline constexpr const char16_t* kFillForceBack = u"FillForceBack";
inline constexpr const char16_t* kLayoutElementRef = u"LayoutElementRef";

// ---- components -----------------------------------------------------------------
inline constexpr const char16_t* kComponent = u"Component";
inline constexpr const char16_t* kQuantity = u"Quantity";
inline constexpr const char16_t* kUnavailable = u"Unavailable";
inline constexpr const char16_t* kComponentType = u"ComponentType";
inline constexpr const char16_t* kPartialProduct = u"PartialProduct";

}  // namespace documenttext
