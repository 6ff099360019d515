// Pieces the resource writer tests share on top of TicketTestSupport.h: a
// page programme from a list of steps, a generated ticket kept with its
// parsed document, attributes in document order as one text, and the checks
// of a whole ticket.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TicketTestSupport.h"
#include "XmlMarkup.h"

namespace writertest {

using namespace tickettest;

// One page-programme step.
struct Step {
    int16_t min;
    int16_t max;
    int process = SHEET_SIMPLEX;
    int staple = 0;
    int offset = 0;
    const MediaEntry* media = nullptr;  // null: no medium of its own
};

inline MediaEntry PlainMedium() { return MediaEntry(u"Plain", u"Standard", u"White", 2100, 2970, 80, 0, 0, false, false); }
inline MediaEntry ColouredMedium() { return MediaEntry(u"Blue", u"Coloured", u"Blue", 2100, 2970, 120, 0, 0, false, false); }
inline MediaEntry TabMedium() { return MediaEntry(u"Tabs", u"Plain", u"White", 2230, 2970, 160, 0, 5, true, false); }

inline void PlantProgram(const std::vector<Step>& steps) {
    auto program = std::make_unique<CDataTypePageProgrammer>();
    for (auto& record : program->m_sPageProgram.aPageProgramStepData) {
        record.sRangeMin = 0;
        record.sRangeMax = 0;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        auto& record = program->m_sPageProgram.aPageProgramStepData[i];
        record.sRangeMin = steps[i].min;
        record.sRangeMax = steps[i].max;
        record.eProcess = steps[i].process;
        record.eSubsetStaple = steps[i].staple;
        record.eOffsetStacked = steps[i].offset;
        if (steps[i].media) record.mediaEntry = *steps[i].media;
    }
    Plant(*program);
}

// Changes one setting of the store: read, edit, plant.
template <class T, class F>
void Set(F edit) {
    auto value = Current<T>();
    edit(*value);
    Plant(*value);
}

// "Name=value" pairs in document order, joined by blanks; `from` skips the
// leading attributes (the head every resource shares).
inline std::string Attrs(const Element& e, size_t from = 0) {
    std::string out;
    for (size_t i = from; i < e.attrOrder.size(); ++i) {
        if (!out.empty()) out += ' ';
        out += e.attrOrder[i] + "=" + e.Attr(e.attrOrder[i]);
    }
    return out;
}
// The attributes after ID, Class and Status.
inline std::string Tail(const Element& e) { return Attrs(e, 3); }

// A generated ticket and its parsed text.
struct Generated {
    std::unique_ptr<CJDFTicket> ticket;
    std::unique_ptr<ParsedTicket> doc;
    std::string text;

    std::vector<Element> Query(const std::string& xpath) const { return doc->Query(xpath); }
    Element One(const std::string& xpath) const { return doc->One(xpath); }
    size_t Count(const std::string& xpath) const { return doc->Query(xpath).size(); }
    // The process's resource ID, "" when it is not in Types.
    std::string Id(EJdfProcess process) const {
        const int n = ticket->GetProcessNumber(process);
        return n < 0 ? std::string() : "ProcessID_" + std::to_string(n);
    }
    std::string Product(EJdfProcess process) const {
        return "Product_" + std::to_string(ticket->GetProcessNumber(process));
    }
};

inline Generated GenerateTicket(int pdlType = CTicket::PDL_POSTSCRIPT) {
    Generated g;
    g.ticket = std::make_unique<CJDFTicket>(nullptr);
    g.ticket->SetPdlType(pdlType);
    g.ticket->Generate();
    g.text = Utf16ToUtf8(g.ticket->GetText());
    g.doc = std::make_unique<ParsedTicket>(g.text);
    EXPECT_TRUE(g.doc->WellFormed()) << g.text;
    return g;
}

// Well formed, no reference to a missing ID, and valid JDF 1.3 (a missing
// schema or xmllint fails the check).
inline void ExpectSoundTicket(const Generated& g) {
    ASSERT_TRUE(g.doc->WellFormed());
    EXPECT_EQ(std::vector<std::string>(), g.doc->DanglingReferences()) << g.text;
    EXPECT_EQ("", SchemaErrors(g.text)) << g.text;
}

// One writer's output into a document of its own, under a root that binds
// the ticket's namespaces.
template <class F>
std::unique_ptr<ParsedTicket> WriteAlone(F write) {
    XMLMarkup writer;
    writer.AddElem(u"JDF");
    writer.AddAttrib(u"xmlns", tickettext::kJdfNamespace);
    writer.AddAttrib(u"xmlns:xyl", tickettext::kXylNamespace);
    write(&writer);
    writer.EndElem();
    return std::make_unique<ParsedTicket>(writer.GetBufferContent());
}

}  // namespace writertest
