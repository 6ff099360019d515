// The job ticket against bare libxml2: the same document, read once from the
// ticket's own text, written again node by node with xmlTextWriter calls.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include <string>

#include "BenchStore.h"
#include "BenchSupport.h"
#include "HostText.h"
#include "JDFTicket.h"
#include "PrinterDriverSpecs.h"

namespace {

std::u16string MakeTicket() {
    CJDFTicket ticket(CPrinterDriverSpecs::GetInstance()->GetSystemCapabilities());
    ticket.SetPdlType(CTicket::PDL_POSTSCRIPT);
    ticket.Generate();
    return ticket.GetText();
}

const char* Name(const xmlChar* s) { return reinterpret_cast<const char*>(s); }

void WriteNode(xmlTextWriterPtr w, xmlNodePtr node) {
    for (; node; node = node->next) {
        switch (node->type) {
        case XML_ELEMENT_NODE: {
            std::string name = node->ns && node->ns->prefix ? Name(node->ns->prefix) + std::string(":") : "";
            name += Name(node->name);
            xmlTextWriterStartElement(w, BAD_CAST name.c_str());
            for (xmlNsPtr ns = node->nsDef; ns; ns = ns->next) {
                const std::string attr = ns->prefix ? "xmlns:" + std::string(Name(ns->prefix)) : "xmlns";
                xmlTextWriterWriteAttribute(w, BAD_CAST attr.c_str(), ns->href);
            }
            for (xmlAttrPtr a = node->properties; a; a = a->next) {
                std::string attr = a->ns && a->ns->prefix ? Name(a->ns->prefix) + std::string(":") : "";
                attr += Name(a->name);
                xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
                xmlTextWriterWriteAttribute(w, BAD_CAST attr.c_str(), value);
                xmlFree(value);
            }
            WriteNode(w, node->children);
            xmlTextWriterEndElement(w);
            break;
        }
        case XML_TEXT_NODE:
            if (!xmlIsBlankNode(node)) xmlTextWriterWriteString(w, node->content);
            break;
        case XML_COMMENT_NODE:
            xmlTextWriterWriteComment(w, node->content);
            break;
        default:
            break;
        }
    }
}

std::string WriteBare(xmlDocPtr doc) {
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr w = xmlNewTextWriterMemory(buffer, 0);
    xmlTextWriterSetIndent(w, 1);
    xmlTextWriterStartDocument(w, nullptr, "UTF-8", nullptr);
    WriteNode(w, xmlDocGetRootElement(doc));
    xmlTextWriterEndDocument(w);
    xmlFreeTextWriter(w);
    std::string out(reinterpret_cast<const char*>(xmlBufferContent(buffer)), static_cast<size_t>(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return out;
}

void Ticket(benchmark::State& state) {
    bench::ThreadStore();
    const std::string text = host::text::ToUtf8(MakeTicket());
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NOBLANKS);
    if (!doc) {
        state.SkipWithError("the ticket does not parse");
        return;
    }
    bench::Pair(
        state, "cadre", [] { benchmark::DoNotOptimize(MakeTicket()); }, "xmlTextWriter",
        [&] { benchmark::DoNotOptimize(WriteBare(doc)); });
    state.counters["ticket_bytes"] = static_cast<double>(text.size());
    xmlFreeDoc(doc);
}
BENCHMARK(Ticket)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
