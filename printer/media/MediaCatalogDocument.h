// A media catalog opened from a file or from XML text, walked item by item.
//
// Two forms are known: the catalog form (root "MediaCatalog", items
// "MediaItem") and the usage form (root "MediaUsage", items "UseOfMedia",
// which also say whether a medium is the default front or back cover). The
// walk only moves forward: inside an item the elements are looked for in
// the order the catalog lists them, each on its own level, so a catalog
// written with or without white space between its elements reads the same.
// Whatever an item holds, reading it leaves the walk on the item itself, so
// a walk over all items always ends.
#pragma once

#include <cstdint>
#include <string>

#include "MCMedia.h"
#include "XmlMarkup.h"

class MediaCatalogDocument : public XMLMarkup {
public:
    enum EForm : int32_t { FORM_NONE = 0, FORM_CATALOG = 2, FORM_USAGE = 3 };

    // Loads the file named by `source` (a Windows path) or parses `source`
    // as XML text. A source that cannot be read or parsed, or a document of
    // another root, gives form FORM_NONE: no item is ever found.
    MediaCatalogDocument(const std::u16string& source, bool isFile);

    int32_t GetForm() const { return m_eForm; }
    bool IsMediaCatalog() const { return m_eForm != FORM_NONE; }

    // Moves to the next item (the first one on the first call); false when
    // there is none or the document is not a media catalog.
    bool FindNextMedia();
    // The current item as a new record; a record with the initial values
    // when there is no current item or the item holds nothing readable.
    CMCMedia ReadCurrentMedia();

    // Writes the parsed document to `path`; false for an empty path.
    bool Save(const std::u16string& path) const;

private:
    void ReadUsage(CMCMedia& media);
    void ReadIdentification(CMCMedia& media);
    void ReadMediaType(CMCMedia& media);
    void ReadMediaSize(CMCMedia& media);
    void ReadMediaWeight(CMCMedia& media);
    void ReadMediaColor(CMCMedia& media);

    // The text of the element of that name at the cursor or after it on
    // the same level; false (cursor unchanged) when there is none or it has
    // no text. A found element becomes current even without text.
    bool FindText(const char16_t* name, std::u16string& text);

    int32_t m_eForm = FORM_NONE;
    bool m_bOnItem = false;
};

// A decimal number as the catalog writes it: leading white space skipped,
// an optional sign, the digits up to the first other character; 0 without
// digits, the nearest 32-bit limit beyond the range.
int32_t MediaCatalogNumber(const std::u16string& text);
