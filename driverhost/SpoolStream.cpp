#include "SpoolStream.h"

namespace driverhost {

void SpoolStream::WriteCore(const std::string& text) {
    if (text.empty()) return;
    // Consecutive core text is one segment.
    if (!m_segments.empty() && !m_segments.back().fromPlugin) {
        m_segments.back().size += text.size();
    } else {
        m_segments.push_back(SpoolSegment{false, 0, m_bytes.size(), text.size()});
    }
    m_bytes += text;
}

void SpoolStream::WritePlugin(DWORD injectionIndex, const void* bytes, size_t size) {
    // An empty write is kept too: how often the plug-in wrote is part of
    // what the checks look at.
    m_segments.push_back(SpoolSegment{true, injectionIndex, m_bytes.size(), size});
    m_bytes.append(static_cast<const char*>(bytes), size);
}

}  // namespace driverhost
