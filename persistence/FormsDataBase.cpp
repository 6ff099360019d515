#include "FormsDataBase.h"

#include <atomic>

#include "LastError.h"
#include "Log.h"
#include "PublicDevmodeTexts.h"
#include "Utils.h"

namespace t = publicdmtext;

namespace {

std::atomic<CFormsDataBase*> g_forms{nullptr};

constexpr std::size_t kFormNameCharacters = 32;

// Sizes a hair above 487.7 mm are the same paper as 487.7 mm; taking them
// as that keeps one paper from looking like two.
LONG SnappedLength(LONG length) { return (length >= 487701 && length <= 487899) ? 487700 : length; }

}  // namespace

FormRecord MakeFormRecord(const FORM_INFO_1W& info) {
    FormRecord record;
    record.m_dwFlags = info.Flags;
    if (info.pName) {
        std::size_t n = 0;
        while (n < kFormNameCharacters && info.pName[n]) ++n;
        record.m_strName.assign(info.pName, n);
    }
    record.m_ReportedSize = info.Size;
    record.m_ReportedImageableArea = info.ImageableArea;
    record.m_Size = info.Size;
    record.m_Size.cy = SnappedLength(info.Size.cy);
    record.m_ImageableArea = info.ImageableArea;
    record.m_ImageableArea.bottom = SnappedLength(info.ImageableArea.bottom);
    return record;
}

CFormsDataBase::CFormsDataBase(FallbackTag) { Publish(std::make_shared<const FormList>()); }

// The lock is held, or the object is being built.
void CFormsDataBase::Publish(std::shared_ptr<const FormList> forms) {
    if (m_forms) m_replaced.push_back(std::move(m_forms));
    m_forms = std::move(forms);
    m_published.store(m_forms.get(), std::memory_order_release);
}

CFormsDataBase::CFormsDataBase() : CFormsDataBase(FallbackTag()) {
    // The first object built is the library's; a second one stays unused.
    CFormsDataBase* expected = nullptr;
    g_forms.compare_exchange_strong(expected, this);
}

CFormsDataBase::~CFormsDataBase() {
    CFormsDataBase* expected = this;
    g_forms.compare_exchange_strong(expected, nullptr);
}

CFormsDataBase& CFormsDataBase::Current() {
    if (CFormsDataBase* forms = g_forms.load()) return *forms;
    // Never destroyed, so that it is still there for code that runs while
    // the process's static objects are being destroyed.
    static CFormsDataBase* const fallback = new CFormsDataBase(FallbackTag());
    return *fallback;
}

void CFormsDataBase::Load(HANDLE printer) {
    if (!printer || !m_published.load(std::memory_order_acquire)->empty()) return;
    CSingleLock lock(&m_lock, TRUE);
    if (!m_forms->empty() || !printer) return;

    DWORD needed = 0;
    DWORD returned = 0;
    if (!EnumFormsW(printer, 1, nullptr, 0, &needed, &returned) && GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
        Log(LOG_ERR, 0, t::kLoadForms, t::kEnumFormsFailed, CUtils::GetLastErrorText());
        return;
    }
    if (needed == 0) return;
    std::vector<BYTE> buffer(needed);
    if (!EnumFormsW(printer, 1, buffer.data(), needed, &needed, &returned)) {
        Log(LOG_ERR, 0, t::kLoadForms, t::kEnumFormsFailed, CUtils::GetLastErrorText());
        return;
    }
    // Never more records than the buffer can hold, whatever the count says.
    const std::size_t capacity = buffer.size() / sizeof(FORM_INFO_1W);
    const std::size_t count = returned < capacity ? returned : capacity;
    auto forms = std::make_shared<FormList>();
    forms->reserve(count);
    const auto* infos = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
    for (std::size_t i = 0; i < count; ++i) forms->push_back(MakeFormRecord(infos[i]));
    Publish(std::move(forms));
}

std::shared_ptr<const FormList> CFormsDataBase::Forms() const {
    // Owns nothing: the list lives as long as this object.
    return std::shared_ptr<const FormList>(std::shared_ptr<const FormList>(),
                                           m_published.load(std::memory_order_acquire));
}

void CFormsDataBase::Forget() {
    CSingleLock lock(&m_lock, TRUE);
    Publish(std::make_shared<const FormList>());
}
