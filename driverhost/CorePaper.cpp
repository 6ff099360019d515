#include "CorePaper.h"

#include "DevMode.h"
#include "HostText.h"

namespace driverhost {

namespace {

// In the order of their paper codes, as the platform's built-in forms come:
// a form's position in the machine's forms list is its paper code less one.
const CorePaper kPapers[] = {
    {u"Letter", DMPAPER_LETTER, 2159, 2794, 612, 792},
    {u"Letter Small", DMPAPER_LETTERSMALL, 2159, 2794, 612, 792},
    {u"Tabloid", DMPAPER_TABLOID, 2794, 4318, 792, 1224},
    {u"Ledger", DMPAPER_LEDGER, 4318, 2794, 1224, 792},
    {u"Legal", DMPAPER_LEGAL, 2159, 3556, 612, 1008},
    {u"Statement", DMPAPER_STATEMENT, 1397, 2159, 396, 612},
    {u"Executive", DMPAPER_EXECUTIVE, 1842, 2667, 522, 756},
    {u"A3", DMPAPER_A3, 2970, 4200, 842, 1191},
    {u"A4", DMPAPER_A4, 2100, 2970, 595, 842},
    {u"A4 Small", DMPAPER_A4SMALL, 2100, 2970, 595, 842},
    {u"A5", DMPAPER_A5, 1480, 2100, 420, 595},
};
static_assert(sizeof(kPapers) / sizeof(kPapers[0]) == DMPAPER_A5, "one paper for every code up to A5");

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
