// Small pieces the resource writers share: reading a setting of the calling
// thread's store, opening a process resource, and the unit conversions of
// the lengths the ticket writes.
#pragma once

#include <string>
#include <string_view>

#include "DataStorage.h"
#include "NumberText.h"
#include "TicketTexts.h"
#include "XmlMarkup.h"

namespace ticketwriter {

// The setting's current value; a refused read leaves the type's default,
// which is what every writer goes on with.
template <class T>
T ReadSetting() {
    T value;
    DataStorage::GetInstance(0)->GetData(T::kItemId, value);
    return value;
}

// The same where the writer must know whether the read succeeded.
template <class T>
bool TryReadSetting(T& value) {
    return DataStorage::GetInstance(0)->GetData(T::kItemId, value);
}

// A large setting read in place, for the few fields a writer needs; the
// types read so (page programme, tab captions, image shift, media
// selection) have copy rules that leave a copied value unchanged, so the
// fields read as those of a fresh copy. A store without the item gives the
// type's default, as a refused read does. The reference is good until the
// store next changes: read the fields at once.
template <class T>
const T& PeekSetting() {
    return DataStorage::GetInstance(0)->PeekDataOrDefault<T>(T::kItemId);
}

// Opens `element` with ID, Class "Parameter" and Status `status`, in this
// order: the head of every process resource.
inline void OpenParameterResource(XMLMarkup* writer, std::u16string_view element, std::u16string_view id,
                                  std::u16string_view status = tickettext::kAvailable) {
    writer->StartGroup(element);
    writer->AddAttrib(tickettext::kID, id);
    writer->AddAttrib(tickettext::kClass, tickettext::kParameter);
    writer->AddAttrib(tickettext::kStatus, status);
}

// An element with one attribute and no content.
inline void WriteEmptyElement(XMLMarkup* writer, std::u16string_view element, std::u16string_view name,
                              std::u16string_view value) {
    writer->StartGroup(element);
    writer->AddAttrib(name, value);
    writer->EndGroup();
}

// Millimetres in points.
inline double MillimetresToPoints(double millimetres) { return millimetres / 25.4 * 72.0; }

// Decimal numbers joined by single blanks ("1 2").
template <class Container>
std::u16string NumberList(const Container& numbers) {
    std::u16string text;
    for (int n : numbers) {
        if (!text.empty()) text += u' ';
        text += IntToWString(n);
    }
    return text;
}

}  // namespace ticketwriter
