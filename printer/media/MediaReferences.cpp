#include "MediaReferences.h"

#include <memory>

#include "DataStorage.h"
#include "MediaCatalogConversion.h"
#include "MediaCollection.h"
#include "MediaLookup.h"
#include "MediaValueTypes.h"
#include "PageProgrammerValueType.h"

namespace {

// Replaces `target` by the medium of `newKey` when it refers to `oldKey` and
// the new key names a medium.
bool Repoint(MediaCatalogEntry& target, int32_t oldKey, int32_t newKey) {
    if (target.m_iId != oldKey) return false;
    MediaEntry found;
    if (!FindMediaEntry(newKey, found)) return false;
    MediaEntryToCatalogEntry(newKey, found, target);
    return true;
}

bool RepointCovers(DataStorage& store, int32_t oldKey, int32_t newKey, int changeMode) {
    CDataTypeCovers covers;
    store.GetData(ItemId::Covers, covers);
    bool replaced = Repoint(covers.m_FrontCoverMedia, oldKey, newKey);
    replaced = Repoint(covers.m_BackCoverMedia, oldKey, newKey) || replaced;
    store.SetData(changeMode, ItemId::Covers, covers);
    return replaced;
}

// Whether a step of the programme up to its first empty one uses `key`.
bool StepsUse(const CDataTypePageProgrammer& programme, int32_t key) {
    for (const auto& step : programme.m_sPageProgram.aPageProgramStepData) {
        if (step.IsEmpty()) break;
        if (step.iMediaTypeID == key) return true;
    }
    return false;
}

bool RepointSteps(DataStorage& store, int32_t oldKey, int32_t newKey, int changeMode) {
    // Most calls find no step to re-point: the store's programme answers
    // that in place, without a copy.
    const CDataTypePageProgrammer* current = store.PeekData<CDataTypePageProgrammer>(ItemId::PageProgrammer);
    if (current && !StepsUse(*current, oldKey)) return false;
    // 78 KB: on the heap.
    auto programme = std::make_unique<CDataTypePageProgrammer>();
    store.GetData(ItemId::PageProgrammer, *programme);
    bool changed = false;
    for (auto& step : programme->m_sPageProgram.aPageProgramStepData) {
        if (step.IsEmpty()) break;
        if (step.iMediaTypeID == oldKey) {
            step.iMediaTypeID = newKey;
            changed = true;
        }
    }
    if (!changed) return false;
    store.SetData(changeMode, ItemId::PageProgrammer, *programme);

    auto selection = std::make_unique<CDataTypeMediaCatalog>();
    store.GetData(ItemId::MediaCatalog, *selection);
    for (auto& listed : selection->m_aListMedia) Repoint(listed, oldKey, newKey);
    store.SetData(changeMode, ItemId::MediaCatalog, *selection);
    return true;
}

bool RepointSelection(DataStorage& store, int32_t oldKey, int32_t newKey, int changeMode) {
    auto selection = std::make_unique<CDataTypeMediaCatalog>();
    store.GetData(ItemId::MediaCatalog, *selection);
    bool replaced = Repoint(selection->m_SelectedMedia, oldKey, newKey);
    replaced = Repoint(selection->m_PrinterDefaultMedia, oldKey, newKey) || replaced;
    store.SetData(changeMode, ItemId::MediaCatalog, *selection);
    return replaced;
}

}  // namespace

bool ReplaceMediaReferences(int32_t oldKey, int32_t newKey, int changeMode) {
    // Every unset catalog entry and step carries -1; re-pointing "none"
    // would put the new medium everywhere.
    if (oldKey == kNoMediaKey) return false;
    DataStorage& store = *DataStorage::GetInstance(0);
    bool replaced = RepointCovers(store, oldKey, newKey, changeMode);
    replaced = RepointSteps(store, oldKey, newKey, changeMode) || replaced;
    replaced = RepointSelection(store, oldKey, newKey, changeMode) || replaced;
    return replaced;
}
