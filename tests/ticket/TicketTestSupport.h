// Shared pieces of the ticket tests: a fresh store on the test's thread,
// typed helpers to read and plant settings, a generated ticket parsed back
// with XPath queries over it, and the checks every ticket must pass
// (well-formed, no dangling reference, valid against the JDF 1.3 schema).
#pragma once

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "AllValueTypes.h"
#include "ChangeMode.h"
#include "Clock.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "JDFTicket.h"
#include "SimMachine.h"
#include "TextEncoding.h"
#include "ThreadGlobals.h"
#include "TicketTexts.h"

namespace tickettest {

inline void ClearStoreHooks() {
    SetDataModelFactory(nullptr);
    SetPrinterDataImporter(nullptr);
    SetDefaultConfigurationHook(nullptr);
    SetStoreConstraintHandler(nullptr);
}

inline DataStorage& Store() { return *DataStorage::GetInstance(0); }

template <class T>
std::unique_ptr<T> Current() {
    auto value = std::make_unique<T>();
    EXPECT_TRUE(Store().GetData(T::kItemId, *value));
    return value;
}

// Plants a value without a transaction (the current copy only).
template <class T>
void Plant(const T& value) {
    ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, T::kItemId, value));
}

// One element as the queries give it back.
struct Element {
    std::string name;                           // with its prefix
    std::map<std::string, std::string> attrs;   // in no particular order
    std::vector<std::string> attrOrder;         // names in document order
    std::string text;
    std::string parent;
    std::string Attr(const std::string& n) const {
        auto it = attrs.find(n);
        return it == attrs.end() ? std::string() : it->second;
    }
    bool Has(const std::string& n) const { return attrs.count(n) != 0; }
};

// A ticket's text parsed back.
class ParsedTicket {
public:
    explicit ParsedTicket(const std::string& utf8) : m_text(utf8) {
        m_doc = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), "ticket.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (m_doc) {
            m_ctx = xmlXPathNewContext(m_doc);
            xmlXPathRegisterNs(m_ctx, BAD_CAST "j", BAD_CAST "http://www.CIP4.org/JDFSchema_1_1");
            xmlXPathRegisterNs(m_ctx, BAD_CAST "xyl", BAD_CAST "http://www.xyl.example/JDF_Extension/1_00");
        }
    }
    ~ParsedTicket() {
        if (m_ctx) xmlXPathFreeContext(m_ctx);
        if (m_doc) xmlFreeDoc(m_doc);
    }
    ParsedTicket(const ParsedTicket&) = delete;
    ParsedTicket& operator=(const ParsedTicket&) = delete;

    bool WellFormed() const { return m_doc != nullptr; }
    const std::string& Text() const { return m_text; }

    // Elements matching an XPath expression (prefix j: the JDF namespace).
    std::vector<Element> Query(const std::string& xpath) const {
        std::vector<Element> out;
        if (!m_ctx) return out;
        xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST xpath.c_str(), m_ctx);
        if (!result) return out;
        if (result->nodesetval) {
            for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
                xmlNodePtr node = result->nodesetval->nodeTab[i];
                if (node->type != XML_ELEMENT_NODE) continue;
                out.push_back(ToElement(node));
            }
        }
        xmlXPathFreeObject(result);
        return out;
    }
    Element One(const std::string& xpath) const {
        auto all = Query(xpath);
        EXPECT_EQ(1u, all.size()) << xpath;
        return all.empty() ? Element() : all.front();
    }
    // Every ID, and every rRef that names none of them.
    std::vector<std::string> DanglingReferences() const {
        std::set<std::string> ids;
        std::vector<std::string> refs;
        Walk(xmlDocGetRootElement(m_doc), ids, refs);
        std::vector<std::string> dangling;
        for (const auto& r : refs)
            if (!ids.count(r)) dangling.push_back(r);
        return dangling;
    }

private:
    static std::string Name(xmlNodePtr node) {
        std::string n;
        if (node->ns && node->ns->prefix) n = std::string(reinterpret_cast<const char*>(node->ns->prefix)) + ":";
        return n + reinterpret_cast<const char*>(node->name);
    }
    static Element ToElement(xmlNodePtr node) {
        Element e;
        e.name = Name(node);
        for (xmlAttrPtr a = node->properties; a; a = a->next) {
            std::string n;
            if (a->ns && a->ns->prefix) n = std::string(reinterpret_cast<const char*>(a->ns->prefix)) + ":";
            n += reinterpret_cast<const char*>(a->name);
            xmlChar* v = xmlNodeListGetString(node->doc, a->children, 1);
            e.attrs[n] = v ? reinterpret_cast<const char*>(v) : "";
            e.attrOrder.push_back(n);
            xmlFree(v);
        }
        xmlChar* content = xmlNodeGetContent(node);
        if (content) {
            e.text = reinterpret_cast<const char*>(content);
            xmlFree(content);
        }
        if (node->parent && node->parent->type == XML_ELEMENT_NODE) e.parent = Name(node->parent);
        return e;
    }
    static void Walk(xmlNodePtr node, std::set<std::string>& ids, std::vector<std::string>& refs) {
        for (; node; node = node->next) {
            if (node->type != XML_ELEMENT_NODE) continue;
            for (xmlAttrPtr a = node->properties; a; a = a->next) {
                xmlChar* v = xmlNodeListGetString(node->doc, a->children, 1);
                const std::string value = v ? reinterpret_cast<const char*>(v) : "";
                xmlFree(v);
                const std::string n = reinterpret_cast<const char*>(a->name);
                if (n == "ID") ids.insert(value);
                if (n == "rRef") refs.push_back(value);
            }
            Walk(node->children, ids, refs);
        }
    }

    std::string m_text;
    xmlDocPtr m_doc = nullptr;
    xmlXPathContextPtr m_ctx = nullptr;
};

// The schema check: empty when the ticket validates, else xmllint's report,
// or what is missing for the check (the schema, xmllint): a ticket that
// cannot be checked does not pass.
inline std::string SchemaErrors(const std::string& utf8) {
    const std::string schema = std::string(CADRE_JDF_SCHEMA_DIR) + "/JDF.xsd";
    if (access(schema.c_str(), R_OK) != 0)
        return "no JDF 1.3 schema at " + schema + " (configure with -DCADRE_JDF_SCHEMA_DIR=<folder of JDF.xsd>)";
    if (std::system("xmllint --version > /dev/null 2>&1") != 0)
        return "xmllint is not installed (scripts/install-deps.sh installs it)";
    char path[] = "/tmp/ticket_test_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return "cannot create a temporary file";
    {
        std::ofstream out(path, std::ios::binary);
        out << utf8;
    }
    close(fd);
    const std::string report = std::string(path) + ".out";
    const std::string command =
        "xmllint --noout --nonet --schema '" + schema + "' '" + path + "' > '" + report + "' 2>&1";
    const int rc = std::system(command.c_str());
    std::string text;
    {
        std::ifstream in(report);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(path);
    std::remove(report.c_str());
    return rc == 0 ? std::string() : text;
}

// A fresh store, a fixed clock, and no spooler job (the job time falls back
// to the clock).
class TicketTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        ClearStoreHooks();
        DataStorage::ReleaseInstance();
        GetThreadGlobals()->m_SpoolerInfo.SetJobId(0);
        // 2024-03-05 07:08:09 UTC
        host::clock::SetManualTime(1709622489);
    }
    void TearDown() override {
        DataStorage::ReleaseInstance();
        ClearStoreHooks();
        GetThreadGlobals()->m_SpoolerInfo.SetJobId(0);
        host::ResetMachine();
    }

    // Generates a ticket from the current store.
    std::unique_ptr<CJDFTicket> Generate() {
        auto ticket = std::make_unique<CJDFTicket>(nullptr);
        ticket->SetPdlType(CTicket::PDL_POSTSCRIPT);
        ticket->Generate();
        return ticket;
    }
    static std::string Utf8(const CTicket& ticket) { return Utf16ToUtf8(ticket.GetText()); }
};

}  // namespace tickettest
