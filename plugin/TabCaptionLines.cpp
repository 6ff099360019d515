#include "TabCaptionLines.h"

CString EscapeForPostScript(const CString& text) {
    CString out(text);
    out.Replace(u"\\", u"\\\\");
    out.Replace(u"(", u"\\(");
    out.Replace(u")", u"\\)");
    return out;
}

CaptionLines SplitCaptionLines(const CString& text) {
    CaptionLines lines;
    const int cr = text.Find(u'\r');
    if (cr < 0) {
        lines.line[0] = text;
        return lines;
    }
    lines.count = 2;
    lines.line[0] = text.Left(cr);
    lines.line[1] = cr + 2 < text.GetLength() ? text.Mid(cr + 2) : CString();
    return lines;
}
