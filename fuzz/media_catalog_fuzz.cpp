// libFuzzer target of the media catalog reader: the input is the catalog's
// XML text; every item the reader finds is read whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "MCMedia.h"
#include "MediaCatalogDocument.h"
#include "MediaCatalogReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    // The first byte chooses how the rest is read: as UTF-8 bytes widened
    // one to one, or as UTF-16 code units.
    if (size == 0) return 0;
    const std::u16string xml = (data[0] & 1) ? fuzzinput::Wide(data + 1, size - 1)
                                             : fuzzinput::Widened(fuzzinput::Narrow(data + 1, size - 1));
    MediaCatalogReader reader(xml, false);
    MediaCatalogDocument* document = reader.GetDocument();
    if (!document) return 0;
    for (int items = 0; items < 2000 && document->FindNextMedia(); ++items) {
        const CMCMedia media = document->ReadCurrentMedia();
        (void)media.GetName();
    }
    return 0;
}
