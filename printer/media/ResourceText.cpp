#include "ResourceText.h"

#include "CString.h"
#include "Log.h"
#include "MediaServicesTexts.h"

std::u16string LoadResourceText(unsigned id) {
    CString text;
    if (!text.LoadString(id)) {
        Log(LOG_WARN, 0, mediaservicetexts::kLabelLoadResourceText, mediaservicetexts::kResourceMissing,
            static_cast<int>(id));
        return std::u16string();
    }
    return text.Str();
}
