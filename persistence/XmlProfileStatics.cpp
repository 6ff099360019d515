#include "XmlProfileStatics.h"

#include <atomic>

#include "XmlProfileTexts.h"

namespace t = xmlprofiletext;

namespace {

std::atomic<CXMLmarkupStatics*> g_statics{nullptr};

}  // namespace

CXMLmarkupStatics::CXMLmarkupStatics(FallbackTag)
    : m_strWhitespace(t::kWhitespace), m_strDelimiters(t::kDelimiters) {}

CXMLmarkupStatics::CXMLmarkupStatics() : CXMLmarkupStatics(FallbackTag()) {
    // The first object built is the library's; a second one stays unused.
    CXMLmarkupStatics* expected = nullptr;
    g_statics.compare_exchange_strong(expected, this);
}

CXMLmarkupStatics::~CXMLmarkupStatics() {
    CXMLmarkupStatics* expected = this;
    g_statics.compare_exchange_strong(expected, nullptr);
}

CXMLmarkupStatics& CXMLmarkupStatics::Current() {
    if (CXMLmarkupStatics* statics = g_statics.load()) return *statics;
    // Never destroyed, so that it is still there for code that runs while
    // the process's static objects are being destroyed.
    static CXMLmarkupStatics* const fallback = new CXMLmarkupStatics(FallbackTag());
    return *fallback;
}
