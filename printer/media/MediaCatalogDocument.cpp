#include "MediaCatalogDocument.h"

#include <limits>

#include "MediaCatalogTexts.h"

namespace T = MediaCatalogTexts;

namespace {

// The white space a decimal number may start with: the ASCII kinds only,
// whatever the process locale says.
bool IsNumberSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

}  // namespace

int32_t MediaCatalogNumber(const std::u16string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsNumberSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulated as a magnitude one past INT32_MAX at most, so that both
    // limits are reached exactly and nothing overflows however long the
    // digits run.
    constexpr int64_t kMaxMagnitude = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - u'0');
        if (magnitude > kMaxMagnitude) magnitude = kMaxMagnitude;
    }
    if (negative) return static_cast<int32_t>(-magnitude);
    if (magnitude > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(magnitude);
}

MediaCatalogDocument::MediaCatalogDocument(const std::u16string& source, bool isFile) {
    const bool opened = isFile ? Load(source) : SetDoc(source);
    if (!opened) return;
    // The root, or an element after it at the top level, names the form.
    if (FindElem(T::kCatalogRoot))
        m_eForm = FORM_CATALOG;
    else if (FindElem(T::kUsageRoot))
        m_eForm = FORM_USAGE;
}

bool MediaCatalogDocument::FindNextMedia() {
    const char16_t* item = m_eForm == FORM_CATALOG ? T::kCatalogItem : m_eForm == FORM_USAGE ? T::kUsageItem : nullptr;
    if (!item) return false;
    // From the root this finds the first item, from an item the next one.
    if (!FindChildElem(item)) return false;
    m_bOnItem = true;
    return true;
}

CMCMedia MediaCatalogDocument::ReadCurrentMedia() {
    CMCMedia media;
    if (!m_bOnItem || !IntoElem()) return media;
    if (m_eForm == FORM_USAGE) {
        ReadUsage(media);
        // The identification may stand before or after the usage.
        OutOfElem();
        IntoElem();
    }
    if (FindElem(T::kIdentification)) ReadIdentification(media);
    // The product-dependent list names device types only; nothing of it
    // enters the record, so it is not walked.
    OutOfElem();
    return media;
}

void MediaCatalogDocument::ReadUsage(CMCMedia& media) {
    std::u16string text;
    if (!FindText(T::kUsage, text)) return;
    media.SetDefaultFrontCover(text == T::kDefaultFrontCoverWord);
    media.SetDefaultBackCover(text == T::kDefaultBackCoverWord);
}

bool MediaCatalogDocument::FindText(const char16_t* name, std::u16string& text) {
    return FindElem(name) && GetData(text);
}

void MediaCatalogDocument::ReadIdentification(CMCMedia& media) {
    if (!IntoElem()) return;
    std::u16string text;
    if (FindText(T::kMediaName, text)) media.SetName(text);
    if (FindElem(T::kMediaType)) ReadMediaType(media);
    if (FindElem(T::kMediaSize)) ReadMediaSize(media);
    if (FindElem(T::kMediaWeight)) ReadMediaWeight(media);
    if (FindElem(T::kMediaColor)) ReadMediaColor(media);
    if (FindText(T::kPrePunchedMedia, text)) media.SetPrePunched(MediaCatalogNumber(text));
    if (FindText(T::kTabMedia, text)) media.SetTabInclusive(text == T::kTabInclusiveWord);
    if (FindText(T::kInsert, text) && text == T::kInsertWord) media.SetInsert(true);
    if (FindText(T::kCycleLength, text)) media.SetCycleLength(MediaCatalogNumber(text));
    OutOfElem();
}

void MediaCatalogDocument::ReadMediaType(CMCMedia& media) {
    if (!IntoElem()) return;
    std::u16string text;
    if (FindText(T::kStandardMediaType, text)) media.SetType(text);
    // The custom type wins when both are there.
    if (FindText(T::kCustomMediaType, text)) media.SetType(text);
    OutOfElem();
}

void MediaCatalogDocument::ReadMediaSize(CMCMedia& media) {
    if (!IntoElem()) return;
    std::u16string width;
    std::u16string height;
    FindText(T::kMediaWidth, width);
    FindText(T::kMediaHeight, height);
    // A size counts only with its unit; the unit itself is not used.
    if (FindElem(T::kMediaSizeUnit)) {
        media.SetWidth(MediaCatalogNumber(width));
        media.SetHeight(MediaCatalogNumber(height));
    }
    OutOfElem();
}

void MediaCatalogDocument::ReadMediaWeight(CMCMedia& media) {
    if (!IntoElem()) return;
    std::u16string weight;
    FindText(T::kWeight, weight);
    media.SetWeight(MediaCatalogNumber(weight));
    OutOfElem();
}

void MediaCatalogDocument::ReadMediaColor(CMCMedia& media) {
    if (!IntoElem()) return;
    std::u16string text;
    if (FindText(T::kStandardColor, text)) media.SetColor(text);
    // The custom colour wins when both are there.
    if (FindText(T::kCustomColor, text)) media.SetColor(text);
    OutOfElem();
}

bool MediaCatalogDocument::Save(const std::u16string& path) const {
    if (path.empty()) return false;
    return XMLMarkup::Save(path);
}
