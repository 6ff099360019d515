// Both XML engines used from several threads at once: objects of their own
// per thread, one shared file behind the profile parser's lock.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "TextEncoding.h"
#include "XmlMarkup.h"
#include "XmlProfileMarkup.h"
#include "XmlTestSupport.h"

namespace {

constexpr int kThreads = 8;

class XmlConcurrency : public XmlFiles {};

TEST_F(XmlConcurrency, WritersAndReadersOnSeveralThreads) {
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 40; ++i) {
                const std::u16string value = Utf8ToUtf16(std::to_string(t) + "-" + std::to_string(i) + " \xc3\xa9&<");
                XMLMarkup w;
                w.AddElem(u"root");
                w.AddChildElem(u"item", value);
                w.AddChildAttrib(u"thread", value);
                w.EndElem();
                const std::u16string text = Utf8ToUtf16(w.GetBufferContent());

                XMLMarkup r;
                std::u16string data;
                if (!r.SetDoc(text) || !r.FindChildElem(u"item") || !r.GetData(data) || data != value ||
                    r.GetAttrib(u"thread") != value)
                    ++failures;

                CXMLmarkup p(text.c_str());
                if (!p.FindElem(u"item") || p.GetData().Str() != value || p.GetAttrib(u"thread").Str() != value)
                    ++failures;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
}

// Saving empties the file before it writes it again; the lock keeps every
// load from seeing it half written.
TEST_F(XmlConcurrency, ProfileLoadsNeverSeeAFileBeingSaved) {
    auto document = [](int n) {
        std::u16string doc = u"<JobVaults>\r\n";
        for (int i = 0; i < 200; ++i) doc += u"  <JobVault name=\"v" + Utf8ToUtf16(std::to_string(n)) + u"\"/>\r\n";
        return doc + u"</JobVaults>\r\n";
    };
    const std::u16string path = u"C:\\profiles\\shared.Xyl";
    ASSERT_TRUE(CXMLmarkup(document(0).c_str()).Save(path.c_str()));

    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &path, &document, &failures] {
            const CXMLmarkup mine(document(t % 2).c_str());
            for (int i = 0; i < 30; ++i) {
                if (t % 2) {
                    if (!mine.Save(path.c_str())) ++failures;
                    continue;
                }
                CXMLmarkup m;
                if (!m.Load(path.c_str())) {
                    ++failures;
                    continue;
                }
                int count = 0;
                while (m.FindElem(u"JobVault")) ++count;
                if (count != 200) ++failures;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
}

TEST_F(XmlConcurrency, OneFileReadByManyThreads) {
    PutBytes(u"catalog.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<catalog><item><name>A4</name></item></catalog>\n");
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&failures] {
            for (int i = 0; i < 40; ++i) {
                XMLMarkup r;
                std::u16string name;
                if (!r.Load(u"C:\\profiles\\catalog.xml") || !r.FindChildElem(u"item") || !r.FindChildElem(u"name") ||
                    !r.GetData(name) || name != u"A4")
                    ++failures;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
