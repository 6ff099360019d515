#include "InjectorList.h"

#include "PSInjectImageShift.h"
#include "PSInjectIrp.h"
#include "PSInjectPageProgrammer.h"
#include "PSInjectPagesPerSheet.h"
#include "PSInjectResolution.h"
#include "PSInjectTabCaptions.h"
#include "PSInjectWatermark.h"
#include "PrinterDriverThreadSpecs.h"

namespace {

// In list order: pages per sheet, tab captions, resolution, page
// programmer, irp, watermark, image shift. The page programmer starts the
// captions of its tab sheets through the tab caption injector; the image
// shift injector asks the page programmer for the side of a page.
//
// The resolution injector runs before the page programmer: both write only
// at the end of the setup, where the page programmer turns `setpagedevice`
// into `pop` for the rest of the job's setup and page setups, so a
// resolution request written after its lines would be thrown away.
std::vector<IInsertPDL*> MakeInjectors() {
    std::vector<IInsertPDL*> list;
    list.push_back(new PSInjectPagesPerSheet);
    auto* tabCaptions = new PSInjectTabCaptions;
    list.push_back(tabCaptions);
    list.push_back(new PSInjectResolution);
    auto* pageProgrammer = new PSInjectPageProgrammerv2(tabCaptions);
    list.push_back(pageProgrammer);
    list.push_back(new PSInjectIrp);
    list.push_back(new PSInjectWatermark);
    list.push_back(new PSInjectImageShift(pageProgrammer));
    return list;
}

}  // namespace

void RegisterInjectors() { SetInjectorFactory(&MakeInjectors); }
