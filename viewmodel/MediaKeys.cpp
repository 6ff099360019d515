// Media and cover keys: the media source kind and the selected medium (by
// media id and as media JSON), the covers (flags, printed sides, media by
// id and as JSON), the temporary medium, the output media size, its
// selection and policy, the unknown media with their replacement and the
// "Iterator" that steps through them, and the cover dialog kind.
#include <string>

#include "AllValueTypes.h"
#include "ConverterWords.h"
#include "DataModel.h"
#include "DataStorage.h"
#include "FieldConverters.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"
#include "MediaKeyTexts.h"
#include "MediaLookup.h"
#include "MediaServices.h"
#include "PaperTables.h"
#include "TextUtils.h"

namespace {

namespace mt = mediatext;
using fieldconv::ReadValue;
using fieldconv::WordGetter;
using fieldconv::WordSetter;
using fieldconv::WriteValue;

const WordMap& MediaTypeWords() {
    static const WordMap words{{mt::kPrinterDefaultMedia, 0}, {mt::kMediaCatalog, 1}, {mt::kCustomMedia, 2}};
    return words;
}
const WordMap& FrontEnabledWords() {
    static const WordMap words{{mt::kFrontNo, 0}, {mt::kFrontYes, 1}};
    return words;
}
const WordMap& BackEnabledWords() {
    static const WordMap words{{mt::kBackNo, 0}, {mt::kBackYes, 1}};
    return words;
}
const WordMap& PrintOnWords() {
    static const WordMap words{{mt::kPrintOnWords[0], 0}, {mt::kPrintOnWords[1], 1}, {mt::kPrintOnWords[2], 2},
                               {mt::kPrintOnWords[3], 3}, {mt::kPrintOnWords[4], 4}};
    return words;
}
const WordMap& SizeSelectionWords() {
    static const WordMap words{{mt::kMediaSizeExplicit, 0}, {mt::kMediaSizeOther, 1}};
    return words;
}
const WordMap& PolicyWords() {
    static const WordMap words{
        {mt::kPolicyAsDocumentSize, 0}, {mt::kPolicyAsMediaCatalogSize, 1}, {mt::kPolicyExplicit, 2}};
    return words;
}

// ---- media lookup and JSON ---------------------------------------------------

// The medium of a media id among the owner's collection, media selection
// and covers (as given, so that a value being changed is searched as it
// stands).
bool FindMedium(DataStorage& store, int32_t id, const CDataTypeMediaCatalog& catalog,
                const CDataTypeCovers& covers, MediaEntry& medium) {
    return FindMediaEntryIn(id, medium, ReadValue<CDataTypeMediaCollection>(store), catalog, covers);
}

std::u16string CatalogEntryJson(const MediaCatalogEntry& entry) {
    MediaEntry medium;
    CatalogEntryToMediaEntry(medium, entry);
    return Utf8ToUtf16(MediaToJsonText(medium));
}

// Whether a medium read from the interface names a medium: neither the
// empty entry nor what the default ("Automatic") catalog entry converts to.
bool IsMediaChange(const MediaEntry& medium) {
    MediaEntry standard;
    CatalogEntryToMediaEntry(standard, MediaCatalogEntry());
    return medium != MediaEntry() && medium != standard;
}

// The collection's key of a medium, adding it when it is new (as the
// renderer's bookkeeping, not as a user change).
int32_t CollectionKeyOf(const MediaEntry& medium) {
    int32_t key = FindMediaInCollection(medium);
    if (key == kNoMediaKey) key = FindOrAddMediaInCollection(medium, CHANGEMODE_RENDERSTATE);
    return key;
}

// ---- selected medium -----------------------------------------------------------

bool SetMediaTypeUsed(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypeMediaCatalog catalog = ReadValue<CDataTypeMediaCatalog>(c.store);
    if (value == mt::kPrinterDefaultMedia) {
        catalog.m_eSelectionMode = 0;
        catalog.m_SelectedMedia = MediaCatalogEntry();
    } else if (value == mt::kCustomMedia) {
        catalog.m_eSelectionMode = 2;
        catalog.m_SelectedMedia = catalog.m_PrinterDefaultMedia;
    } else if (value == mt::kMediaCatalog) {
        catalog.m_eSelectionMode = 1;
    } else {
        return true;
    }
    return WriteValue(c.store, changeMode, catalog);
}

bool GetMediaUsed(const ConverterContext& c, std::u16string& value) {
    value = IntToText(ReadValue<CDataTypeMediaCatalog>(c.store).m_SelectedMedia.m_iId);
    return false;
}

// An id that names no medium (or -1) is ignored.
bool SetMediaUsed(const ConverterContext& c, const std::u16string& value, int changeMode) {
    const int32_t id = IntFromText(value);
    if (id == kNoMediaKey) return true;
    CDataTypeMediaCatalog catalog = ReadValue<CDataTypeMediaCatalog>(c.store);
    MediaEntry medium;
    if (!FindMedium(c.store, id, catalog, ReadValue<CDataTypeCovers>(c.store), medium)) return true;
    MediaEntryToCatalogEntry(id, medium, catalog.m_SelectedMedia);
    catalog.m_eSelectionMode = 1;
    return WriteValue(c.store, changeMode, catalog);
}

bool GetSelectedMediaJson(const ConverterContext& c, std::u16string& value) {
    value = CatalogEntryJson(ReadValue<CDataTypeMediaCatalog>(c.store).m_SelectedMedia);
    return false;
}

// A medium that names something is selected (and put into the collection
// when new); the value is written back in every case.
bool SetSelectedMediaJson(const ConverterContext& c, const std::u16string& value, int changeMode) {
    MediaEntry medium;
    MediaFromJsonText(medium, Utf16ToUtf8(value));
    const bool change = IsMediaChange(medium);
    CDataTypeMediaCatalog catalog = ReadValue<CDataTypeMediaCatalog>(c.store);
    if (change) {
        catalog.m_eSelectionMode = 1;
        const int32_t key = CollectionKeyOf(medium);
        MediaEntry found;
        if (FindMedium(c.store, key, catalog, ReadValue<CDataTypeCovers>(c.store), found)) {
            MediaEntryToCatalogEntry(key, found, catalog.m_SelectedMedia);
        }
    }
    return WriteValue(c.store, changeMode, catalog);
}

// ---- covers ------------------------------------------------------------------------

MediaCatalogEntry& CoverEntry(CDataTypeCovers& covers, bool back) {
    return back ? covers.m_BackCoverMedia : covers.m_FrontCoverMedia;
}

KeyGetter CoverMediaGetter(bool back) {
    return [back](const ConverterContext& c, std::u16string& value) {
        CDataTypeCovers covers = ReadValue<CDataTypeCovers>(c.store);
        value = IntToText(CoverEntry(covers, back).m_iId);
        return false;
    };
}

KeySetter CoverMediaSetter(bool back) {
    return [back](const ConverterContext& c, const std::u16string& value, int changeMode) {
        const int32_t id = IntFromText(value);
        if (id == kNoMediaKey) return true;
        CDataTypeCovers covers = ReadValue<CDataTypeCovers>(c.store);
        MediaEntry medium;
        if (!FindMedium(c.store, id, ReadValue<CDataTypeMediaCatalog>(c.store), covers, medium)) return true;
        MediaEntryToCatalogEntry(id, medium, CoverEntry(covers, back));
        return WriteValue(c.store, changeMode, covers);
    };
}

KeyGetter CoverJsonGetter(bool back) {
    return [back](const ConverterContext& c, std::u16string& value) {
        CDataTypeCovers covers = ReadValue<CDataTypeCovers>(c.store);
        value = CatalogEntryJson(CoverEntry(covers, back));
        return false;
    };
}

KeySetter CoverJsonSetter(bool back) {
    return [back](const ConverterContext& c, const std::u16string& value, int changeMode) {
        MediaEntry medium;
        MediaFromJsonText(medium, Utf16ToUtf8(value));
        const bool change = IsMediaChange(medium);
        CDataTypeCovers covers = ReadValue<CDataTypeCovers>(c.store);
        if (change) {
            const int32_t key = CollectionKeyOf(medium);
            MediaEntry found;
            if (FindMedium(c.store, key, ReadValue<CDataTypeMediaCatalog>(c.store), covers, found)) {
                MediaEntryToCatalogEntry(key, found, CoverEntry(covers, back));
            }
        }
        return WriteValue(c.store, changeMode, covers);
    };
}

// ---- temporary medium ----------------------------------------------------------

bool GetTempMediaJson(const ConverterContext& c, std::u16string& value) {
    value = Utf8ToUtf16(MediaToJsonText(ReadValue<CDataTypeMediaCollection>(c.store).m_TempMedia));
    return false;
}

// Installing a temporary medium moves every reference to the previous one,
// so a text that is not a medium's JSON at all, or JSON that carries none of
// a medium's fields ("{}"), is refused rather than taken as the empty medium;
// nothing changes then.
bool SetTempMediaJson(const ConverterContext&, const std::u16string& value, int changeMode) {
    MediaEntry medium;
    if (!MediaFromJsonText(medium, Utf16ToUtf8(value))) return false;
    if (medium == MediaEntry()) return false;
    SetTempMedia(medium, changeMode);
    return true;
}

// ---- output media size ----------------------------------------------------------

bool GetOutputMediaSize(const ConverterContext&, std::u16string& value) {
    int width = 0;
    int height = 0;
    EffectiveMediaWidth(width, 1, std::u16string());
    EffectiveMediaHeight(height, 1, std::u16string());
    std::u16string name;
    SizeToPaperName(static_cast<double>(width), static_cast<double>(height), name, mt::kOutputSizeUnit,
                    mt::kOutputSizeNameUnit, mt::kOutputSizeFactor);
    value = name;
    return false;
}

// The size follows from other settings; writing it only confirms item 38.
bool SetOutputMediaSize(const ConverterContext& c, const std::u16string&, int changeMode) {
    return WriteValue(c.store, changeMode, ReadValue<CDataTypeMediaSize>(c.store));
}

// The policy lives in the calling thread's store.
bool GetMediaSizePolicy(const ConverterContext&, std::u16string& value) {
    const CDataTypeMediaSizePolicy policy = ReadValue<CDataTypeMediaSizePolicy>(*DataStorage::GetInstance(0));
    PolicyWords().ToWord(static_cast<int>(policy.m_eMediaSizePolicy), value);
    return false;
}

bool SetMediaSizePolicy(const ConverterContext&, const std::u16string& value, int changeMode) {
    DataStorage& store = *DataStorage::GetInstance(0);
    CDataTypeMediaSizePolicy policy = ReadValue<CDataTypeMediaSizePolicy>(store);
    int code = 0;
    if (PolicyWords().ToCode(value, code)) policy.m_eMediaSizePolicy = static_cast<uint32_t>(code);
    return WriteValue(store, changeMode, policy);
}

// ---- unknown media ------------------------------------------------------------------

bool GetUnknownMedia(const ConverterContext& c, std::u16string& value) {
    const CDataTypeMediaCollection collection = ReadValue<CDataTypeMediaCollection>(c.store);
    value = collection.m_vecUnknownMedia.empty() ? std::u16string(mt::kNoUnknownMedia)
                                                 : MediaDisplayText(collection.m_vecUnknownMedia.front());
    return false;
}

bool GetReplaceMedia(const ConverterContext& c, std::u16string& value) {
    value = ReadValue<CDataTypeMediaCollection>(c.store).m_strReplaceMedia;
    return false;
}

bool SetReplaceMedia(const ConverterContext& c, const std::u16string& value, int changeMode) {
    CDataTypeMediaCollection collection = ReadValue<CDataTypeMediaCollection>(c.store);
    collection.m_strReplaceMedia = value;
    return WriteValue(c.store, changeMode, collection);
}

bool GetIterator(const ConverterContext&, std::u16string& value) {
    value = mt::kNext;
    return false;
}

// One step through the unknown media: the first one's references move to
// the replacement the interface chose, the medium leaves the list, and
// while media remain the interface is asked for the next replacement.
bool SetIterator(const ConverterContext& c, const std::u16string&, int changeMode) {
    CDataTypeMediaCollection collection = ReadValue<CDataTypeMediaCollection>(c.store);
    if (collection.m_vecUnknownMedia.empty()) return true;

    int replacement = kNoMediaKey;
    TryParseInt(WStringToString(collection.m_strReplaceMedia), replacement);
    if (replacement == kNoMediaKey) return true;

    // A medium that is not in the collection has no key that anything could
    // refer to; its references are not looked for (key -1 would stand for
    // every reference to no medium at all).
    const int32_t oldKey = FindMediaInCollection(collection.m_vecUnknownMedia.front());
    if (oldKey != kNoMediaKey) ReplaceMediaReferences(oldKey, replacement, changeMode);

    collection.m_vecUnknownMedia.erase(collection.m_vecUnknownMedia.begin());
    bool result = WriteValue(c.store, changeMode, collection);
    if (!collection.m_vecUnknownMedia.empty()) {
        CDataTypeGlobalActions actions = ReadValue<CDataTypeGlobalActions>(c.store);
        actions.m_bReplaceMediaDialog = 1;
        result = WriteValue(c.store, changeMode, actions);
    }
    return result;
}

// ---- cover dialog ------------------------------------------------------------------------

bool GetCoverDialogType(const ConverterContext& c, std::u16string& value) {
    std::u16string layout;
    std::u16string binding;
    c.model.GetValueOfKey(vmkey::kLayout, layout);
    c.model.GetValueOfKey(vmkey::kBinding, binding);
    if (layout == mt::kLayoutBooklet) {
        value = mt::kDialogBooklet;
        return false;
    }
    for (const char16_t* word : mt::kPerfectBindingWords) {
        if (binding == word) {
            value = mt::kDialogPerfectBinder;
            return false;
        }
    }
    value = mt::kDialogNormal;
    return false;
}

}  // namespace

void RegisterMediaKeys(KeyTable& table) {
    table.Add(vmkey::kMediaTypeUsed,
              WordGetter<CDataTypeMediaCatalog>(MediaTypeWords(),
                                                [](const CDataTypeMediaCatalog& v) { return int(v.m_eSelectionMode); }),
              SetMediaTypeUsed);
    table.Add(vmkey::kMediaUsed, GetMediaUsed, SetMediaUsed);
    table.Add(vmkey::kSelectedMediaJsonString, GetSelectedMediaJson, SetSelectedMediaJson);
    table.Add(vmkey::kSelectedFrontCoverMediaJsonString, CoverJsonGetter(false), CoverJsonSetter(false));
    table.Add(vmkey::kSelectedBackCoverMediaJsonString, CoverJsonGetter(true), CoverJsonSetter(true));
    table.Add(vmkey::kTempMediaJsonString, GetTempMediaJson, SetTempMediaJson);
    table.Add(vmkey::kFrontCoverEnabled,
              WordGetter<CDataTypeCovers>(FrontEnabledWords(),
                                          [](const CDataTypeCovers& v) { return int(v.m_iFrontCoverEnabled); }),
              WordSetter<CDataTypeCovers>(FrontEnabledWords(), UnknownWord::Kept, 0,
                                          [](CDataTypeCovers& v, int code) { v.m_iFrontCoverEnabled = code; }));
    table.Add(vmkey::kBackCoverEnabled,
              WordGetter<CDataTypeCovers>(BackEnabledWords(),
                                          [](const CDataTypeCovers& v) { return int(v.m_iBackCoverEnabled); }),
              WordSetter<CDataTypeCovers>(BackEnabledWords(), UnknownWord::Kept, 0,
                                          [](CDataTypeCovers& v, int code) { v.m_iBackCoverEnabled = code; }));
    table.Add(vmkey::kFrontCoverPrintOn,
              WordGetter<CDataTypeCoverType>(PrintOnWords(),
                                             [](const CDataTypeCoverType& v) { return int(v.m_eFrontCoverPrintOn); }),
              WordSetter<CDataTypeCoverType>(PrintOnWords(), UnknownWord::Kept, 0,
                                             [](CDataTypeCoverType& v, int code) { v.m_eFrontCoverPrintOn = code; }));
    table.Add(vmkey::kBackCoverPrintOn,
              WordGetter<CDataTypeCoverType>(PrintOnWords(),
                                             [](const CDataTypeCoverType& v) { return int(v.m_eBackCoverPrintOn); }),
              WordSetter<CDataTypeCoverType>(PrintOnWords(), UnknownWord::Kept, 0,
                                             [](CDataTypeCoverType& v, int code) { v.m_eBackCoverPrintOn = code; }));
    table.Add(vmkey::kFrontCoverMedia, CoverMediaGetter(false), CoverMediaSetter(false));
    table.Add(vmkey::kBackCoverMedia, CoverMediaGetter(true), CoverMediaSetter(true));
    table.Add(vmkey::kOutputMediaSize, GetOutputMediaSize, SetOutputMediaSize);
    table.Add(vmkey::kMediaSizeSelection,
              WordGetter<CDataTypeMediaSize>(SizeSelectionWords(),
                                             [](const CDataTypeMediaSize& v) { return v.m_eSizeSelection != 0 ? 1 : 0; }),
              WordSetter<CDataTypeMediaSize>(SizeSelectionWords(), UnknownWord::Fallback, 1,
                                             [](CDataTypeMediaSize& v, int code) { v.m_eSizeSelection = code; }));
    table.Add(vmkey::kMediaSizePolicy, GetMediaSizePolicy, SetMediaSizePolicy);
    table.AddGetter(vmkey::kUnknownMedia, GetUnknownMedia);
    table.Add(vmkey::kReplaceMedia, GetReplaceMedia, SetReplaceMedia);
    table.Add(vmkey::kIterator, GetIterator, SetIterator);
    table.AddGetter(vmkey::kCoverDialogType, GetCoverDialogType);
}
