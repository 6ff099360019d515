// Pieces shared by the files of the public DEVMODE exchange: store access,
// the bounded view of a caller's DEVMODE, texts of fixed character fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DataStorage.h"
#include "DevMode.h"

namespace publicdm {

// The thread's store, read and written under change mode 3.
template <class T>
bool ReadItem(T& value) {
    return DataStorage::GetInstance(0)->GetData(T::kItemId, value);
}
template <class T>
void WriteItem(const T& value) {
    DataStorage::GetInstance(0)->SetData(CHANGEMODE_RESET, T::kItemId, value);
}

// Bytes of a public part that hold every field this exchange touches up to
// dmFields; a shorter one is refused.
constexpr std::size_t kMinimumPublicSize = offsetof(DEVMODEW, dmFields) + sizeof(DWORD);

// A caller's DEVMODE as its header describes it.
struct DevmodeParts {
    DEVMODEW publicPart{};              // the first min(dmSize, 220) bytes, the rest 0
    std::size_t publicSize = 0;         // dmSize
    std::vector<unsigned char> core;    // dmDriverExtra bytes from offset dmSize
};

// False (with a WARN line under `label`) when the public part is too short
// to be one.
bool ReadParts(const DEVMODEW* devmode, DevmodeParts& parts, const char16_t* label);

// The core's signature (0 when the core part is shorter than 4 bytes).
uint32_t CoreSignature(const std::vector<unsigned char>& core);

// The text of a fixed character field (up to its first NUL).
std::u16string FieldText(const WCHAR* field, std::size_t capacity);
// Puts at most capacity - 1 characters into a field and fills the rest with
// NULs, so that the field always ends with one.
void PutFieldText(WCHAR* field, std::size_t capacity, const std::u16string& text);

// The nearest 16-bit value.
SHORT ClampToShort(int64_t value);

// Paper size and user paper source steps.
void TakePaperSize(const DEVMODEW& devmode);
void PutPaperSize(DEVMODEW& devmode);
void TakeDefaultSource(const DEVMODEW& devmode);

}  // namespace publicdm
