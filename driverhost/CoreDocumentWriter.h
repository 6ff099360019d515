// The core's own document, written around the plug-in's injection points in
// stream order: the two stream-start points before anything else (so that
// the job ticket written at PSINJECT_PSADOBE leads the stream), the header
// comments, the defaults, the prolog, the setup, each page, the trailer and
// the end of the stream. Every begin point follows its begin comment, every
// end point precedes its end comment; a comment point precedes the comment
// it is named after. From the end of each page setup to the page's end the
// current space is device space (see CorePostScriptTexts.h).
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "CorePaper.h"
#include "SpoolStream.h"
#include "WinTypes.h"

namespace driverhost {

struct DocumentInfo {
    std::u16string title;
    std::u16string user;
    const CorePaper* paper = nullptr;  // null: A4
    int pages = 1;
    int dpiX = 600;                       // the resolution the core reports (GDIINFO)
    int dpiY = 600;
    struct tm created {};                 // the machine's local time
};

class CoreDocumentWriter {
public:
    // `inject` is called at every injection point, with the index.
    CoreDocumentWriter(SpoolStream& stream, std::function<void(DWORD)> inject);

    void Write(const DocumentInfo& info);

    // A DSC text value: in parentheses, with "(", ")" and "\" escaped and
    // any byte outside printable ASCII written as an octal escape, so that a
    // title can neither break the line nor carry unreadable bytes.
    static std::string DscText(const std::u16string& text);

private:
    void Core(const std::string& text) { m_stream.WriteCore(text); }
    void PageSizeFeature(const CorePaper& paper);

    SpoolStream& m_stream;
    std::function<void(DWORD)> m_inject;
};

}  // namespace driverhost
