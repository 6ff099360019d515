// Finding the face of a logical font through fontconfig: by family name,
// weight, slant and the language its charset stands for. The configuration
// is the system's, or one restricted to given files or a folder, so that
// tests resolve the same way on every machine.
#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

#include "GdiInternal.h"
#include "HostText.h"

namespace host {
namespace gdi {
namespace detail {
namespace {

struct FontSystem {
    FcConfig* system = nullptr;  // loaded at first use, kept for the process
    FcConfig* pinned = nullptr;  // restricted configuration, or null
    uint64_t generation = 1;
};

FontSystem& F() {
    static FontSystem* f = new FontSystem;
    return *f;
}

FcConfig* Current() {
    FontSystem& f = F();
    if (f.pinned) return f.pinned;
    if (!f.system) f.system = FcInitLoadConfigAndFonts();
    return f.system;
}

void Pin(FcConfig* config) {
    FontSystem& f = F();
    if (f.pinned) FcConfigDestroy(f.pinned);
    f.pinned = config;
    ++f.generation;
}

// The language a charset's text is in, so that the face chosen covers it.
const char* LanguageOf(BYTE charset) {
    switch (charset) {
    case SHIFTJIS_CHARSET: return "ja";
    case HANGUL_CHARSET:
    case JOHAB_CHARSET: return "ko";
    case GB2312_CHARSET: return "zh-cn";
    case CHINESEBIG5_CHARSET: return "zh-tw";
    case GREEK_CHARSET: return "el";
    case TURKISH_CHARSET: return "tr";
    case VIETNAMESE_CHARSET: return "vi";
    case HEBREW_CHARSET: return "he";
    case ARABIC_CHARSET: return "ar";
    case BALTIC_CHARSET: return "lt";
    case RUSSIAN_CHARSET: return "ru";
    case THAI_CHARSET: return "th";
    case EASTEUROPE_CHARSET: return "pl";
    default: return nullptr;
    }
}

std::u16string FaceName(const LOGFONTW& lf) {
    std::u16string name;
    for (int i = 0; i < LF_FACESIZE && lf.lfFaceName[i]; ++i) name += lf.lfFaceName[i];
    return name;
}

struct Match {
    std::string file;
    int index = 0;
    std::vector<std::u16string> families;
    int weight = FW_NORMAL;
    bool italic = false;
};

bool Find(FcConfig* config, const LOGFONTW& lf, const std::u16string& family, Match* out) {
    FcPattern* p = FcPatternCreate();
    if (!p) return false;
    if (!family.empty()) {
        const std::string utf8 = host::text::ToUtf8(family);
        FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.c_str()));
    }
    const int weight = lf.lfWeight <= 0 ? FW_NORMAL : (lf.lfWeight > 1000 ? 1000 : lf.lfWeight);
    FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(p, FC_SLANT, lf.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    FcPatternAddBool(p, FC_OUTLINE, FcTrue);
    if (const char* lang = LanguageOf(lf.lfCharSet)) {
        FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    }
    FcConfigSubstitute(config, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result = FcResultNoMatch;
    FcPattern* m = FcFontMatch(config, p, &result);
    FcPatternDestroy(p);
    if (!m) return false;
    bool ok = false;
    FcChar8* file = nullptr;
    if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file) {
        ok = true;
        out->file = reinterpret_cast<const char*>(file);
        int index = 0;
        if (FcPatternGetInteger(m, FC_INDEX, 0, &index) == FcResultMatch) out->index = index;
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            out->families.push_back(host::text::FromUtf8(reinterpret_cast<const char*>(name)));
        }
        int w = 0;
        if (FcPatternGetInteger(m, FC_WEIGHT, 0, &w) == FcResultMatch) out->weight = FcWeightToOpenType(w);
        int slant = 0;
        if (FcPatternGetInteger(m, FC_SLANT, 0, &slant) == FcResultMatch) out->italic = slant != FC_SLANT_ROMAN;
    }
    FcPatternDestroy(m);
    return ok;
}

}  // namespace

bool ResolveFace(const LOGFONTW& lf, ResolvedFace* out) {
    FcConfig* config = Current();
    if (!config) return false;
    const std::u16string name = FaceName(lf);
    Match m;
    if (!Find(config, lf, name, &m)) return false;
    bool known = false;
    for (const auto& f : m.families) known = known || host::text::EqualNoCase(f, name);
    bool fallback = false;
    if (!known) {
        // A name the configuration maps to another family (an alias) gives
        // another face than no name at all; an unknown one gives the same.
        Match d;
        fallback = name.empty() || (Find(config, lf, std::u16string(), &d) && d.file == m.file && d.index == m.index);
    }
    out->file = m.file;
    out->index = m.index;
    out->family = m.families.empty() ? std::u16string() : m.families.front();
    out->weight = m.weight;
    out->italic = m.italic;
    out->fallback = fallback;
    return true;
}

uint64_t FontGeneration() { return F().generation; }

void ResetFontSystem() {
    if (F().pinned) Pin(nullptr);
}

}  // namespace detail

void UseSystemFonts() {
    std::lock_guard<std::mutex> g(detail::Lock());
    detail::ResetFontSystem();
}

void ReleaseFontSystem() {
    std::lock_guard<std::mutex> g(detail::Lock());
    detail::FontSystem& f = detail::F();
    if (f.pinned) FcConfigDestroy(f.pinned);
    if (f.system) FcConfigDestroy(f.system);
    f.pinned = nullptr;
    f.system = nullptr;
    ++f.generation;
}

bool UseFontFiles(const std::vector<std::string>& files) {
    std::lock_guard<std::mutex> g(detail::Lock());
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    for (const auto& file : files) {
        // A file that holds no face adds nothing, which counts as a failure.
        FcFontSet* before = FcConfigGetFonts(config, FcSetApplication);
        const int had = before ? before->nfont : 0;
        FcFontSet* after = nullptr;
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())) ||
            !(after = FcConfigGetFonts(config, FcSetApplication)) || after->nfont <= had) {
            FcConfigDestroy(config);
            return false;
        }
    }
    detail::Pin(config);
    return true;
}

bool UseFontDirectory(const std::string& directory) {
    std::lock_guard<std::mutex> g(detail::Lock());
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    if (!FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(directory.c_str()))) {
        FcConfigDestroy(config);
        return false;
    }
    detail::Pin(config);
    return true;
}

}  // namespace gdi
}  // namespace host
