// What every one of these injectors keeps: its constructor and destructor
// lines, the base line with the call's arguments before anything of its own
// (the resolution injector logs its setting first), and text only through
// the buffer it is given.
#include <functional>
#include <memory>

#include "InjectorTestSupport.h"
#include "PSInjectImageShift.h"
#include "PSInjectIrp.h"
#include "PSInjectPagesPerSheet.h"
#include "PSInjectResolution.h"
#include "PSInjectWatermark.h"

namespace {

using namespace injectortest;

struct ContractCase {
    const char16_t* name;
    std::function<IInsertPDL*()> make;
    bool ownLineFirst;
};

class PSInjectContractTest : public InjectorTest {};

TEST_F(PSInjectContractTest, LabelsAndBaseLineOfEveryInjector) {
    const ContractCase cases[] = {
        {u"PSInjectPagesPerSheet", [] { return new PSInjectPagesPerSheet(); }, false},
        {u"PSInjectResolution", [] { return new PSInjectResolution(); }, true},
        {u"PSInjectIrp", [] { return new PSInjectIrp(); }, false},
        {u"PSInjectWatermark", [] { return new PSInjectWatermark(); }, false},
        {u"PSInjectImageShift", [] { return new PSInjectImageShift(nullptr); }, false},
    };
    for (const auto& c : cases) {
        const std::u16string name(c.name);
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        m_log.Clear();
        std::unique_ptr<IInsertPDL> injector(c.make());
        ASSERT_EQ(1u, m_log.Entries().size());
        EXPECT_EQ(name + u"::" + name, m_log.Entries()[0].label.Str());
        EXPECT_TRUE(m_log.Entries()[0].message.IsEmpty());

        COutputFile out(COutputFile::KIND_WITHOUT_TICKET);
        m_log.Clear();
        injector->InjectPostscript(PSINJECT_PAGENUMBER, &out, 3);
        // The injector's own lines and the base line (the store and the
        // spooler information log their own as they are made).
        std::vector<LogEntryText> entries;
        for (const auto& e : m_log.Entries()) {
            const std::u16string label = e.label.Str();
            if (label.rfind(name + u"::", 0) == 0 || label.rfind(u"IInsertPDL::", 0) == 0) entries.push_back(e);
        }
        const size_t base = c.ownLineFirst ? 1 : 0;
        ASSERT_GT(entries.size(), base);
        EXPECT_EQ(u"IInsertPDL::InjectPostscript", entries[base].label.Str());
        CString expected;
        expected.Format(u"dwIndex: %d; pFile: %x; iPageNr: %d", 100, static_cast<const void*>(&out), 3);
        EXPECT_EQ(expected.Str(), entries[base].message.Str());
        if (c.ownLineFirst) {
            EXPECT_EQ(name + u"::InjectPostscript", entries[0].label.Str());
        }
        EXPECT_TRUE(out.Text().IsEmpty());

        m_log.Clear();
        injector.reset();
        ASSERT_EQ(1u, m_log.Entries().size());
        EXPECT_EQ(name + u"::~" + name, m_log.Entries()[0].label.Str());
    }
}

}  // namespace
