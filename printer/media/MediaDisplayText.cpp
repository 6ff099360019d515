#include "MediaDisplayText.h"

#include <cmath>
#include <vector>

#include "MeasurementSystem.h"
#include "MediaCatalogConversion.h"
#include "MediaServicesTexts.h"
#include "NumberText.h"
#include "ResourceText.h"

namespace t = mediaservicetexts;

std::u16string MediaWeightText(int weight, bool metric) {
    if (metric) return IntToWString(weight) + t::kWeightMetric;
    const double gsm = static_cast<double>(weight);
    if (gsm < t::kBondIndexLimit) {
        return IntToWString(static_cast<int>(std::floor(gsm * t::kBondPerGsm + 0.5))) + t::kWeightBond;
    }
    return IntToWString(static_cast<int>(std::floor(gsm * t::kIndexPerGsm + 0.5))) + t::kWeightIndex;
}

std::u16string MediaDisplayText(const MediaEntry& entry) {
    std::vector<std::u16string> parts;
    const std::u16string name = entry.GetName();
    if (!name.empty()) parts.push_back(name);
    if (entry.m_iWidth != 0 && entry.m_iLength != 0) parts.push_back(MediaSizeName(entry.m_iWidth, entry.m_iLength));
    if (entry.m_bIsTab) parts.push_back(LoadResourceText(t::kResourceTabMedium));
    if (entry.m_bIsInsert) parts.push_back(LoadResourceText(t::kResourceInsertedSheet));
    if (entry.m_iCycleLength > 1) {
        parts.push_back(LoadResourceText(t::kResourceCycle) + t::kCycleOpen + IntToWString(entry.m_iCycleLength) +
                        t::kCycleClose);
    }
    if (entry.m_iWeight > 0) parts.push_back(MediaWeightText(entry.m_iWeight, IsMetric()));
    if (!entry.m_strType.IsEmpty()) parts.push_back(entry.GetType());
    if (!entry.m_strColorName.IsEmpty()) parts.push_back(entry.GetColorName());
    if (entry.m_iPunchCount != 0) {
        parts.push_back(LoadResourceText(t::kResourcePrePunched) + t::kPunchCountLead +
                        IntToWString(entry.m_iPunchCount));
    }

    std::u16string text = name.empty() ? std::u16string(t::kUnnamedLead) : std::u16string();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += t::kPartSeparator;
        text += parts[i];
    }
    return text;
}
