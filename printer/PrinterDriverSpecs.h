// The process-wide description of the printer: capabilities, model
// capabilities, constraint handler and the fixed defaults that the store's
// default configuration copies. Created once on first use, safely against
// concurrent first calls; released when the library leaves the process.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "PrinterModelType.h"
#include "WinTypes.h"

class ISystemCapabilities;
class IModelCapabilities;
class INewConstraintHandler;

class CPrinterDriverSpecs {
public:
    static CPrinterDriverSpecs* GetInstance();
    static void ReleaseInstance();

    virtual ~CPrinterDriverSpecs();
    CPrinterDriverSpecs(const CPrinterDriverSpecs&) = delete;
    CPrinterDriverSpecs& operator=(const CPrinterDriverSpecs&) = delete;

    ISystemCapabilities* GetSystemCapabilities() const { return m_pSystemCapabilities; }
    IModelCapabilities* GetModelCapabilities() const { return m_pModelCapabilities; }
    INewConstraintHandler* GetConstraintHandler() const { return m_pConstraintHandler; }

    EPrinterType GetPrinterModel(std::u16string driverName);
    std::u16string GetDefaultMediaType() const { return m_strDefaultMediaType; }
    std::u16string GetPrinterAboutDescription() const { return m_strAboutDescription; }
    std::u16string GetPrinterVersionNumber() const { return m_strVersionNumber; }

private:
    CPrinterDriverSpecs();

    ISystemCapabilities* m_pSystemCapabilities = nullptr;
    IModelCapabilities* m_pModelCapabilities = nullptr;
    INewConstraintHandler* m_pConstraintHandler = nullptr;
    int32_t m_iReserved = 0;
    std::map<int32_t, std::vector<int32_t>> m_mapReserved;

public:
    int32_t m_eDriverKind = 0;
    std::u16string m_strName;
    std::u16string m_strAboutDescription;
    std::u16string m_strVersionNumber;
    int32_t m_iPaperLimitModel = 3;
    std::u16string m_strDefaultMediaType;
    int32_t m_iDefaultMediaWeight = 100;
    bool m_bJobVault = true;
    bool m_bColourPreSets = false;
    bool m_bBrightnessContrast = true;
    bool m_bImageSmoothing = false;
    bool m_bSameUpFlipped = false;
    int32_t m_iDefaultResolution[2] = {2, 2};
    int32_t m_iDefaultHalftone[4] = {5, 1, 7, 6};
};
