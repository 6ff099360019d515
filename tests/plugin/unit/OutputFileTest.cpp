// The output buffer of one injection call and the injectors' base line.
#include "PluginUnitSupport.h"
#include "Ticket.h"

namespace pluginunit {
namespace {

using OutputFile = PluginUnit;

std::string Bytes(COutputFile& out) {
    const char* data = out.Read();
    const int size = out.GetSize();
    return data ? std::string(data, static_cast<size_t>(size)) : std::string();
}

TEST_F(OutputFile, GeneratedTicketLeadsTheWrittenTextsAsUtf8) {
    CPSOutputFile out(COutputFile::KIND_WITH_TICKET);
    ASSERT_NE(out.GetTicket(), nullptr);
    out.Write(u"A\r\n");
    out.Write(u"(Caf\u00e9 \u65e5\u672c) show\r\n");
    out.GetTicket()->SetPdlType(CTicket::PDL_POSTSCRIPT);
    out.GetTicket()->Generate();
    const std::u16string ticket = out.GetTicket()->GetText();
    ASSERT_EQ(ticket.rfind(u"<?xml", 0), 0u);

    LogCapture log;
    const std::string bytes = Bytes(out);
    const std::string expected = Utf8(ticket) + "A\r\n(Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC) show\r\n";
    EXPECT_EQ(expected, bytes);
    EXPECT_EQ(static_cast<int>(expected.size()), out.GetSize());
    EXPECT_TRUE(log.Has(u"COutputFile::InitMultiByteCharBuffer", u"let's add the ticket!"));
    EXPECT_TRUE(log.Has(u"COutputFile::GetSize", (u"Size in bytes: " + CString(std::to_string(expected.size())).Str()).c_str()));
}

TEST_F(OutputFile, BytesAreFixedAtTheFirstRequest) {
    struct Case {
        const char* name;
        int kind;
        std::vector<std::u16string> before;  // written before the first Read
        std::vector<std::u16string> after;   // written after it
        std::string bytes;
        bool null;
    } cases[] = {
        {"ticket never generated", COutputFile::KIND_WITH_TICKET, {u"x", u"y"}, {}, "xy", false},
        {"no ticket", COutputFile::KIND_WITHOUT_TICKET, {u"only"}, {}, "only", false},
        {"nothing written", COutputFile::KIND_WITH_TICKET, {}, {}, "", true},
        {"text after the bytes were built", COutputFile::KIND_WITH_TICKET, {u"first"}, {u"late"}, "first", false},
    };
    for (const Case& c : cases) {
        COutputFile out(c.kind);
        EXPECT_EQ(c.kind == COutputFile::KIND_WITH_TICKET, out.GetTicket() != nullptr) << c.name;
        for (const auto& t : c.before) out.Write(t);
        const char* data = out.Read();
        for (const auto& t : c.after) out.Write(t);
        EXPECT_EQ(c.null, data == nullptr) << c.name;
        EXPECT_EQ(c.bytes, Bytes(out)) << c.name;
        EXPECT_EQ(static_cast<int>(c.bytes.size()), out.GetSize()) << c.name;
    }
    // An empty buffer builds again at the next request.
    COutputFile late(COutputFile::KIND_WITHOUT_TICKET);
    EXPECT_EQ(nullptr, late.Read());
    late.Write(u"now");
    EXPECT_EQ("now", Bytes(late));
}

TEST_F(OutputFile, InjectorBaseLogsItsArgumentsAndWritesNothing) {
    CInsertPDLBase base;
    COutputFile out(COutputFile::KIND_WITHOUT_TICKET);
    char address[32];
    std::snprintf(address, sizeof address, "%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&out)));
    const std::u16string expected = u"dwIndex: 17; pFile: " + CString(address).Str() + u"; iPageNr: 3";
    LogCapture log;
    base.InjectPostscript(17, &out, 3);
    base.InjectPCL(17, &out, 3);
    EXPECT_TRUE(log.Has(u"IInsertPDL::InjectPostscript", expected.c_str()));
    EXPECT_TRUE(log.Has(u"IInsertPDL::InjectPCL", expected.c_str()));
    EXPECT_EQ(nullptr, out.Read());
}

}  // namespace
}  // namespace pluginunit
