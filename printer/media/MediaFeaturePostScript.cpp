#include "MediaFeaturePostScript.h"

#include "Log.h"
#include "MediaFeatureTexts.h"
#include "NumberText.h"
#include "TextSplit.h"

namespace T = MediaFeatureTexts;

std::u16string EscapePostScriptString(const std::u16string& text) {
    std::u16string escaped = ReplaceAll(text, T::kBackslash, T::kEscapedBackslash);
    escaped = ReplaceAll(std::move(escaped), T::kOpenParen, T::kEscapedOpenParen);
    return ReplaceAll(std::move(escaped), T::kCloseParen, T::kEscapedCloseParen);
}

std::u16string MediaFeatureDictionary(const MediaEntry& entry) {
    std::u16string d = T::kDictBegin;
    d += T::kMediaType;
    d += EscapePostScriptString(entry.GetType());
    d += T::kStringEnd;
    d += T::kMediaColor;
    d += EscapePostScriptString(entry.GetColorName());
    d += T::kStringEnd;
    d += T::kMediaWeight;
    d += IntToWString(entry.GetWeight());
    d += T::kNumberEnd;
    d += T::kInsertSheet;
    d += entry.IsInsert() ? T::kTrue : T::kFalse;
    d += T::kNumberEnd;
    d += T::kMediaName;
    d += EscapePostScriptString(entry.GetName());
    d += T::kStringEnd;
    d += T::kPrePunchMedia;
    d += IntToWString(entry.GetPunchCount());
    d += T::kNumberEnd;
    d += T::kTabMedia;
    d += entry.GetIsTab() ? T::kTabInclusive : T::kNoTab;
    d += T::kStringEnd;
    d += T::kCycleLength;
    d += IntToWString(entry.GetCycleLength());
    d += T::kNumberEnd;
    d += T::kDictEnd;
    return d;
}

std::u16string ToPostScript(const MediaEntry& entry) {
    const std::u16string d = MediaFeatureDictionary(entry);
    std::u16string block = T::kBeginFeature;
    block += T::kSetMediaWhere;
    block += d;
    block += T::kSetMediaElse;
    block += d;
    block += T::kSetPageDeviceEnd;
    block += T::kEndFeature;
    return block;
}

bool SetUsedMediaFeature(CDataTypeUsedMedia& usedMedia, const std::u16string& feature) {
    using Field = decltype(usedMedia.m_strMediaFeature);
    if (feature.size() > Field::kMaxLength) {
        usedMedia.m_strMediaFeature.Clear();
        Log(1, 0, T::kStoreLabel, T::kTooLong, static_cast<int>(feature.size()), static_cast<int>(Field::kMaxLength));
        return false;
    }
    usedMedia.m_strMediaFeature.Set(feature);
    return true;
}
