#include "MediaLookup.h"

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

// The settings are read in place rather than copied (the media selection
// alone is 16 KB, the collection a map and lists): their copy rules copy
// every field the lookup reads unchanged.

bool FindMediaEntryInValues(int32_t mediaId, MediaEntry& out, const CDataTypeMediaCatalog& catalog,
                            const CDataTypeCovers& covers) {
    const CDataTypeMediaCollection& collection =
        DataStorage::GetInstance(0)->PeekDataOrDefault<CDataTypeMediaCollection>(ItemId::MediaCollection);
    return FindMediaEntryIn(mediaId, out, collection, catalog, covers);
}

bool FindMediaEntry(int32_t mediaId, MediaEntry& out) {
    DataStorage* store = DataStorage::GetInstance(0);
    return FindMediaEntryInValues(mediaId, out, store->PeekDataOrDefault<CDataTypeMediaCatalog>(ItemId::MediaCatalog),
                                  store->PeekDataOrDefault<CDataTypeCovers>(ItemId::Covers));
}

bool MediaIdExists(int32_t mediaId) {
    MediaEntry scratch;
    return FindMediaEntry(mediaId, scratch);
}
