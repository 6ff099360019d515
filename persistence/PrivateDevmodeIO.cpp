#include "PrivateDevmodeIO.h"

#include <memory>
#include <new>

#include "AllValueTypes.h"
#include "DebugInfo.h"
#include "ItemRecordIO.h"
#include "MediaCollection.h"
#include "PrivateDevmodeRecordList.h"

namespace {

constexpr uint8_t kLayoutVersion = 121;

using RecordFunction = bool (*)(int mode, unsigned char*& cursor, const unsigned char* end);

// A fresh value of the record's type for each record; the large ones (the
// page programme is 78,028 bytes) would not belong on a worker's stack. A
// written value is made where its record goes, since a record is the
// value's bytes and a value needs no alignment.
template <class T>
bool RunRecord(int mode, unsigned char*& cursor, const unsigned char* end) {
    static_assert(alignof(T) == 1, "a value can be made at any byte of a record set");
    if (mode == privdm::kWriteCurrent || mode == privdm::kWriteDefaults) {
        // Nothing is written where the record does not fit.
        if (cursor > end || static_cast<std::size_t>(end - cursor) < sizeof(T)) return false;
        T* value = new (cursor) T();
        return ItemRecordIO(mode, cursor, end, T::kItemId, *value);
    }
    if (mode == privdm::kRead && SkipHeldRecord<T>(cursor, end, T::kItemId)) return true;
    auto value = std::make_unique<T>();
    return ItemRecordIO(mode, cursor, end, T::kItemId, *value);
}

constexpr RecordFunction kRecordFunctions[] = {
#define CADRE_PRIVATE_DEVMODE_RECORD_FN(name) &RunRecord<CDataType##name>,
    CADRE_PRIVATE_DEVMODE_RECORDS(CADRE_PRIVATE_DEVMODE_RECORD_FN)
#undef CADRE_PRIVATE_DEVMODE_RECORD_FN
};
static_assert(sizeof(kRecordFunctions) / sizeof(kRecordFunctions[0]) == privdm::kRecordCount,
              "one record function per record");

// Record 59. Read: a configuration from the block stands only when it names
// both the finisher and the engine configuration; otherwise the store's
// configuration from before the read is put back. A block of defaults
// carries the printer's configuration from printer data when there is one.
bool RunConfigurationRecord(int mode, unsigned char*& cursor, const unsigned char* end) {
    DataStorage* store = DataStorage::GetInstance(0);
    CDataTypeCurrentPrinterConfiguration value;
    if (mode == privdm::kRead) {
        CDataTypeCurrentPrinterConfiguration before;
        store->GetData(ItemId::CurrentPrinterConfiguration, before);
        const bool taken = ItemRecordIO(mode, cursor, end, ItemId::CurrentPrinterConfiguration, value);
        if (taken && (value.m_szFinisherConfiguration.IsEmpty() || value.m_szEngineConfiguration.IsEmpty()))
            store->SetData(CHANGEMODE_IMPORT, ItemId::CurrentPrinterConfiguration, before);
        return taken;
    }
    const int recordMode = mode == privdm::kWriteDefaults ? privdm::kWriteDefaultsFromPrinter : mode;
    return ItemRecordIO(recordMode, cursor, end, ItemId::CurrentPrinterConfiguration, value);
}

// Inside a settings interface the printer's own switches and configuration
// win over what a document brought along; the spooler and the renderer keep
// the block's values.
void RefreshInsideSettingsInterface() {
    CDebugInfo* logger = CDebugInfo::Instance();
    if (!logger) return;
    if (logger->GetExecutingContext() != EXECUTINGCONTEXT_APPLICATION) return;
    if (logger->GetComponent() != MODULECOMPONENT_UI) return;
    RefreshPrinterSwitchesFromPrinterData();
}

// The printer default medium of the media selection becomes the temporary
// medium. The kept value of a read holds the block's bytes, so that entry
// goes through the assignment rule first, as in the store's copy of the
// whole selection.
void HandOnTemporaryMedium(const CDataTypeMediaCatalog& kept) {
    MediaCatalogEntry checked;
    checked = kept.m_PrinterDefaultMedia;
    MediaEntry medium;
    CatalogEntryToMediaEntry(medium, checked);
    SetTempMedia(medium, CHANGEMODE_IMPORT);
}

}  // namespace

uint32_t CPrivateDevmodeIO::GetPrivateDataSize() { return privdm::kRecordSetLength; }

uint8_t CPrivateDevmodeIO::GetLayoutVersion() { return kLayoutVersion; }

bool CPrivateDevmodeIO::Import() { return SerializeItems(privdm::kRead); }

bool CPrivateDevmodeIO::Export() { return SerializeItems(privdm::kWriteCurrent); }

bool CPrivateDevmodeIO::ExportDefaults() { return SerializeItems(privdm::kWriteDefaults); }

bool CPrivateDevmodeIO::SerializeItems(int mode) {
    m_iFailedRecord = 0;
    m_walked = 0;
    if (!m_pBuffer) return false;
    unsigned char* cursor = m_pBuffer;
    const unsigned char* const end = m_pBuffer + GetPrivateDataSize();

    // The media selection is kept to the end of the walk: a written one in
    // its record, a read one aside.
    std::unique_ptr<CDataTypeMediaCatalog> readSelection;
    const CDataTypeMediaCatalog* mediaSelection = nullptr;
    bool reachedConfiguration = false;
    bool taken = true;
    for (std::size_t i = 0; i < privdm::kRecordCount && taken; ++i) {
        const int itemId = privdm::kRecordItemIds[i];
        if (itemId == ItemId::MediaCatalog) {
            CDataTypeMediaCatalog* value = nullptr;
            if ((mode == privdm::kWriteCurrent || mode == privdm::kWriteDefaults) && cursor <= end &&
                static_cast<std::size_t>(end - cursor) >= sizeof(CDataTypeMediaCatalog)) {
                value = new (cursor) CDataTypeMediaCatalog();
            } else {
                readSelection = std::make_unique<CDataTypeMediaCatalog>();
                value = readSelection.get();
            }
            taken = ItemRecordIO(mode, cursor, end, itemId, *value);
            mediaSelection = value;
        } else if (itemId == ItemId::CurrentPrinterConfiguration) {
            reachedConfiguration = true;
            taken = RunConfigurationRecord(mode, cursor, end);
        } else {
            taken = kRecordFunctions[i](mode, cursor, end);
        }
        if (!taken) m_iFailedRecord = static_cast<int>(i) + 1;
    }

    m_walked = static_cast<std::size_t>(cursor - m_pBuffer);

    if (taken && mode == privdm::kRead) RefreshInsideSettingsInterface();
    if (reachedConfiguration && mediaSelection) HandOnTemporaryMedium(*mediaSelection);
    return taken && cursor == end;
}
