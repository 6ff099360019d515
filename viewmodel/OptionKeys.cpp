// The PostScript option keys (item 105), the five dialog requests by which
// the store asks the settings interface to show a dialog (item 104), and the
// name and flags of the current settings template (item 99).
#include <cstdint>

#include "AllValueTypes.h"
#include "FieldConverters.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "OptionTexts.h"

namespace t = optiontext;
using fieldconv::ReadValue;
using fieldconv::WordSetter;
using fieldconv::WriteValue;
using Advanced = CDataTypeAdvanced;
using Actions = CDataTypeGlobalActions;

namespace {

// A word for every stored value: the map's word, or `otherWord` for a value
// it does not name.
KeyGetter AdvancedWordGetter(const WordMap& words, const char16_t* otherWord, uint32_t (*read)(const Advanced&)) {
    const WordMap* map = &words;
    return [map, otherWord, read](const ConverterContext& context, std::u16string& value) {
        if (!map->ToWord(static_cast<int>(read(ReadValue<Advanced>(context.store))), value)) value = otherWord;
        return false;
    };
}

bool GetLanguageLevel(const ConverterContext& context, std::u16string& value) {
    value = IntToText(static_cast<int>(ReadValue<Advanced>(context.store).m_iPostScriptLanguageLevel));
    return false;
}

// Only the levels the driver knows are stored; the value is written in
// either case.
bool SetLanguageLevel(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto advanced = ReadValue<Advanced>(context.store);
    const int level = IntFromText(value);
    if (level >= t::kMinLanguageLevel && level <= t::kMaxLanguageLevel) {
        advanced.m_iPostScriptLanguageLevel = static_cast<uint32_t>(level);
    }
    return WriteValue(context.store, changeMode, advanced);
}

// One dialog request byte: non-zero reads "Active".
using ByteOf = uint8_t& (*)(Actions&);

void AddDialogKey(KeyTable& table, const char* key, ByteOf byteOf) {
    table.Add(
        key,
        [byteOf](const ConverterContext& context, std::u16string& value) {
            auto actions = ReadValue<Actions>(context.store);
            value = byteOf(actions) != 0 ? t::kDialogActive : t::kDialogInactive;
            return false;
        },
        WordSetter<Actions>(t::kDialogWords, UnknownWord::Kept, 0,
                            [byteOf](Actions& v, int code) { byteOf(v) = static_cast<uint8_t>(code); }));
}

KeyGetter TemplateFlagGetter(uint8_t (*read)(const CDataTypeTemplateCollection&)) {
    return [read](const ConverterContext& context, std::u16string& value) {
        value = read(ReadValue<CDataTypeTemplateCollection>(context.store)) != 0 ? t::kYes : t::kNo;
        return false;
    };
}

}  // namespace

void RegisterPostScriptKeys(KeyTable& table) {
    table.Add(vmkey::kTTOption,
              AdvancedWordGetter(t::kTTOptionWords, t::kSubstituteWithDeviceFont,
                                 [](const Advanced& v) { return uint32_t(v.m_eTTOption); }),
              WordSetter<Advanced>(t::kTTOptionWords, UnknownWord::Kept, 0,
                                   [](Advanced& v, int code) { v.m_eTTOption = uint32_t(code); }));
    table.Add(vmkey::kPSOutputOption,
              AdvancedWordGetter(t::kPSOutputWords, t::kPSOutputWords.Words().front().word,
                                 [](const Advanced& v) { return uint32_t(v.m_ePSOutputOption); }),
              WordSetter<Advanced>(t::kPSOutputWords, UnknownWord::Kept, 0,
                                   [](Advanced& v, int code) { v.m_ePSOutputOption = uint32_t(code); }));
    table.Add(vmkey::kTTFontDownloadOption,
              AdvancedWordGetter(t::kTTDownloadWords, t::kTTDownloadWords.Words().front().word,
                                 [](const Advanced& v) { return uint32_t(v.m_eTTFontDownloadOption); }),
              WordSetter<Advanced>(t::kTTDownloadWords, UnknownWord::Kept, 0,
                                   [](Advanced& v, int code) { v.m_eTTFontDownloadOption = uint32_t(code); }));
    table.Add(vmkey::kPostScriptLanguageLevel, GetLanguageLevel, SetLanguageLevel);
    table.Add(vmkey::kPrintOptimizations,
              AdvancedWordGetter(t::kOptimizationsWords, t::kOptimizationsEnabled,
                                 [](const Advanced& v) { return uint32_t(v.m_ePrintOptimizations == 1 ? 1 : 0); }),
              WordSetter<Advanced>(t::kOptimizationsWords, UnknownWord::Kept, 0,
                                   [](Advanced& v, int code) { v.m_ePrintOptimizations = uint32_t(code); }));

    AddDialogKey(table, vmkey::kGlobalAccountingDialog, [](Actions& v) -> uint8_t& { return v.m_bAccountingDialog; });
    AddDialogKey(table, vmkey::kGlobalReplaceMediaDialog,
                 [](Actions& v) -> uint8_t& { return v.m_bReplaceMediaDialog; });
    AddDialogKey(table, vmkey::kGlobalConstraintDialog, [](Actions& v) -> uint8_t& { return v.m_bConstraintDialog; });
    AddDialogKey(table, vmkey::kGlobalUnicodeConstraintDialog,
                 [](Actions& v) -> uint8_t& { return v.m_bUnicodeConstraintDialog; });
    AddDialogKey(table, vmkey::kGlobalTemplatePathWarningDialog,
                 [](Actions& v) -> uint8_t& { return v.m_bTemplatePathWarningDialog; });

    table.AddGetter(vmkey::kCurrentTemplateName, [](const ConverterContext& context, std::u16string& value) {
        value = ReadValue<CDataTypeTemplateCollection>(context.store).m_CurrentTemplate.m_strName;
        return true;
    });
    table.AddGetter(vmkey::kCurrentTemplateCustom, TemplateFlagGetter([](const CDataTypeTemplateCollection& v) {
                        return uint8_t(v.m_CurrentTemplate.m_bCustom);
                    }));
    table.AddGetter(vmkey::kCurrentTemplateReadOnly, TemplateFlagGetter([](const CDataTypeTemplateCollection& v) {
                        return uint8_t(v.m_CurrentTemplate.m_bReadOnly);
                    }));
}
