#include "TemplateTypes.h"

#include "ValueTypeTexts.h"

TemplateEntry::TemplateEntry()
    : m_strPath(valuetexts::kEmptyTemplatePath), m_strName(valuetexts::kEmptyTemplateName), m_bReadOnly(0),
      m_bCustom(1), m_bReserved(0) {}

TemplateEntry::TemplateEntry(const std::u16string& path, const std::u16string& name, const std::u16string& text,
                             bool readOnly, bool custom)
    : m_strPath(path), m_strName(name), m_strText(text), m_bReadOnly(readOnly ? 1 : 0), m_bCustom(custom ? 1 : 0),
      m_bReserved(0) {}

TemplateEntry::TemplateEntry(const std::u16string& path, const std::u16string& text, bool readOnly)
    : m_strPath(path), m_strName(NameFromPath(path)), m_strText(text), m_bReadOnly(readOnly ? 1 : 0), m_bCustom(0),
      m_bReserved(0) {}

std::u16string TemplateEntry::NameFromPath(const std::u16string& path) {
    const std::size_t separator = path.find_last_of(u"/\\");
    const std::size_t start = (separator == std::u16string::npos) ? 0 : separator;
    const std::size_t dot = path.find(u'.', start);
    const std::size_t end = (dot == std::u16string::npos) ? path.size() : dot;
    return path.substr(start, end - start);
}

bool TemplateEntry::operator==(const TemplateEntry& other) const {
    return m_strPath == other.m_strPath && m_strName == other.m_strName && m_strText == other.m_strText &&
           m_szNarrow == other.m_szNarrow && m_bReadOnly == other.m_bReadOnly && m_bCustom == other.m_bCustom &&
           m_bReserved == other.m_bReserved;
}

CDataTypeTemplateCollection& CDataTypeTemplateCollection::operator=(const CDataTypeTemplateCollection& other) {
    if (this == &other) return *this;
    // Copies first, so that a failed allocation changes nothing.
    std::vector<TemplateEntry> templates(other.m_vecTemplates);
    std::vector<uint32_t> ids(other.m_vecTemplateIds);
    TemplateEntry current(other.m_CurrentTemplate);
    m_vecTemplates.swap(templates);
    m_vecTemplateIds.swap(ids);
    m_CurrentTemplate = std::move(current);
    return *this;
}

bool CDataTypeTemplateCollection::operator==(const CDataTypeTemplateCollection& other) const {
    return HeadersEqual(*this, other) && m_vecTemplates == other.m_vecTemplates &&
           m_CurrentTemplate == other.m_CurrentTemplate && m_vecTemplateIds == other.m_vecTemplateIds;
}
