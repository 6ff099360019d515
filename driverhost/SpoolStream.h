// The spool stream of one job as the core writes it: its own PostScript and
// what the plug-in hands over through DrvWriteSpoolBuf, in order, with the
// source of every piece kept for checks and for the trace.
#pragma once

#include <string>
#include <vector>

#include "WinTypes.h"

namespace driverhost {

struct SpoolSegment {
    bool fromPlugin = false;
    // The injection point the plug-in wrote at (0: outside any Command call).
    DWORD injectionIndex = 0;
    size_t offset = 0;
    size_t size = 0;
};

class SpoolStream {
public:
    void WriteCore(const std::string& text);
    void WritePlugin(DWORD injectionIndex, const void* bytes, size_t size);

    const std::string& Bytes() const { return m_bytes; }
    const std::vector<SpoolSegment>& Segments() const { return m_segments; }
    // The bytes of one segment.
    std::string SegmentText(const SpoolSegment& segment) const { return m_bytes.substr(segment.offset, segment.size); }

private:
    std::string m_bytes;
    std::vector<SpoolSegment> m_segments;
};

}  // namespace driverhost
