#include "OutputFile.h"

#include "CodePages.h"
#include "JDFTicket.h"
#include "Log.h"
#include "PluginTexts.h"
#include "PrinterDriverSpecs.h"

namespace t = plugintext;

COutputFile::COutputFile() { Log(LOG_INFO, 0, t::kOutputFileConstructorDefault, u""); }

COutputFile::COutputFile(int kind) : m_bWithTicket(kind == KIND_WITH_TICKET) {
    Log(LOG_INFO, 0, t::kOutputFileConstructor, u"");
}

CTicket* COutputFile::GetTicket() {
    if (m_bWithTicket && !m_pTicket)
        m_pTicket = std::make_unique<CJDFTicket>(CPrinterDriverSpecs::GetInstance()->GetSystemCapabilities());
    return m_pTicket.get();
}

COutputFile::~COutputFile() { Log(LOG_INFO, 0, t::kOutputFileDestructor, u""); }

void COutputFile::Write(CString text) { m_strText += text; }

const char* COutputFile::Read() {
    Log(LOG_INFO, 0, t::kOutputFileRead, u"");
    if (!IsBuilt()) InitMultiByteCharBuffer();
    return m_pUtf8.get();
}

int COutputFile::GetSize() {
    if (!IsBuilt()) InitMultiByteCharBuffer();
    Log(LOG_INFO, 0, t::kOutputFileGetSize, t::kSizeInBytes, m_iUtf8Size);
    return m_iUtf8Size;
}

void COutputFile::InitMultiByteCharBuffer() {
    Log(LOG_INFO, 0, t::kInitBuffer, u"");
    // The ticket goes in front once: should a build yield no bytes, the
    // next one must not add it a second time.
    if (m_pTicket && !m_bTicketAdded) {
        const std::u16string ticket = m_pTicket->GetText();
        if (!ticket.empty()) {
            Log(LOG_INFO, 0, t::kInitBuffer, t::kAddTicket);
            m_strText.Str().insert(0, ticket);
            m_bTicketAdded = true;
        }
    }
    if (m_strText.IsEmpty()) return;
    const int chars = m_strText.GetLength();
    const char16_t* text = m_strText.GetString();
    // PostScript and the ticket are nearly always ASCII, which reads the
    // same in UTF-8, one byte per character.
    bool ascii = true;
    for (int i = 0; i < chars && ascii; ++i) ascii = text[i] < 0x80;
    if (ascii) {
        m_pUtf8 = std::make_unique<char[]>(static_cast<size_t>(chars) + 1);
        for (int i = 0; i < chars; ++i) m_pUtf8[static_cast<size_t>(i)] = static_cast<char>(text[i]);
        m_iUtf8Size = chars;
        return;
    }
    const int needed = WideCharToMultiByte(CP_UTF8, 0, m_strText.GetString(), chars, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return;
    m_pUtf8 = std::make_unique<char[]>(static_cast<size_t>(needed) + 1);
    m_iUtf8Size = WideCharToMultiByte(CP_UTF8, 0, m_strText.GetString(), chars, m_pUtf8.get(), needed, nullptr, nullptr);
    if (m_iUtf8Size <= 0) {
        m_pUtf8.reset();
        m_iUtf8Size = 0;
    }
}

CPSOutputFile::CPSOutputFile(int kind) : COutputFile(kind) { Log(LOG_INFO, 0, t::kPSOutputFileConstructor, u""); }

CPSOutputFile::~CPSOutputFile() { Log(LOG_INFO, 0, t::kPSOutputFileDestructor, u""); }
