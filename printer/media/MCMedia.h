// One medium of the media catalog as the catalog file describes it. Sizes
// are taken as tenths of a millimetre and the weight as grams per square
// metre, as the catalog's users read them.
#pragma once

#include <cstdint>
#include <string>

class CMCMedia {
public:
    const std::u16string& GetName() const { return m_strMediaName; }
    const std::u16string& GetType() const { return m_strMediaType; }
    const std::u16string& GetColor() const { return m_strMediaColor; }
    int32_t GetWidth() const { return m_iMediaWidth; }
    int32_t GetHeight() const { return m_iMediaHeight; }
    int32_t GetWeight() const { return m_iWeight; }
    int32_t GetPrePunched() const { return m_iPrePunchedMedia; }
    int32_t GetCycleLength() const { return m_iCycleLength; }
    bool IsTabInclusive() const { return m_bTabInclusive; }
    bool IsInsert() const { return m_bInsert; }
    bool IsDefaultFrontCover() const { return m_bDefaultFrontCover; }
    bool IsDefaultBackCover() const { return m_bDefaultBackCover; }

    void SetName(const std::u16string& v) { m_strMediaName = v; }
    void SetType(const std::u16string& v) { m_strMediaType = v; }
    void SetColor(const std::u16string& v) { m_strMediaColor = v; }
    void SetWidth(int32_t v) { m_iMediaWidth = v; }
    void SetHeight(int32_t v) { m_iMediaHeight = v; }
    void SetWeight(int32_t v) { m_iWeight = v; }
    void SetPrePunched(int32_t v) { m_iPrePunchedMedia = v; }
    void SetCycleLength(int32_t v) { m_iCycleLength = v; }
    void SetTabInclusive(bool v) { m_bTabInclusive = v; }
    void SetInsert(bool v) { m_bInsert = v; }
    void SetDefaultFrontCover(bool v) { m_bDefaultFrontCover = v; }
    void SetDefaultBackCover(bool v) { m_bDefaultBackCover = v; }

    // Name, type, colour (exact), weight, pre-punch count, cycle length and
    // the tab and insert flags equal; the size and the cover flags are not
    // compared.
    bool EqualsIgnoringSize(const CMCMedia& other) const;
    // All twelve fields equal.
    bool operator==(const CMCMedia& other) const;
    bool operator!=(const CMCMedia& other) const { return !(*this == other); }

private:
    std::u16string m_strMediaName;
    std::u16string m_strMediaType;
    std::u16string m_strMediaColor;
    int32_t m_iMediaWidth = 0;
    int32_t m_iMediaHeight = 0;
    int32_t m_iWeight = 0;
    int32_t m_iPrePunchedMedia = 0;
    int32_t m_iCycleLength = 1;
    bool m_bTabInclusive = false;
    bool m_bInsert = false;
    bool m_bDefaultFrontCover = false;
    bool m_bDefaultBackCover = false;
};
