#include "MediaCatalogSelection.h"

#include <set>
#include <string>
#include <tuple>

namespace {

// The fields EqualsIgnoringSize compares, ordered, so that telling a new
// medium from the earlier ones stays cheap for catalogs of any length.
using DistinctKey = std::tuple<std::u16string, std::u16string, std::u16string, int32_t, int32_t, int32_t, bool, bool>;

DistinctKey KeyOf(const CMCMedia& m) {
    return DistinctKey(m.GetName(), m.GetType(), m.GetColor(), m.GetWeight(), m.GetPrePunched(), m.GetCycleLength(),
                       m.IsTabInclusive(), m.IsInsert());
}

}  // namespace

bool FindDistinctCatalogMedium(MediaCatalogDocument& document, int32_t position, CMCMedia& chosen,
                               int32_t& distinctCount) {
    distinctCount = 0;
    std::set<DistinctKey> seen;
    while (document.FindNextMedia()) {
        CMCMedia media = document.ReadCurrentMedia();
        if (!seen.insert(KeyOf(media)).second) continue;
        if (distinctCount == position) {
            chosen = media;
            ++distinctCount;
            return true;
        }
        ++distinctCount;
    }
    return false;
}

MediaEntry CatalogMediaToMediaEntry(const CMCMedia& media) {
    return MediaEntry(media.GetName(), media.GetType(), media.GetColor(), media.GetWidth(), media.GetHeight(),
                      media.GetWeight(), media.GetPrePunched(), media.GetCycleLength(), media.IsTabInclusive(),
                      media.IsInsert());
}
