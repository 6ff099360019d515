// The output and delivery keys: collation, offset stacking and separator
// sheets, face and header direction, feed edge, sheet and page order, the
// number of copies and the output location.
#include "OutputKeys.h"

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DebugInfo.h"
#include "ExecutingContext.h"
#include "FieldConverters.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "OutputTexts.h"
#include "PrinterSpecAccess.h"
#include "SystemCapabilities.h"
#include "TextEncoding.h"

namespace t = outputtext;
using fieldconv::ReadValue;
using fieldconv::WordGetter;
using fieldconv::WordSetter;
using fieldconv::WriteValue;

namespace {

bool RunsInSpooler() {
    CDebugInfo* logger = CDebugInfo::Instance();
    return logger && logger->GetExecutingContext() == EXECUTINGCONTEXT_SPOOLER;
}

// ---- "Sort" ------------------------------------------------------------

bool GetSort(const ConverterContext& context, std::u16string& value) {
    const auto collate = ReadValue<CDataTypeCollate>(context.store);
    if (collate.m_eAsInDocument == 1) value = t::kSortAsInDocument;
    else value = collate.m_eCollate != 0 ? t::kSortBySet : t::kSortByPage;
    return false;
}

// Every word but "By Set" and "as in document" counts as "By Page".
bool SetSort(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto collate = ReadValue<CDataTypeCollate>(context.store);
    if (value == t::kSortBySet) {
        collate.m_eCollate = 1;
        collate.m_eAsInDocument = 0;
    } else if (value == t::kSortAsInDocument) {
        collate.m_eAsInDocument = 1;
    } else {
        collate.m_eCollate = 0;
        collate.m_eAsInDocument = 0;
    }
    return WriteValue(context.store, changeMode, collate);
}

// ---- "OffsetStacked", "SeparatorSheet" ---------------------------------

bool GetOffsetStacked(const ConverterContext& context, std::u16string& value) {
    value = ReadValue<CDataTypeOffsetStack>(context.store).m_eOffsetStacked == 1 ? t::kYes : t::kNo;
    return false;
}

bool SetOffsetStacked(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto stack = ReadValue<CDataTypeOffsetStack>(context.store);
    stack.m_eOffsetStacked = value == t::kYes ? 1 : 0;
    return WriteValue(context.store, changeMode, stack);
}

bool GetSeparatorSheet(const ConverterContext& context, std::u16string& value) {
    value = ReadValue<CDataTypeOffsetStack>(context.store).m_eSeparatorSheet == 1 ? t::kYes : t::kNo;
    return false;
}

bool SetSeparatorSheet(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto stack = ReadValue<CDataTypeOffsetStack>(context.store);
    if (value == t::kYes) stack.m_eSeparatorSheet = 1;
    else if (value == t::kNo) stack.m_eSeparatorSheet = 0;
    return WriteValue(context.store, changeMode, stack);
}

// ---- "PageOrder" ---------------------------------------------------------

bool GetPageOrder(const ConverterContext& context, std::u16string& value) {
    value = ReadValue<CDataTypePageOrder>(context.store).m_ePageOrder == 1 ? t::kPageOrderBackToFront
                                                                           : t::kPageOrderFrontToBack;
    return false;
}

// ---- "PrintDelivery" -------------------------------------------------------

bool GetPrintDelivery(const ConverterContext& context, std::u16string& value) {
    value = StringToWString(ReadValue<CDataTypeOutputDevice>(context.store).m_szOutputLocation.Get());
    return false;
}

bool SetPrintDelivery(const ConverterContext&, const std::u16string& value, int changeMode) {
    return ApplyPrintDelivery(WStringToString(value), changeMode);
}

}  // namespace

bool ApplyPrintDelivery(const std::string& location, int changeMode) {
    DataStorage& store = *DataStorage::GetInstance(0);
    auto output = ReadValue<CDataTypeOutputDevice>(store);
    output.m_szOutputLocation.Set(location.substr(0, t::kMaxLocationBytes));

    std::string device;
    if (ISystemCapabilities* capabilities = ViewModelSystemCapabilities()) {
        capabilities->GetOutputDevice(output.m_szOutputLocation.Get(), device);
    }
    if (!RunsInSpooler() && !device.empty()) {
        output.m_strOutputBin.Set(Utf8ToUtf16(device).substr(0, t::kMaxDeviceUnits));
    }
    return WriteValue(store, changeMode, output);
}

void RegisterOutputKeys(KeyTable& table) {
    table.Add(vmkey::kSort, GetSort, SetSort);
    table.Add(vmkey::kOffsetStacked, GetOffsetStacked, SetOffsetStacked);
    table.Add(vmkey::kSeparatorSheet, GetSeparatorSheet, SetSeparatorSheet);
    table.Add(vmkey::kFaceUpDown,
              WordGetter<CDataTypeFaceDirection>(t::kFaceUpDownWords,
                                                 [](const CDataTypeFaceDirection& v) { return int(v.m_eFaceDirection); }),
              WordSetter<CDataTypeFaceDirection>(
                  t::kFaceUpDownWords, UnknownWord::Kept, 0,
                  [](CDataTypeFaceDirection& v, int code) { v.m_eFaceDirection = uint32_t(code); }));
    table.Add(vmkey::kHeaderUpDown,
              WordGetter<CDataTypeHeaderDirection>(
                  t::kHeaderUpDownWords, [](const CDataTypeHeaderDirection& v) { return int(v.m_eHeaderDirection); }),
              WordSetter<CDataTypeHeaderDirection>(
                  t::kHeaderUpDownWords, UnknownWord::Kept, 0,
                  [](CDataTypeHeaderDirection& v, int code) { v.m_eHeaderDirection = uint32_t(code); }));
    table.Add(vmkey::kFeedEdge,
              WordGetter<CDataTypeFeedEdge>(t::kFeedEdgeWords,
                                            [](const CDataTypeFeedEdge& v) { return int(v.m_eFeedEdge); }),
              WordSetter<CDataTypeFeedEdge>(t::kFeedEdgeWords, UnknownWord::Kept, 0,
                                            [](CDataTypeFeedEdge& v, int code) { v.m_eFeedEdge = uint32_t(code); }));
    table.Add(vmkey::kOrder,
              WordGetter<CDataTypeSheetOrder>(t::kOrderWords,
                                              [](const CDataTypeSheetOrder& v) { return int(v.m_eSheetOrder); }),
              WordSetter<CDataTypeSheetOrder>(t::kOrderWords, UnknownWord::Kept, 0,
                                              [](CDataTypeSheetOrder& v, int code) { v.m_eSheetOrder = uint32_t(code); }));
    table.Add(vmkey::kPageOrder, GetPageOrder,
              WordSetter<CDataTypePageOrder>(t::kPageOrderWords, UnknownWord::Kept, 0,
                                             [](CDataTypePageOrder& v, int code) { v.m_ePageOrder = uint32_t(code); }));
    table.Add(vmkey::kNumberOfCopies,
              [](const ConverterContext& context, std::u16string& value) {
                  value = IntToText(ReadValue<CDataTypeCopy>(context.store).m_iCopies);
                  return false;
              },
              [](const ConverterContext& context, const std::u16string& value, int changeMode) {
                  auto copies = ReadValue<CDataTypeCopy>(context.store);
                  copies.m_iCopies = IntFromText(value);
                  return WriteValue(context.store, changeMode, copies);
              });
    table.Add(vmkey::kPrintDelivery, GetPrintDelivery, SetPrintDelivery);
}
