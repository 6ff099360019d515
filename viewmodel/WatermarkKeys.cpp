// The watermark keys: every one reads and writes one field of the watermark
// setting (item 68) that the watermark injector prints.
#include "AllValueTypes.h"
#include "ConverterFields.h"
#include "FieldConverters.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "WatermarkTexts.h"

namespace t = watermarktext;
using fieldconv::WordGetter;
using fieldconv::WordSetter;
using Watermark = CDataTypeWatermark;

void RegisterWatermarkKeys(KeyTable& table) {
    table.Add(vmkey::kWatermarkEnabled,
              WordGetter<Watermark>(t::kEnabledWords, [](const Watermark& v) { return int(v.m_eWatermarkState); }),
              WordSetter<Watermark>(t::kEnabledWords, UnknownWord::Kept, 0,
                                    [](Watermark& v, int code) { v.m_eWatermarkState = uint32_t(code); }));
    table.Add(vmkey::kWatermarkTextString, TextFieldGetter(&Watermark::m_strText),
              TextFieldSetter(&Watermark::m_strText));
    table.Add(vmkey::kWatermarkAngle, IntFieldGetter(&Watermark::m_iAngle), IntFieldSetter(&Watermark::m_iAngle));
    table.Add(vmkey::kWatermarkFontSize, IntFieldGetter(&Watermark::m_iFontSize),
              IntFieldSetter(&Watermark::m_iFontSize));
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
