// Settings templates: one template carried through the private DEVMODE part
// (item 66) and the collection the settings interface offers (item 99).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DataTypeBase.h"

#pragma pack(push, 1)

struct CDataTypeTemplate : DataTypeBase {
    static constexpr int kItemId = ItemId::Template;
    FixedText<30001> m_strTemplateText;
    FixedText<261> m_strTemplatePath;  // sized for a file path

    CDataTypeTemplate() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeTemplate)
    CDataTypeTemplate& operator=(const CDataTypeTemplate& other) noexcept {
        if (this == &other) return *this;
        m_strTemplateText = other.m_strTemplateText;
        m_strTemplatePath = other.m_strTemplatePath;
        return *this;
    }
};

#pragma pack(pop)

CADRE_ASSERT_RECORD_SIZE(CDataTypeTemplate);
CADRE_ASSERT_OFFSET(CDataTypeTemplate, m_strTemplateText, 12)
CADRE_ASSERT_OFFSET(CDataTypeTemplate, m_strTemplatePath, 60014)

// One template of the collection.
struct TemplateEntry {
    std::u16string m_strPath;  // file path, or a fixed key for entries without a file
    std::u16string m_strName;  // shown to the user ("CurrentTemplateName")
    std::u16string m_strText;  // a further text; empty in every entry the system builds
    std::string m_szNarrow;    // always empty in this library
    uint8_t m_bReadOnly;       // "CurrentTemplateReadOnly"
    uint8_t m_bCustom;         // the user's own settings ("CurrentTemplateCustom")
    uint8_t m_bReserved;

    // Path "<Empty>", name "Empty", custom.
    TemplateEntry();
    TemplateEntry(const std::u16string& path, const std::u16string& name, const std::u16string& text, bool readOnly,
                  bool custom);
    // From a template file: the name is cut from the path (NameFromPath);
    // custom 0.
    TemplateEntry(const std::u16string& path, const std::u16string& text, bool readOnly);

    bool operator==(const TemplateEntry& other) const;
    bool operator!=(const TemplateEntry& other) const { return !(*this == other); }

    // The part of `path` from its last "/" or "\" (the separator included;
    // from the start when there is none) up to the first "." after it (to the
    // end when there is none): a file Test.ext in a folder gives "\Test".
    static std::u16string NameFromPath(const std::u16string& path);
};

struct CDataTypeTemplateCollection : DataTypeBase {
    static constexpr int kItemId = ItemId::TemplateCollection;
    std::vector<TemplateEntry> m_vecTemplates;  // "Templates", in order
    TemplateEntry m_CurrentTemplate;
    // The template list of the thread's printer specification.
    std::vector<uint32_t> m_vecTemplateIds;

    CDataTypeTemplateCollection() : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeTemplateCollection)
    CDataTypeTemplateCollection& operator=(const CDataTypeTemplateCollection& other);

    bool operator==(const CDataTypeTemplateCollection& other) const;
    bool operator!=(const CDataTypeTemplateCollection& other) const { return !(*this == other); }
};
