// A user paper source of the public DEVMODE: the catalog medium it stands
// for, as the feature block of the used-media setting.
#include "AllValueTypes.h"
#include "DebugInfo.h"
#include "DriverInfo.h"
#include "ExecutingContext.h"
#include "Log.h"
#include "MediaCatalogReader.h"
#include "MediaCatalogSelection.h"
#include "MediaFeaturePostScript.h"
#include "PrinterDriverSpecs.h"
#include "PublicDevmodeSteps.h"
#include "PublicDevmodeTexts.h"

namespace t = publicdmtext;

namespace {

int CurrentExecutingContext() {
    CDebugInfo* logger = CDebugInfo::Instance();
    return logger ? logger->GetExecutingContext() : EXECUTINGCONTEXT_UNKNOWN;
}

// The feature block of the catalog's medium at `position` (counted over
// distinct media from 0) into `usedMedia`; its text stays empty when the
// catalog cannot give one.
void ChooseCatalogMedium(CDataTypeUsedMedia& usedMedia, int32_t position, int source) {
    const std::u16string catalog = CDriverInfo::Instance().GetMediaCatalogFilenameToRead().Str();
    MediaCatalogReader reader(catalog, true);
    MediaCatalogDocument* document = reader.GetDocument();
    if (!document || !document->IsMediaCatalog()) {
        Log(LOG_WARN, 0, t::kFromValidatedPublic, t::kCatalogUnreadable, catalog, source);
        return;
    }
    CMCMedia chosen;
    int32_t distinct = 0;
    if (!FindDistinctCatalogMedium(*document, position, chosen, distinct)) {
        Log(LOG_WARN, 0, t::kFromValidatedPublic, t::kCatalogTooFewMedia, catalog, static_cast<int>(distinct), source);
        return;
    }
    SetUsedMediaFeature(usedMedia, ToPostScript(CatalogMediaToMediaEntry(chosen)));
}

}  // namespace

namespace publicdm {

void TakeDefaultSource(const DEVMODEW& dm) {
    if (dm.dmDefaultSource < DMBIN_USER) return;
    const int source = dm.dmDefaultSource;
    Log(LOG_INFO, 0, t::kFromValidatedPublic, t::kDefaultSource, source);
    // The spooler renders what the application chose; only there is the
    // catalog not consulted. Other driver kinds have no catalog media.
    if (CurrentExecutingContext() == EXECUTINGCONTEXT_SPOOLER) return;
    if (CPrinterDriverSpecs::GetInstance()->m_eDriverKind != 0) return;
    CDataTypeUsedMedia usedMedia;
    if (!ReadItem(usedMedia)) return;
    usedMedia.m_strMediaFeature.Clear();
    usedMedia.m_iPaperSource = static_cast<uint32_t>(source);
    ChooseCatalogMedium(usedMedia, source - DMBIN_USER, source);
    WriteItem(usedMedia);
}

}  // namespace publicdm
