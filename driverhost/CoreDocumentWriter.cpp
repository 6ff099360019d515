#include "CoreDocumentWriter.h"

#include <cstdio>

#include "CorePostScriptTexts.h"
#include "DriverKit.h"
#include "HostText.h"

namespace driverhost {

namespace t = pstext;

CoreDocumentWriter::CoreDocumentWriter(SpoolStream& stream, std::function<void(DWORD)> inject)
    : m_stream(stream), m_inject(std::move(inject)) {}

std::string CoreDocumentWriter::DscText(const std::u16string& text) {
    const std::string utf8 = host::text::ToUtf8(text);
    std::string out = "(";
    for (unsigned char c : utf8) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c > 0x7E) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + ")";
}

void CoreDocumentWriter::PageSizeFeature(const CorePaper& paper) {
    const std::string size = std::to_string(paper.widthPt) + " " + std::to_string(paper.lengthPt);
    Core(std::string(t::kBeginPageSizeFeature) + host::text::ToUtf8(paper.name) + t::kEol);
    Core(std::string(t::kPageSizeDictOpen) + size + t::kPageSizeDictClose);
    Core(t::kEndFeature);
}

void CoreDocumentWriter::Write(const DocumentInfo& info) {
    const CorePaper& paper = info.paper ? *info.paper : *FindCorePaper(u"A4");
    const std::string w = std::to_string(paper.widthPt);
    const std::string h = std::to_string(paper.lengthPt);
    const std::string pages = std::to_string(info.pages);
    char date[96];
    std::snprintf(date, sizeof date, "(%04d-%02d-%02d %02d:%02d:%02d)", info.created.tm_year + 1900,
                  info.created.tm_mon + 1, info.created.tm_mday, info.created.tm_hour, info.created.tm_min,
                  info.created.tm_sec);

    // Nothing of the core precedes the plug-in's stream start and job ticket.
    m_inject(PSINJECT_BEGINSTREAM);
    m_inject(PSINJECT_PSADOBE);

    Core(t::kHeader);
    Core(std::string(t::kTitle) + DscText(info.title) + t::kEol);
    Core(t::kCreator);
    Core(std::string(t::kCreationDate) + date + t::kEol);
    Core(std::string(t::kFor) + DscText(info.user) + t::kEol);
    Core(t::kLanguageLevel);
    m_inject(PSINJECT_COMMENTS);
    m_inject(PSINJECT_PAGEORDER);
    Core(t::kPageOrder);
    m_inject(PSINJECT_ORIENTATION);
    Core(t::kOrientation);
    m_inject(PSINJECT_BOUNDINGBOX);
    Core(std::string(t::kBoundingBox) + w + " " + h + t::kEol);
    m_inject(PSINJECT_DOCUMENTPROCESSCOLORS);
    Core(t::kProcessColors);
    // The page count is known before the pages, so nothing is deferred to
    // the trailer; the point is still offered.
    m_inject(PSINJECT_PAGESATEND);
    m_inject(PSINJECT_PAGES);
    Core(std::string(t::kPages) + pages + t::kEol);
    m_inject(PSINJECT_DOCNEEDEDRES);
    Core(t::kNeededResources);
    m_inject(PSINJECT_DOCSUPPLIEDRES);
    Core(t::kSuppliedResources);
    Core(t::kEndComments);

    Core(t::kBeginDefaults);
    m_inject(PSINJECT_BEGINDEFAULTS);
    Core(std::string(t::kPageMedia) + host::text::ToUtf8(paper.name) + t::kEol);
    m_inject(PSINJECT_ENDDEFAULTS);
    Core(t::kEndDefaults);

    Core(t::kBeginProlog);
    m_inject(PSINJECT_BEGINPROLOG);
    Core(t::kProcSet);
    m_inject(PSINJECT_ENDPROLOG);
    Core(t::kEndProlog);

    Core(t::kBeginSetup);
    m_inject(PSINJECT_BEGINSETUP);
    PageSizeFeature(paper);
    m_inject(PSINJECT_ENDSETUP);
    Core(t::kEndSetup);

    for (int page = 1; page <= info.pages; ++page) {
        const std::string n = std::to_string(page);
        m_inject(PSINJECT_PAGENUMBER);
        Core(std::string(t::kPage) + n + " " + n + t::kEol);
        m_inject(PSINJECT_PAGEBBOX);
        Core(std::string(t::kPageBoundingBox) + w + " " + h + t::kEol);
        m_inject(PSINJECT_ENDPAGECOMMENTS);
        Core(t::kEndPageComments);
        Core(t::kBeginPageSetup);
        m_inject(PSINJECT_BEGINPAGESETUP);
        PageSizeFeature(paper);
        char line[160];
        std::snprintf(line, sizeof line, t::kDeviceSpace, info.dpiX, info.dpiY, paper.lengthPt);
        Core(line);
        m_inject(PSINJECT_ENDPAGESETUP);
        Core(t::kEndPageSetup);

        Core(t::kBodyStart);
        std::snprintf(line, sizeof line, t::kBodyInPoints, info.dpiX, info.dpiY, paper.lengthPt);
        Core(line);
        const int fw = paper.widthPt - 72;
        const int fh = paper.lengthPt - 72;
        std::snprintf(line, sizeof line, t::kBodyFrame, fw, fh, fw);
        Core(line);
        std::snprintf(line, sizeof line, t::kBodyText, paper.lengthPt - 72, page, info.pages);
        Core(line);
        Core(t::kBodyEnd);
        m_inject(PSINJECT_SHOWPAGE);
        Core(t::kShowPage);
        Core(t::kPageTrailer);
        m_inject(PSINJECT_PAGETRAILER);
    }

    Core(t::kTrailer);
    m_inject(PSINJECT_TRAILER);
    m_inject(PSINJECT_EOF);
    Core(t::kEof);
    m_inject(PSINJECT_ENDSTREAM);
}

}  // namespace driverhost
