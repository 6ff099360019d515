#include "InjectorList.h"

#include "PSInjectImageShift.h"
#include "PSInjectIrp.h"
#include "PSInjectPagesPerSheet.h"
#include "PSInjectResolution.h"
#include "PSInjectWatermark.h"
#include "PrinterDriverSpecification.h"

namespace {

// In list order: pages per sheet, resolution, irp, watermark, image shift.
// The tab caption injector and the page programmer, which take positions 2
// and 3 between pages per sheet and resolution, are not part of this build
// yet; without the page programmer the image shift injector cannot tell the
// side of a page and treats it as undetermined.
std::vector<IInsertPDL*> MakeInjectors() {
    std::vector<IInsertPDL*> list;
    list.push_back(new PSInjectPagesPerSheet);
    list.push_back(new PSInjectResolution);
    list.push_back(new PSInjectIrp);
    list.push_back(new PSInjectWatermark);
    list.push_back(new PSInjectImageShift(nullptr));
    return list;
}

}  // namespace

void RegisterInjectors() { SetInjectorFactory(&MakeInjectors); }
