// Opens a media catalog from a file or from XML text held in memory.
#pragma once

#include <memory>
#include <string>

#include "MediaCatalogDocument.h"

class MediaCatalogReader {
public:
    // Keeps the source (a Windows path when `isFile`, else the XML text);
    // opens nothing yet.
    MediaCatalogReader(const std::u16string& source, bool isFile);
    ~MediaCatalogReader();
    MediaCatalogReader(const MediaCatalogReader&) = delete;
    MediaCatalogReader& operator=(const MediaCatalogReader&) = delete;

    // Drops the document opened before and opens the source afresh, so that
    // every call starts again at the first item. Null for an empty source;
    // otherwise the document, owned by the reader until the next call (a
    // source that cannot be read gives a document that is no catalog).
    MediaCatalogDocument* GetDocument();

private:
    std::u16string m_strSource;
    bool m_bIsFile;
    std::unique_ptr<MediaCatalogDocument> m_pDocument;
};
