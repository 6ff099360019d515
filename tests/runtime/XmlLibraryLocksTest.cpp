#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <libxml/xmlstring.h>  // dict.h of this release needs it first
#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include "RenderDllMain.h"
#include "SimMachine.h"
#include "XmlLibraryLocks.h"

namespace {

// Writes a small document with the text writer and reads it back with a
// parser context of its own; false on any difference.
bool WriteAndParse(int thread, int round) {
    const std::string id = std::to_string(thread) + "-" + std::to_string(round);
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer) return false;
    xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
    bool ok = writer != nullptr;
    if (ok) {
        xmlTextWriterSetIndent(writer, 1);
        ok = xmlTextWriterStartDocument(writer, nullptr, "UTF-8", nullptr) >= 0 &&
             xmlTextWriterStartElement(writer, BAD_CAST "Job") >= 0 &&
             xmlTextWriterWriteAttribute(writer, BAD_CAST "id", BAD_CAST id.c_str()) >= 0 &&
             xmlTextWriterWriteElement(writer, BAD_CAST "Media", BAD_CAST "A4 \xC3\xA9") >= 0 &&
             xmlTextWriterEndDocument(writer) >= 0;
        xmlFreeTextWriter(writer);  // flushes into the buffer
    }
    const std::string text = ok ? std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer))) : "";
    xmlBufferFree(buffer);
    if (!ok) return false;

    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context) return false;
    xmlDocPtr doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), "job.xml", "UTF-8",
                                      XML_PARSE_NONET);
    bool same = false;
    if (doc) {
        xmlNodePtr root = xmlDocGetRootElement(doc);
        xmlChar* attribute = root ? xmlGetProp(root, BAD_CAST "id") : nullptr;
        xmlNodePtr media = root ? xmlFirstElementChild(root) : nullptr;
        xmlChar* content = media ? xmlNodeGetContent(media) : nullptr;
        same = root && xmlStrcmp(root->name, BAD_CAST "Job") == 0 && attribute &&
               id == reinterpret_cast<const char*>(attribute) && content &&
               xmlStrcmp(content, BAD_CAST "A4 \xC3\xA9") == 0;
        xmlFree(attribute);
        xmlFree(content);
        xmlFreeDoc(doc);
    }
    xmlFreeParserCtxt(context);
    return same;
}

// The application object as the loader builds it, and its unload work.
class XmlStartup : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        XmlCleanupParserOnce();  // a previous test may have left it running
        m_app = new CRenderDLL_MAIN;
    }
    void TearDown() override {
        if (m_app) Unload();
        host::ResetMachine();
    }
    void Unload() {
        m_app->ExitInstance();
        delete m_app;
        m_app = nullptr;
    }

    CRenderDLL_MAIN* m_app = nullptr;
};

TEST_F(XmlStartup, ApplicationObjectPairsTheLocksAndTheLibraryStartUp) {
    EXPECT_TRUE(IsXmlDictLockInitialised());
    EXPECT_TRUE(IsXmlGlobalInitLockInitialised());
    EXPECT_FALSE(XmlInitParserOnce());  // the constructor initialised it
    EXPECT_TRUE(WriteAndParse(0, 0));

    m_app->ExitInstance();
    EXPECT_FALSE(XmlCleanupParserOnce());  // ExitInstance cleaned up
    EXPECT_TRUE(IsXmlDictLockInitialised());  // the locks outlive the clean-up
    delete m_app;
    m_app = nullptr;
    EXPECT_FALSE(IsXmlDictLockInitialised());
    EXPECT_FALSE(IsXmlGlobalInitLockInitialised());

    // A second load starts the library again.
    m_app = new CRenderDLL_MAIN;
    EXPECT_TRUE(IsXmlDictLockInitialised());
    EXPECT_FALSE(XmlInitParserOnce());
    EXPECT_TRUE(WriteAndParse(0, 1));
}

TEST_F(XmlStartup, ThreadsParseAndWriteAtOnce) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 40;
    // One dictionary whose owners change on every thread at once.
    xmlDictPtr shared = xmlDictCreate();
    ASSERT_NE(shared, nullptr);
    std::atomic<int> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (int r = 0; r < kRounds; ++r) {
                if (!WriteAndParse(t, r)) ++failures;
                if (xmlDictReference(shared) != 0) ++failures;
                xmlDictFree(shared);
            }
        });
    go = true;
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
    // The dictionary still has its one owner and works.
    const xmlChar* name = xmlDictLookup(shared, BAD_CAST "Job", -1);
    EXPECT_TRUE(name && xmlDictOwns(shared, name) == 1);
    xmlDictFree(shared);
    EXPECT_TRUE(WriteAndParse(kThreads, 0));
}

TEST(XmlLibraryLocks, InitialisationAndDeletionPair) {
    xmlInitDictLock();
    xmlInitGlobalInitLock();
    xmlInitDictLock();  // a live lock is kept, not replaced
    EXPECT_TRUE(IsXmlDictLockInitialised());
    {
        CXmlDictLockScope held;
        xmlInitDictLock();  // even while held
        EXPECT_TRUE(IsXmlDictLockInitialised());
    }
    xmlDeleteDictLock();
    EXPECT_FALSE(IsXmlDictLockInitialised());
    EXPECT_TRUE(IsXmlGlobalInitLockInitialised());
    xmlDeleteGlobalInitLock();
    xmlDeleteGlobalInitLock();  // deleting twice does no harm
    EXPECT_FALSE(IsXmlGlobalInitLockInitialised());
    // A deleted lock still locks safely for a straggling caller.
    { CXmlDictLockScope held; }
    xmlInitDictLock();
    EXPECT_TRUE(IsXmlDictLockInitialised());
    xmlDeleteDictLock();
}

TEST(XmlLibraryLocks, ConcurrentFirstStartUpInitialisesOnce) {
    XmlCleanupParserOnce();
    xmlInitDictLock();
    xmlInitGlobalInitLock();
    constexpr int kThreads = 8;
    std::atomic<int> initialised{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            if (XmlInitParserOnce()) ++initialised;
        });
    go = true;
    for (auto& th : threads) th.join();
    EXPECT_EQ(initialised.load(), 1);
    EXPECT_TRUE(XmlCleanupParserOnce());
    EXPECT_FALSE(XmlCleanupParserOnce());
    xmlDeleteDictLock();
    xmlDeleteGlobalInitLock();
}

}  // namespace
