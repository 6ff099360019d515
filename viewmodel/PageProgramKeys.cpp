// Page programme and tab keys: the page programme and the tab captions as
// whole JSON texts, the page programmer switch, whether a programme is in
// use (and its reset), and whether tab sheets may be printed duplex or
// stapled.
#include <memory>
#include <string>

#include "AllValueTypes.h"
#include "ConverterWords.h"
#include "DataStorage.h"
#include "FieldConverters.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "PageProgramKeyTexts.h"
#include "PageProgramUse.h"
#include "TextUtils.h"

namespace {

namespace pp = pageprogramtext;
using fieldconv::ReadValue;
using fieldconv::WordGetter;
using fieldconv::WordSetter;
using fieldconv::WriteValue;

const WordMap& YesNoWords() {
    static const WordMap words{{pp::kNo, 0}, {pp::kYes, 1}};
    return words;
}

// The page programme (78 kB) and the tab captions (20 kB) are worked on in
// the heap.
template <class T>
bool GetJson(const ConverterContext& c, std::u16string& value) {
    auto current = std::make_unique<T>();
    c.store.GetData(T::kItemId, *current);
    value = Utf8ToUtf16(current->ToJsonText());
    return false;
}

// The text replaces the whole value: members it does not carry are not
// taken from the current settings. A text that cannot be read is refused,
// so that a damaged text never replaces the user's programme or captions.
template <class T>
bool SetJson(const ConverterContext& c, const std::u16string& value, int changeMode) {
    auto fresh = std::make_unique<T>();
    if (!fresh->FromJsonText(Utf16ToUtf8(value))) return false;
    return c.store.SetData(changeMode, T::kItemId, *fresh);
}

bool GetPageProgrammerUsed(const ConverterContext& c, std::u16string& value) {
    value = IsDefaultPageProgramIn(c.store) ? pp::kNo : pp::kYes;
    return false;
}

// "No" returns the programme and the captions to their defaults; any other
// word changes nothing.
bool SetPageProgrammerUsed(const ConverterContext& c, const std::u16string& value, int changeMode) {
    if (value != pp::kNo) return true;
    const bool program = c.store.ResetToDefaults(changeMode, ItemId::PageProgrammer);
    const bool captions = c.store.ResetToDefaults(changeMode, ItemId::TabCaption);
    return program && captions;
}

bool GetContainsTabs(const ConverterContext&, std::u16string& value) {
    value = pp::kNo;
    return false;
}

}  // namespace

void RegisterPageProgramKeys(KeyTable& table) {
    table.Add(vmkey::kPageProgrammerDataTypeJSONString, GetJson<CDataTypePageProgrammer>,
              SetJson<CDataTypePageProgrammer>);
    table.Add(vmkey::kSerializedTabCaptionDataType, GetJson<CDataTypeTabCaption>, SetJson<CDataTypeTabCaption>);
    table.Add(vmkey::kPageProgrammerEnabled,
              WordGetter<CDataTypeEnablePageProgrammer>(
                  YesNoWords(),
                  [](const CDataTypeEnablePageProgrammer& v) { return v.m_iEnablePageProgrammer == 1 ? 1 : 0; }),
              WordSetter<CDataTypeEnablePageProgrammer>(
                  YesNoWords(), UnknownWord::Fallback, 0,
                  [](CDataTypeEnablePageProgrammer& v, int code) { v.m_iEnablePageProgrammer = code; }));
    table.Add(vmkey::kPageProgrammerUsed, GetPageProgrammerUsed, SetPageProgrammerUsed);
    table.AddGetter(vmkey::kContainsTabs, GetContainsTabs);
    table.Add(vmkey::kIsTabDuplexAllowed,
              WordGetter<CDataTypeSystemCapabilities>(
                  YesNoWords(), [](const CDataTypeSystemCapabilities& v) { return int(v.m_bTabDuplexAllowed); }),
              WordSetter<CDataTypeSystemCapabilities>(
                  YesNoWords(), UnknownWord::Kept, 0,
                  [](CDataTypeSystemCapabilities& v, int code) { v.m_bTabDuplexAllowed = code; }));
    table.Add(vmkey::kIsTabStapleAllowed,
              WordGetter<CDataTypeSystemCapabilities>(
                  YesNoWords(), [](const CDataTypeSystemCapabilities& v) { return int(v.m_bTabStapleAllowed); }),
              WordSetter<CDataTypeSystemCapabilities>(
                  YesNoWords(), UnknownWord::Kept, 0,
                  [](CDataTypeSystemCapabilities& v, int code) { v.m_bTabStapleAllowed = code; }));
}
