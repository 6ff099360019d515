// The watermark keys: every one reads and writes one field of the watermark
// setting (item 68) that the watermark injector prints.
#include "AllValueTypes.h"
#include "FieldConverters.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "WatermarkTexts.h"

namespace t = watermarktext;
using fieldconv::TextFieldGetter;
using fieldconv::TextFieldSetter;
using fieldconv::WordGetter;
using fieldconv::WordSetter;
using Watermark = CDataTypeWatermark;

namespace {

// Integer fields of the packed record are reached through small accessors:
// a member pointer to them would make an unaligned access.
KeyGetter IntGetter(int (*read)(const Watermark&)) {
    return [read](const ConverterContext& context, std::u16string& value) {
        value = IntToText(read(fieldconv::ReadValue<Watermark>(context.store)));
        return false;
    };
}

KeySetter IntSetter(void (*write)(Watermark&, int)) {
    return [write](const ConverterContext& context, const std::u16string& value, int changeMode) {
        auto watermark = fieldconv::ReadValue<Watermark>(context.store);
        write(watermark, IntFromText(value));
        return fieldconv::WriteValue(context.store, changeMode, watermark);
    };
}

}  // namespace

void RegisterWatermarkKeys(KeyTable& table) {
    table.Add(vmkey::kWatermarkEnabled,
              WordGetter<Watermark>(t::kEnabledWords, [](const Watermark& v) { return int(v.m_eWatermarkState); }),
              WordSetter<Watermark>(t::kEnabledWords, UnknownWord::Kept, 0,
                                    [](Watermark& v, int code) { v.m_eWatermarkState = uint32_t(code); }));
    table.Add(vmkey::kWatermarkTextString, TextFieldGetter(&Watermark::m_strText),
              TextFieldSetter(&Watermark::m_strText));
    table.Add(vmkey::kWatermarkAngle, IntGetter([](const Watermark& v) { return int(v.m_iAngle); }),
              IntSetter([](Watermark& v, int number) { v.m_iAngle = number; }));
    table.Add(vmkey::kWatermarkFontSize, IntGetter([](const Watermark& v) { return int(v.m_iFontSize); }),
              IntSetter([](Watermark& v, int number) { v.m_iFontSize = number; }));
    table.Add(vmkey::kWatermarkType,
              WordGetter<Watermark>(t::kTypeWords, [](const Watermark& v) { return int(v.m_eType); }),
              WordSetter<Watermark>(t::kTypeWords, UnknownWord::Kept, 0,
                                    [](Watermark& v, int code) { v.m_eType = uint32_t(code); }));
    table.Add(vmkey::kWatermarkColor,
              WordGetter<Watermark>(t::kColorWords, [](const Watermark& v) { return int(v.m_eColor); }),
              WordSetter<Watermark>(t::kColorWords, UnknownWord::Kept, 0,
                                    [](Watermark& v, int code) { v.m_eColor = uint32_t(code); }));
    table.Add(vmkey::kWatermarkFirstPageOnly,
              WordGetter<Watermark>(t::kFirstPageOnlyWords, [](const Watermark& v) { return int(v.m_eFirstPageOnly); }),
              WordSetter<Watermark>(t::kFirstPageOnlyWords, UnknownWord::Kept, 0,
                                    [](Watermark& v, int code) { v.m_eFirstPageOnly = uint32_t(code); }));
    table.Add(vmkey::kWatermarkPosition,
              WordGetter<Watermark>(t::kPositionWords, [](const Watermark& v) { return int(v.m_ePosition); }),
              WordSetter<Watermark>(t::kPositionWords, UnknownWord::Kept, 0,
                                    [](Watermark& v, int code) { v.m_ePosition = uint32_t(code); }));
}
