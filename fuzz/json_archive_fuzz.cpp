// libFuzzer target of the JSON archive. The input is JSON text, read into
// one of the serialisable objects (the first byte chooses which): an object
// that uses every kind of member the archive knows, the page programme, the
// tab caption, a dynamic list item and a media entry. When the text is read,
// the object is written, the text read into a fresh object and written
// again: both texts must be the same.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "JsonArchive.h"
#include "MediaJson.h"
#include "PageProgrammerValueType.h"
#include "SerializedObject.h"
#include "TabCaptionValueType.h"
#include "ViewModelDynamicItem.h"

namespace {

struct Leaf {
    std::u16string name;
    int32_t number = 0;
    void Serialize(JsonArchive& ar) {
        ar.Serialize("name", name);
        ar.Serialize("number", number);
    }
};

enum class Shade { Light = 1, Dark = 7 };

struct Everything {
    std::string narrow;
    std::u16string wide;
    int32_t i32 = 0;
    int16_t i16 = 0;
    bool flag = false;
    Shade shade = Shade::Light;
    std::vector<std::u16string> texts;
    std::vector<int32_t> numbers;
    std::map<std::string, std::u16string> map;
    Leaf leaf;
    std::vector<Leaf> leaves;
    std::vector<std::pair<std::u16string, Leaf>> pairs;

    void Serialize(JsonArchive& ar) {
        ar.Serialize("narrow", narrow);
        ar.Serialize(std::u16string(u"wide"), wide);
        ar.Serialize("i32", i32);
        ar.Serialize("i16", i16);
        ar.Serialize("flag", flag);
        ar.Serialize("shade", shade);
        ar.Serialize("texts", texts);
        ar.Serialize("numbers", numbers);
        ar.Serialize("map", map);
        ar.Serialize("leaf", leaf);
        ar.Serialize("leaves", leaves);
        ar.Serialize("pairs", pairs);
    }
    bool FromJsonText(const std::string& text) { return jsontext::ReadText(*this, text); }
    std::string ToJsonText() { return jsontext::WriteText(*this); }
};

struct Media {
    MediaEntry entry;
    bool FromJsonText(const std::string& text) { return MediaFromJsonText(entry, text); }
    std::string ToJsonText() { return MediaToJsonText(entry); }
};

template <class T>
void RoundTrip(const std::string& text) {
    T first;
    if (!first.FromJsonText(text)) return;
    const std::string written = first.ToJsonText();
    T second;
    if (!second.FromJsonText(written)) fuzzinput::Broken("written text not readable");
    if (second.ToJsonText() != written) fuzzinput::Broken("second writing differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 65536) return 0;
    const std::string text = fuzzinput::Narrow(data + 1, size - 1);
    switch (data[0] % 5) {
        case 0: RoundTrip<Everything>(text); break;
        case 1: RoundTrip<CDataTypePageProgrammer>(text); break;
        case 2: RoundTrip<CDataTypeTabCaption>(text); break;
        case 3: RoundTrip<ViewModelDynamicItem>(text); break;
        default: RoundTrip<Media>(text); break;
    }
    return 0;
}
