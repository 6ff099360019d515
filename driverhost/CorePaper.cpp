#include "CorePaper.h"

#include "DevMode.h"
#include "HostText.h"

namespace driverhost {

namespace {

const CorePaper kPapers[] = {
    {u"A4", DMPAPER_A4, 2100, 2970, 595, 842},
    {u"A3", DMPAPER_A3, 2970, 4200, 842, 1191},
    {u"A5", DMPAPER_A5, 1480, 2100, 420, 595},
    {u"Letter", DMPAPER_LETTER, 2159, 2794, 612, 792},
    {u"Legal", DMPAPER_LEGAL, 2159, 3556, 612, 1008},
};

}  // namespace

const CorePaper* FindCorePaper(const std::u16string& name) {
    for (const CorePaper& p : kPapers)
        if (host::text::EqualNoCase(name, p.name)) return &p;
    return nullptr;
}

const CorePaper* CorePapers(size_t* count) {
    *count = sizeof(kPapers) / sizeof(kPapers[0]);
    return kPapers;
}

}  // namespace driverhost
