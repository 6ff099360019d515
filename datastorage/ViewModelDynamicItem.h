// One entry of a dynamic list that a settings user interface fetches or
// reports through IDataModel: the text shown, its icon ids and named
// properties. The store passes such lists through without looking at them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DataStorageTexts.h"
#include "JsonArchive.h"
#include "SerializedObject.h"

class ViewModelDynamicItem : public ISerializedObject {
public:
    ViewModelDynamicItem() = default;
    ViewModelDynamicItem(const ViewModelDynamicItem&) = default;
    ViewModelDynamicItem& operator=(const ViewModelDynamicItem&) = default;
    virtual ~ViewModelDynamicItem() = default;

    void Serialize(JsonArchive& archive) override {
        archive.Serialize(dstext::kItemTitle, title);
        archive.Serialize(dstext::kItemIconIds, iconIds);
        archive.Serialize(dstext::kItemPropertyBag, propertBag);
    }

    bool operator==(const ViewModelDynamicItem& other) const {
        return title == other.title && iconIds == other.iconIds && propertBag == other.propertBag;
    }

    std::u16string title;
    std::vector<int32_t> iconIds;  // empty, or one id
    std::map<std::string, std::u16string> propertBag;
};

// One element of a fetched list: which entry of the underlying setting it is
// (a media key, a job-box name, a template path; empty for status entries)
// and the entry itself.
using DynamicItemEntry = std::pair<std::u16string, ViewModelDynamicItem>;
