// The steps of the default configuration that put the default medium into
// the media settings and take texts from the resource module.
#include <memory>

#include "AllValueTypes.h"
#include "ConfiguratorAccess.h"
#include "DataStorageConfigurator.h"
#include "DataStorageConfiguratorTexts.h"
#include "Log.h"
#include "MediaCatalogConversion.h"
#include "MediaCollection.h"
#include "MediaLookup.h"
#include "PrinterDriverSpecs.h"
#include "ResourceText.h"

namespace t = configuratortexts;
using configurator::CurrentValue;
using configurator::WriteDefault;

namespace {

MediaEntry DefaultMedium() {
    CPrinterDriverSpecs& specs = *CPrinterDriverSpecs::GetInstance();
    return MediaEntry(LoadResourceText(t::kResourceDefaultMediaName), specs.GetDefaultMediaType(),
                      LoadResourceText(t::kResourceDefaultMediaColour), t::kDefaultMediaWidth,
                      t::kDefaultMediaLength, specs.m_iDefaultMediaWeight, 0, t::kDefaultMediaCycleLength, false,
                      false);
}

// The cover's medium becomes the collection's temporary medium, when there
// is one and its key names it.
void TakeTemporaryMedium(MediaCatalogEntry& cover) {
    MediaEntry temporary;
    if (!GetTempMedia(temporary)) return;
    const int32_t key = FindMediaInCollection(temporary);
    MediaEntry found;
    if (FindMediaEntry(key, found)) MediaEntryToCatalogEntry(key, found, cover);
}

}  // namespace

void CDataStorageConfigurator::configureDataTypeMediaCollection() {
    DataStorage& store = *DataStorage::GetInstance(0);
    const int32_t key = SetTempMedia(DefaultMedium(), CHANGEMODE_RESET);

    WriteDefault(CurrentValue<CDataTypeMediaCollection>());

    auto selection = std::make_unique<CDataTypeMediaCatalog>();
    store.GetDefault(ItemId::MediaCatalog, *selection);
    MediaEntry found;
    if (!FindMediaEntry(key, found)) return;
    MediaEntryToCatalogEntry(key, found, selection->m_PrinterDefaultMedia);
    WriteDefault(*selection);
}

void CDataStorageConfigurator::configureDataTypeCovers() {
    Log(LOG_INFO, 0, t::kLabelCovers, u"");
    CDataTypeCovers covers;
    if (!DataStorage::GetInstance(0)->GetDefault(ItemId::Covers, covers)) return;
    TakeTemporaryMedium(covers.m_FrontCoverMedia);
    TakeTemporaryMedium(covers.m_BackCoverMedia);
    WriteDefault(covers);
}

void CDataStorageConfigurator::configureDataTypeWatermark() {
    auto value = CurrentValue<CDataTypeWatermark>();
    // FixedText keeps at most 128 units.
    value.m_strText.Set(LoadResourceText(t::kResourceWatermarkText));
    WriteDefault(value);
}
