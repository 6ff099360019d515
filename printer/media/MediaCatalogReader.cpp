#include "MediaCatalogReader.h"

MediaCatalogReader::MediaCatalogReader(const std::u16string& source, bool isFile)
    : m_strSource(source), m_bIsFile(isFile) {}

MediaCatalogReader::~MediaCatalogReader() = default;

MediaCatalogDocument* MediaCatalogReader::GetDocument() {
    m_pDocument.reset();
    if (m_strSource.empty()) return nullptr;
    m_pDocument = std::make_unique<MediaCatalogDocument>(m_strSource, m_bIsFile);
    return m_pDocument.get();
}
