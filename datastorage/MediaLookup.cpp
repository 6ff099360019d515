#include "MediaLookup.h"

#include <memory>

#include "DataStorage.h"

namespace {

const MediaCatalogEntry* FindCatalogEntry(int32_t mediaId, const CDataTypeMediaCatalog& catalog,
                                          const CDataTypeCovers& covers) {
    if (catalog.m_SelectedMedia.m_iId == mediaId) return &catalog.m_SelectedMedia;
    if (catalog.m_PrinterDefaultMedia.m_iId == mediaId) return &catalog.m_PrinterDefaultMedia;
    for (int i = 0; i < CDataTypeMediaCatalog::kListMediaCount; ++i) {
        if (catalog.m_aListMedia[i].m_iId == mediaId) return &catalog.m_aListMedia[i];
    }
    if (covers.m_FrontCoverMedia.m_iId == mediaId) return &covers.m_FrontCoverMedia;
    if (covers.m_BackCoverMedia.m_iId == mediaId) return &covers.m_BackCoverMedia;
    return nullptr;
}

}  // namespace

bool FindMediaEntryIn(int32_t mediaId, MediaEntry& out, const CDataTypeMediaCollection& collection,
                      const CDataTypeMediaCatalog& catalog, const CDataTypeCovers& covers) {
    if (mediaId == -1) return false;
    auto it = collection.m_mapMedia.find(mediaId);
    if (it != collection.m_mapMedia.end()) {
        out = it->second;
        return true;
    }
    const MediaCatalogEntry* found = FindCatalogEntry(mediaId, catalog, covers);
    if (!found) return false;
    CatalogEntryToMediaEntry(out, *found);
    return true;
}

// The lookup reads the store's values in place: every copy out of the store
// goes through the value types' assignment, which leaves a value that has
// already been through it as it is, so a copy would be read alike.
bool FindMediaEntryInValues(int32_t mediaId, MediaEntry& out, const CDataTypeMediaCatalog& catalog,
                            const CDataTypeCovers& covers) {
    DataStorage* store = DataStorage::GetInstance(0);
    if (const auto* collection = store->PeekData<CDataTypeMediaCollection>(ItemId::MediaCollection))
        return FindMediaEntryIn(mediaId, out, *collection, catalog, covers);
    return FindMediaEntryIn(mediaId, out, CDataTypeMediaCollection(), catalog, covers);
}

bool FindMediaEntry(int32_t mediaId, MediaEntry& out) {
    DataStorage* store = DataStorage::GetInstance(0);
    const auto* catalog = store->PeekData<CDataTypeMediaCatalog>(ItemId::MediaCatalog);
    const auto* covers = store->PeekData<CDataTypeCovers>(ItemId::Covers);
    if (catalog && covers) return FindMediaEntryInValues(mediaId, out, *catalog, *covers);
    // A store without one of them: its value as a fresh one. The media
    // selection is large; kept off the caller's stack.
    auto freshCatalog = std::make_unique<CDataTypeMediaCatalog>();
    const CDataTypeCovers freshCovers;
    return FindMediaEntryInValues(mediaId, out, catalog ? *catalog : *freshCatalog, covers ? *covers : freshCovers);
}

bool MediaIdExists(int32_t mediaId) {
    MediaEntry scratch;
    return FindMediaEntry(mediaId, scratch);
}
