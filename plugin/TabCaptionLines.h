// The text rules shared by the caption drawings: a caption as a PostScript
// string, and its one or two lines.
#pragma once

#include "CString.h"

// Every "\" doubled, then "(" and ")" escaped with a backslash.
CString EscapeForPostScript(const CString& text);

// A caption holds a second line after its first carriage return; that line
// begins two characters later (after the line feed). A caption that ends in
// a carriage return has an empty second line.
struct CaptionLines {
    int count = 1;
    CString line[2];
};
CaptionLines SplitCaptionLines(const CString& text);
